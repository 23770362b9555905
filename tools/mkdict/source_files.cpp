/*
 * Loads a dictd source file whole and in binary mode. The bytes are returned as read unless they
 * start with the gzip signature, in which case they are returned inflated. Failures come back as
 * std::nullopt with a short reason in error.
 */
#include "source_files.h"

#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace vx::mkdict {
namespace {

bool IsGzip(const std::string& bytes) {
  return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1F &&
         static_cast<unsigned char>(bytes[1]) == 0x8B;
}

// Inflates every gzip member in turn (a file may hold several back to back).
std::optional<std::string> Gunzip(const std::string& packed, std::string& error) {
  std::string out;
  z_stream stream{};
  // 16 + MAX_WBITS makes zlib expect a gzip header and trailer instead of a zlib one.
  if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) {
    error = "cannot start decompression";
    return std::nullopt;
  }
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  stream.avail_in = static_cast<uInt>(packed.size());
  char chunk[1 << 16];
  int status = Z_OK;
  while (true) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk);
    stream.avail_out = sizeof chunk;
    status = inflate(&stream, Z_NO_FLUSH);
    // Each pass fills at most the 64 KiB chunk and appends only what inflate produced in it.
    out.append(chunk, sizeof chunk - stream.avail_out);
    if (status == Z_STREAM_END) {
      // A member ended: with input left, inflateReset starts the next member, whose output joins
      // the same string.
      if (stream.avail_in == 0) break;
      inflateReset(&stream);  // the next member
      continue;
    }
    // Any other status ends the loop, and only a last Z_STREAM_END counts as success, so truncated
    // or corrupt input is reported as damaged.
    if (status != Z_OK) break;
  }
  inflateEnd(&stream);
  if (status != Z_STREAM_END) {
    error = "damaged compressed data";
    return std::nullopt;
  }
  return out;
}

}  // namespace

std::optional<std::string> ReadSourceFile(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = std::string("cannot open: ") + std::strerror(errno);
    return std::nullopt;
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    error = "read error";
    return std::nullopt;
  }
  if (!IsGzip(bytes)) return bytes;
  return Gunzip(bytes, error);
}

}  // namespace vx::mkdict

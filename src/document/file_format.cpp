#include "document/file_format.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "document/detect_encoding.h"
#include "document/single_byte_text.h"
#include "text/utf8.h"

namespace vx {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Whether `bytes` are valid UTF-8, checked a chunk at a time between
// reports; nullopt when `progress` stopped it.
std::optional<bool> CheckUtf8(std::string_view bytes, std::size_t reported_before, const PassProgress& progress) {
  std::size_t from = 0;
  while (from < bytes.size()) {
    const std::size_t to = progress ? std::min(bytes.size(), from + kProgressChunk) : bytes.size();
    const std::size_t bad = FindInvalidUtf8(bytes.substr(from, to - from));
    if (bad != std::string_view::npos) {
      // A sequence cut by the chunk's end is checked again with the next chunk.
      if (to == bytes.size() || from + bad + 4 <= to) return false;
      from += bad;
    } else {
      from = to;
    }
    if (progress && from < bytes.size() && !progress(reported_before + from)) return std::nullopt;
  }
  return true;
}

// The text of a single-byte file as UTF-8, the form of every document's text,
// in a fresh buffer with `slack` bytes of room after it; converted a chunk at
// a time between reports. False when `progress` stopped it.
bool DecodeSingleByteFile(TextBytes& bytes, SingleByteEncoding encoding, std::size_t slack,
                          const PassProgress& progress) {
  const std::string_view file(bytes.data.get(), bytes.size);
  const std::size_t size = DecodedSize(encoding, file);
  TextBytes text;
  text.capacity = size + slack;
  text.data = std::make_unique_for_overwrite<char[]>(std::max<std::size_t>(text.capacity, 1));
  char* out = text.data.get();
  for (std::size_t from = 0; from < file.size();) {
    const std::size_t to = progress ? std::min(file.size(), from + kProgressChunk) : file.size();
    out = DecodeSingleByte(encoding, file.substr(from, to - from), out);
    from = to;
    if (progress && from < file.size() && !progress(from)) return false;
  }
  text.size = size;
  bytes = std::move(text);
  return true;
}

}  // namespace

bool DecodeFileBytes(TextBytes& bytes, FileFormat& format, std::optional<TextEncoding> given,
                     const PassProgress& progress, std::size_t slack) {
  FileFormat found;
  std::string_view file(bytes.data.get(), bytes.size);
  const std::size_t mark = file.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  if (given) {
    found.encoding = *given;
  } else if (mark == 0) {
    // Most files are UTF-8, and this check is all they need: only a file
    // that fails it goes through the detection.
    const std::optional<bool> utf8 = CheckUtf8(file, 0, progress);
    if (!utf8) return false;
    found.encoding = *utf8 ? TextEncoding::kUtf8 : DetectEncoding(file);
  }
  if (found.encoding == TextEncoding::kUtf8) {
    // A UTF-8 file is its own text, any invalid bytes included.
    found.byte_order_mark = mark != 0;
    std::memmove(bytes.data.get(), bytes.data.get() + mark, bytes.size - mark);
    bytes.size -= mark;
  } else if (!DecodeSingleByteFile(bytes, *SingleByteOf(found.encoding), slack, progress)) {
    return false;
  }
  char* data = bytes.data.get();
  found.line_ends = DetectLineEnds(std::string_view(data, bytes.size));
  if (found.line_ends == LineEnds::kCrlf) bytes.size = CrLfToLfInPlace(data, bytes.size);
  format = found;
  return true;
}

std::string DecodeFileBytes(std::string_view file, FileFormat& format, std::optional<TextEncoding> given,
                            const PassProgress& progress) {
  TextBytes bytes;
  bytes.data = std::make_unique<char[]>(file.size() + 1);
  if (!file.empty()) std::memcpy(bytes.data.get(), file.data(), file.size());
  bytes.size = file.size();
  bytes.capacity = file.size() + 1;
  if (!DecodeFileBytes(bytes, format, given, progress)) return {};
  return std::string(bytes.data.get(), bytes.size);
}

std::size_t FindUnencodable(std::string_view text, TextEncoding encoding) {
  // UTF-8 holds every character, and the bytes of invalid sequences as they are.
  const auto single_byte = SingleByteOf(encoding);
  return single_byte ? FindUnencodable(*single_byte, text) : std::string_view::npos;
}

std::size_t CutForEncoding(std::string_view text, std::size_t pos) { return SafeCut(text, pos); }

namespace {

bool AppendPiece(std::string& out, std::string_view piece, TextEncoding encoding) {
  const auto single_byte = SingleByteOf(encoding);
  if (!single_byte) {
    out.append(piece);
    return true;
  }
  return AppendSingleByte(out, *single_byte, piece);
}

}  // namespace

bool EncodeFileBytes(std::string& out, std::string_view text, const FileFormat& format) {
  if (format.line_ends != LineEnds::kCrlf) return AppendPiece(out, text, format.encoding);
  while (!text.empty()) {
    const std::size_t lf = text.find('\n');
    if (lf == std::string_view::npos) return AppendPiece(out, text, format.encoding);
    if (!AppendPiece(out, text.substr(0, lf), format.encoding)) return false;
    out.append("\r\n");
    text.remove_prefix(lf + 1);
  }
  return true;
}

std::string_view FilePrefix(const FileFormat& format) {
  return format.byte_order_mark ? kByteOrderMark : std::string_view{};
}

}  // namespace vx

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <new>

#include "document/file_io.h"
#include "storage/posix_file.h"

namespace vx {

namespace {

// Room left after the text for the first edits, so that typing into a just
// opened large file does not copy it at once.
std::size_t EditSlack(std::size_t size) { return std::max<std::size_t>(4096, size / 64); }

// The file's bytes as read, with room after them.
struct ReadBuffer : TextBytes {
  void Reserve(std::size_t wanted) {
    if (wanted <= capacity) return;
    auto fresh = std::make_unique_for_overwrite<char[]>(wanted);
    if (size > 0) std::memcpy(fresh.get(), data.get(), size);
    data = std::move(fresh);
    capacity = wanted;
  }
};

// Reads to the end, growing the buffer if the file is longer than it said;
// with `progress`, a chunk at a time. Returns 0, an errno, or ECANCELED when
// `progress` stopped it.
int ReadAll(int fd, ReadBuffer& buffer, const PassProgress& progress) {
  for (;;) {
    if (buffer.size == buffer.capacity) buffer.Reserve(buffer.capacity * 2 + 4096);
    std::size_t room = buffer.capacity - buffer.size;
    if (progress) room = std::min(room, kProgressChunk);
    const ssize_t n = ::read(fd, buffer.data.get() + buffer.size, room);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return 0;
    buffer.size += static_cast<std::size_t>(n);
    if (progress && !progress(buffer.size)) return ECANCELED;
  }
}

// The three passes of a load (reading, decoding, the line index) on one
// scale of three times the file's size; a pass over `length` bytes (the
// text shrinks as it is decoded) fills its third in proportion.
PassProgress Pass(const FileProgress& progress, int pass, std::uint64_t size, std::uint64_t length) {
  if (!progress) return {};
  return [&progress, pass, size, length](std::size_t done) {
    const std::uint64_t part = length == 0 ? size : std::min<std::uint64_t>(done, length) * size / length;
    return progress(pass * size + part, 3 * size);
  };
}

}  // namespace

FileResult LoadTextFile(const std::string& path, TextBuffer& text, FileFormat& format, const FileProgress& progress,
                        std::optional<TextEncoding> encoding) {
  // Without O_NONBLOCK opening a FIFO would wait for a writer; only regular
  // files are read, and for them the flag changes nothing.
  PosixFile file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!file.Valid()) return {FileError::kRead, errno};
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) return {FileError::kRead, errno};
  if (S_ISDIR(info.st_mode)) return {FileError::kRead, EISDIR};
  if (!S_ISREG(info.st_mode)) return {FileError::kRead, EINVAL};
  try {
    ReadBuffer buffer;
    const auto size = static_cast<std::size_t>(info.st_size);
    buffer.Reserve(size + EditSlack(size));
    if (const int error = ReadAll(file.Get(), buffer, Pass(progress, 0, size, size)); error != 0)
      return {error == ECANCELED ? FileError::kCancelled : FileError::kRead, error};
    FileFormat detected;
    // A file that grew while it was read is measured by what was read.
    const std::uint64_t read = buffer.size;
    if (!DecodeFileBytes(buffer, detected, encoding, Pass(progress, 1, read, read), EditSlack(size)))
      return {FileError::kCancelled, ECANCELED};
    const std::size_t text_size = buffer.size;
    TextBuffer loaded;
    if (!loaded.Adopt(std::move(buffer.data), text_size, buffer.capacity, Pass(progress, 2, read, text_size)))
      return {FileError::kCancelled, ECANCELED};
    text = std::move(loaded);
    format = detected;
  } catch (const std::bad_alloc&) {
    return {FileError::kOutOfMemory, ENOMEM};
  } catch (const std::length_error&) {
    return {FileError::kOutOfMemory, ENOMEM};
  }
  return {};
}

}  // namespace vx

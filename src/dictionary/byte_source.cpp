/*
 * Implements the two byte sources: the memory one copies from a view the caller holds, and the
 * file one reads with pread at explicit offsets, so no shared file position changes between calls.
 * Both refuse a range running past Size() before touching any byte. The file source owns its
 * descriptor; a move hands it over and leaves -1 behind, so only one object closes it.
 */
#include "dictionary/byte_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace vx {

bool MemoryByteSource::ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const {
  // Compared as out.size() against size - offset, never offset + out.size(), so a huge offset
  // cannot wrap around: size 10, offset 8, 3 bytes gives 3 > 2 and false.
  if (offset > bytes_.size() || out.size() > bytes_.size() - offset) return false;
  if (!out.empty()) std::memcpy(out.data(), bytes_.data() + offset, out.size());
  return true;
}

std::optional<FileByteSource> FileByteSource::Open(const std::string& path) {
  // Without O_NONBLOCK, opening a FIFO of that name would wait for a writer
  // for ever; anything but a regular file is then refused.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  // The size is taken once here; later reads are checked against it, so bytes a growing file gains
  // afterwards stay out of reach.
  return FileByteSource(fd, static_cast<std::uint64_t>(info.st_size));
}

FileByteSource::FileByteSource(FileByteSource&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(other.size_) {}

FileByteSource& FileByteSource::operator=(FileByteSource&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    size_ = other.size_;
  }
  return *this;
}

FileByteSource::~FileByteSource() {
  if (fd_ >= 0) ::close(fd_);
}

bool FileByteSource::ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const {
  if (offset > size_ || out.size() > size_ - offset) return false;
  std::size_t done = 0;
  while (done < out.size()) {
    // pread may return fewer bytes than asked; the loop resumes at offset + done until the span is
    // full.
    ssize_t got = ::pread(fd_, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;  // an error, or the file shrank under us
    done += static_cast<std::size_t>(got);
  }
  return true;
}

}  // namespace vx

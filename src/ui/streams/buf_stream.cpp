/*
 * Reads or writes one file through a fixed buffer, in the mode chosen at construction. For
 * reading, the constructor records the file's size, Fill loads the next chunk of it into the
 * buffer, and DoRead copies bytes out, refilling when the buffer runs empty. For writing, DoWrite
 * collects bytes and flushes whenever the buffer is full. Close flushes and then closes the file,
 * and the destructor calls Close. Every failure is recorded in the stream's error state.
 */
#include "ui/streams/buf_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "storage/posix_file.h"

namespace vx::ui {

TBufStream::TBufStream(const std::string& path, StreamMode mode) : mode_(mode) {
  if (mode == StreamMode::kOpenRead) {
    // O_NONBLOCK keeps the open call from waiting, for example on a FIFO that has no writer; the
    // type check below then rejects such a file.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat info {};
    // Only a regular file has a known end; anything else is not read.
    if (fd_ >= 0 && (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode))) {
      ::close(fd_);
      fd_ = -1;
    }
    // Reads are limited to the size the file had when opened, so bytes added to it later are never
    // read.
    if (fd_ >= 0) file_left_ = static_cast<std::size_t>(info.st_size);
  } else {
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  }
  if (fd_ < 0) Error(StreamStatus::kOpenError);
}

TBufStream::~TBufStream() { Close(); }

bool TBufStream::Flush() {
  if (mode_ != StreamMode::kCreate || fd_ < 0) return Ok();
  // end_ is cleared even when the write fails, so the lost bytes are dropped and not retried.
  const int error = WriteAll(fd_, buffer_.data(), end_);
  end_ = 0;
  if (error != 0) {
    Error(StreamStatus::kWriteError);
    return false;
  }
  return Ok();
}

bool TBufStream::Close() {
  if (fd_ < 0) return Ok();
  bool ok = Flush();
  // A failed close is an error only when writing, because only then can buffered data be lost.
  if (::close(fd_) != 0 && mode_ == StreamMode::kCreate) {
    Error(StreamStatus::kWriteError);
    ok = false;
  }
  fd_ = -1;
  return ok;
}

std::optional<std::size_t> TBufStream::Remaining() const {
  if (mode_ != StreamMode::kOpenRead) return std::nullopt;
  // Example: for a 3000-byte file, after reading 100 bytes the first Fill took 1024 bytes, so
  // file_left_ is 1976, the buffer holds 924 unread bytes, and the result is 2900.
  return file_left_ + (end_ - begin_);
}

bool TBufStream::Fill() {
  begin_ = end_ = 0;
  if (fd_ < 0 || file_left_ == 0) return false;
  for (;;) {
    const ssize_t n = ::read(fd_, buffer_.data(), std::min(buffer_.size(), file_left_));
    // A read interrupted by a signal is simply retried.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      file_left_ = 0;  // the file shrank or failed: its end is here
      return false;
    }
    end_ = static_cast<std::size_t>(n);
    file_left_ -= end_;
    return true;
  }
}

std::size_t TBufStream::DoRead(std::span<std::uint8_t> out) {
  if (mode_ != StreamMode::kOpenRead) return 0;
  std::size_t got = 0;
  while (got < out.size()) {
    // Fill resets begin_ and end_; when it fails the loop stops, and the short count makes TStream
    // report a read error.
    if (begin_ == end_ && !Fill()) break;
    const std::size_t n = std::min(out.size() - got, end_ - begin_);
    std::copy_n(buffer_.begin() + static_cast<std::ptrdiff_t>(begin_), n,
                out.begin() + static_cast<std::ptrdiff_t>(got));
    begin_ += n;
    got += n;
  }
  return got;
}

bool TBufStream::DoWrite(std::span<const std::uint8_t> bytes) {
  if (mode_ != StreamMode::kCreate || fd_ < 0) return false;
  while (!bytes.empty()) {
    // Flushing only when the buffer is full means the file receives writes in 1024-byte blocks.
    if (end_ == buffer_.size() && !Flush()) return false;
    const std::size_t n = std::min(bytes.size(), buffer_.size() - end_);
    std::copy_n(bytes.begin(), n, buffer_.begin() + static_cast<std::ptrdiff_t>(end_));
    end_ += n;
    bytes = bytes.subspan(n);
  }
  return true;
}

}  // namespace vx::ui

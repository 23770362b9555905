/*
 * Wraps the POSIX calls the storage code needs so that interrupted calls are retried and
 * descriptors are closed on every path. PosixFile owns one descriptor, WriteAll and SyncFile loop
 * until done and report 0 or an errno, and SyncDirectory uses PosixFile so its directory
 * descriptor is closed even when the flush fails.
 */
#include "storage/posix_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace vx {

PosixFile::~PosixFile() {
  if (fd_ >= 0) ::close(fd_);
}

int PosixFile::Close() {
  const int fd = fd_;
  // Clearing fd_ before closing means neither a second Close nor the destructor closes this number
  // again, after another open may have reused it.
  fd_ = -1;
  // After an interrupted close the descriptor is gone already (Linux): no retry.
  return fd >= 0 && ::close(fd) != 0 && errno != EINTR ? errno : 0;
}

int WriteAll(int fd, const void* data, std::size_t size) {
  const char* next = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd, next, size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    next += n;
    size -= static_cast<std::size_t>(n);
  }
  return 0;
}

int SyncFile(int fd) {
  while (::fsync(fd) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

void SyncDirectory(const std::string& directory) {
  PosixFile dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Valid()) SyncFile(dir.Get());
}

std::string DirectoryOf(const std::string& path) {
  // For "a/b" this gives "a", for "/b" the root "/", and for "b" the current directory ".".
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace vx

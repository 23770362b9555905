#pragma once
// A file descriptor that closes itself, and the calls that must be repeated
// until they are done: every write of the program's files goes through
// WriteAll, every flush to disk through SyncFile.

#include <cstddef>
#include <string>
#include <string_view>

namespace vx {

class PosixFile {
 public:
  explicit PosixFile(int fd = -1) : fd_(fd) {}
  PosixFile(const PosixFile&) = delete;
  PosixFile& operator=(const PosixFile&) = delete;
  ~PosixFile();
  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  // Closes now and reports the result (0, or the errno of close).
  int Close();

 private:
  int fd_;
};

// Writes all of [data, data + size), going on after an interrupted or short
// write; returns 0 or the errno of the failure (EIO for a write that makes no
// progress).
int WriteAll(int fd, const void* data, std::size_t size);
inline int WriteAll(int fd, std::string_view bytes) { return WriteAll(fd, bytes.data(), bytes.size()); }

// Flushes the file to disk; 0 or the errno of fsync.
int SyncFile(int fd);

// Flushes a directory's entries (a new name in it) to disk. Best effort:
// some file systems cannot, and the file itself is safe already.
void SyncDirectory(const std::string& directory);

// The directory part of `path` ("." when there is none, "/" for the root)
// and its last component.
std::string DirectoryOf(const std::string& path);
std::string BaseNameOf(const std::string& path);

}  // namespace vx

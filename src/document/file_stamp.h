#pragma once
// What tells whether a file was changed by someone else since this program
// last read or wrote it: its identity (device and inode), its modification
// time to the nanosecond and its size.

#include <cstdint>
#include <optional>
#include <string>

namespace vx {

struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t mtimeSec = 0;
  std::int64_t mtimeNsec = 0;
  std::uint64_t size = 0;
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of the file `path` names (a symbolic link is followed); nullopt
// when there is no such file.
std::optional<FileStamp> ReadFileStamp(const std::string& path);

}  // namespace vx

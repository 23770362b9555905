/*
 * Reads a file's stamp with stat, widening each field to a fixed type so that two stamps can be
 * compared with ==.
 */
#include "document/file_stamp.h"

#include <sys/stat.h>

namespace vx {

std::optional<FileStamp> ReadFileStamp(const std::string& path) {
  struct stat info {};
  // Any stat failure, not only a missing file, gives nullopt.
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  FileStamp stamp;
  stamp.device = static_cast<std::uint64_t>(info.st_dev);
  stamp.inode = static_cast<std::uint64_t>(info.st_ino);
  stamp.mtimeSec = static_cast<std::int64_t>(info.st_mtim.tv_sec);
  stamp.mtimeNsec = static_cast<std::int64_t>(info.st_mtim.tv_nsec);
  stamp.size = static_cast<std::uint64_t>(info.st_size);
  return stamp;
}

}  // namespace vx

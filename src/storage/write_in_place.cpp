#include "storage/write_in_place.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "storage/posix_file.h"
#include "storage/stale_temporaries.h"

namespace vx {
namespace {

using Stage = ReplaceResult::Stage;

bool InOurGroups(gid_t gid) {
  if (gid == ::getegid()) return true;
  const int count = ::getgroups(0, nullptr);
  if (count <= 0) return false;
  std::vector<gid_t> groups(static_cast<std::size_t>(count));
  const int got = ::getgroups(count, groups.data());
  for (int i = 0; i < got; ++i) {
    if (groups[static_cast<std::size_t>(i)] == gid) return true;
  }
  return false;
}

// Copies all of `from` to the descriptor `to` from its start; 0 or an errno.
int CopyBytes(int from, int to) {
  if (::lseek(from, 0, SEEK_SET) < 0 || ::lseek(to, 0, SEEK_SET) < 0) return errno;
  std::vector<char> buffer(64 * 1024);
  off_t total = 0;
  for (;;) {
    const ssize_t n = ::read(from, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) break;
    if (const int error = WriteAll(to, buffer.data(), static_cast<std::size_t>(n)); error != 0) return error;
    total += n;
  }
  if (::ftruncate(to, total) != 0) return errno;
  return SyncFile(to);
}

// Fills the copy of the previous version and, when it is to be kept, renames
// it to the backup name (`copy_name` follows). 0 or an errno; on failure the
// copy is gone.
int MakeCopy(int source, int copy, const std::string& backup, bool keep_backup, std::string& copy_name) {
  if (const int error = CopyBytes(source, copy); error != 0) {
    ::unlink(copy_name.c_str());
    return error;
  }
  if (keep_backup && !backup.empty()) {
    if (::rename(copy_name.c_str(), backup.c_str()) != 0) {
      const int error = errno;
      ::unlink(copy_name.c_str());
      return error;
    }
    copy_name = backup;
  }
  return 0;
}

// Writes the contents from the file's start and cuts it to their length.
int WriteInto(int fd, const ContentWriter& write) {
  if (::lseek(fd, 0, SEEK_SET) < 0) return errno;
  if (const int error = write(fd); error != 0) return error;
  const off_t end = ::lseek(fd, 0, SEEK_CUR);
  if (end < 0 || ::ftruncate(fd, end) != 0) return errno;
  return SyncFile(fd);
}

}  // namespace

bool MustWriteInPlace(const struct stat& old) {
  if (old.st_nlink > 1) return true;
  if (::geteuid() == 0) return false;  // the superuser can give a new file any owner
  return old.st_uid != ::geteuid() || !InOurGroups(old.st_gid);
}

ReplaceResult WriteInPlace(const std::string& target, const ContentWriter& write, const std::string& backup,
                           bool keep_backup) {
  PosixFile file(::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK));
  if (!file.Valid()) return {Stage::kCreate, errno};
  std::string copy_name = TemporaryPattern(target);
  PosixFile copy(::mkostemp(copy_name.data(), O_CLOEXEC));
  if (!copy.Valid()) return {Stage::kCreate, errno};
  if (const int error = MakeCopy(file.Get(), copy.Get(), backup, keep_backup, copy_name); error != 0)
    return {Stage::kCreate, error};
  const int error = WriteInto(file.Get(), write);
  if (error == 0) {
    if (!keep_backup || backup.empty()) ::unlink(copy_name.c_str());
    return {};
  }
  // Put the previous version back; the copy goes only when that worked, and
  // otherwise stays where the user finds it.
  const bool restored = CopyBytes(copy.Get(), file.Get()) == 0;
  if (!keep_backup || backup.empty()) {
    if (restored)
      ::unlink(copy_name.c_str());
    else if (!backup.empty())
      ::rename(copy_name.c_str(), backup.c_str());
  }
  return {Stage::kWrite, error};
}

ReplaceResult WriteThroughDanglingLink(const std::string& path, const ContentWriter& write, mode_t mode) {
  // O_CREAT follows the link and creates the file it names; O_EXCL would not.
  PosixFile file(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, mode));
  if (!file.Valid()) return {Stage::kCreate, errno};
  int error = WriteInto(file.Get(), write);
  if (error == 0) error = file.Close();
  return error == 0 ? ReplaceResult{} : ReplaceResult{Stage::kWrite, error};
}

}  // namespace vx

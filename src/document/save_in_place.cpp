#include "document/save_in_place.h"

#include <fcntl.h>
#include <unistd.h>

#include <vector>

#include "document/posix_file.h"

namespace vx {
namespace {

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
  char buffer[64 * 1024];
  off_t total = 0;
  for (;;) {
    const ssize_t n = ::read(from, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) break;
    if (const int error = WriteAll(to, buffer, static_cast<std::size_t>(n)); error != 0) return error;
    total += n;
  }
  if (::ftruncate(to, total) != 0) return errno;
  return ::fsync(to) != 0 ? errno : 0;
}

// The hidden name beside `target` for the copy of its previous version
// (the pattern of the save's temporaries, for mkostemp).
std::string CopyPattern(const std::string& target) {
  const std::size_t slash = target.rfind('/');
  const std::string directory = slash == std::string::npos ? "." : (slash == 0 ? "/" : target.substr(0, slash));
  return directory + "/." + target.substr(slash == std::string::npos ? 0 : slash + 1) + ".XXXXXX";
}

// Fills the copy of the previous version and, when there is to be a backup,
// renames it to the backup name (`copy_name` follows). 0 or an errno; on
// failure the copy is gone.
int MakeCopy(const std::string& target, int source, bool backup, std::string& copy_name, int copy) {
  if (const int error = CopyBytes(source, copy); error != 0) {
    ::unlink(copy_name.c_str());
    return error;
  }
  if (backup && BackupName(target) != target) {
    if (::rename(copy_name.c_str(), BackupName(target).c_str()) != 0) {
      const int error = errno;
      ::unlink(copy_name.c_str());
      return error;
    }
    copy_name = BackupName(target);
  }
  return 0;
}

// Writes the text from the file's start and cuts it to its new length.
int WriteInto(int fd, const TextBuffer& text, const FileFormat& format, const FileProgress& progress) {
  if (::lseek(fd, 0, SEEK_SET) < 0) return errno;
  if (const int error = WriteFileText(fd, text, format, progress); error != 0) return error;
  const off_t end = ::lseek(fd, 0, SEEK_CUR);
  if (end < 0 || ::ftruncate(fd, end) != 0) return errno;
  return ::fsync(fd) != 0 ? errno : 0;
}

}  // namespace

bool MustWriteInPlace(const struct stat& old) {
  if (old.st_nlink > 1) return true;
  if (::geteuid() == 0) return false;  // the superuser can give a new file any owner
  return old.st_uid != ::geteuid() || !InOurGroups(old.st_gid);
}

FileResult SaveInPlace(const std::string& target, const TextBuffer& text, const FileFormat& format, bool backup,
                       const FileProgress& progress) {
  PosixFile file(::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK));
  if (!file.Valid()) return {FileError::kCreate, errno};
  std::string copy_name = CopyPattern(target);
  PosixFile copy(::mkostemp(copy_name.data(), O_CLOEXEC));
  if (!copy.Valid()) return {FileError::kCreate, errno};
  if (const int error = MakeCopy(target, file.Get(), backup, copy_name, copy.Get()); error != 0)
    return {FileError::kCreate, error};
  int error = 0;
  try {
    error = WriteInto(file.Get(), text, format, progress);
  } catch (const std::bad_alloc&) {
    error = ENOMEM;
  }
  if (error == 0) {
    if (!backup) ::unlink(copy_name.c_str());
    return {};
  }
  // Put the previous version back; the copy goes only when that worked.
  const bool restored = CopyBytes(copy.Get(), file.Get()) == 0;
  if (!backup) {
    if (restored)
      ::unlink(copy_name.c_str());
    else
      ::rename(copy_name.c_str(), BackupName(target).c_str());
  }
  if (error == ECANCELED) return {FileError::kCancelled, error};
  return {error == ENOMEM ? FileError::kOutOfMemory : FileError::kWrite, error};
}

FileResult SaveThroughDanglingLink(const std::string& path, const TextBuffer& text, const FileFormat& format,
                                   mode_t mode, const FileProgress& progress) {
  // O_CREAT follows the link and creates the file it names; O_EXCL would not.
  PosixFile file(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, mode));
  if (!file.Valid()) return {FileError::kCreate, errno};
  int error = 0;
  try {
    error = WriteInto(file.Get(), text, format, progress);
  } catch (const std::bad_alloc&) {
    return {FileError::kOutOfMemory, ENOMEM};
  }
  if (error == 0) error = file.Close();
  if (error == ECANCELED) return {FileError::kCancelled, error};
  return error == 0 ? FileResult{} : FileResult{FileError::kWrite, error};
}

}  // namespace vx

#include "storage/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

#include "storage/posix_file.h"
#include "storage/stale_temporaries.h"
#include "storage/write_in_place.h"

namespace vx {
namespace {

using Stage = ReplaceResult::Stage;

// The file a replacement replaces: the target of a symbolic link, else `path` itself.
std::string ResolveTarget(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
  return real ? std::string(real.get()) : path;
}

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Why an existing `target` may not be replaced at all: 0 when it may.
int RefusalOf(const std::string& target, const struct stat& old, const ReplaceOptions& options) {
  if (!S_ISREG(old.st_mode)) return EISDIR;
  if (options.refuse_read_only && (old.st_mode & 0222) == 0) return EACCES;
  return ::access(target.c_str(), W_OK) != 0 ? errno : 0;
}

// Writes, gives the owner and mode, flushes and closes the temporary; 0 or an errno.
int FillTemporary(PosixFile& file, const ContentWriter& write, const struct stat* old) {
  if (const int error = write(file.Get()); error != 0) return error;
  if (old != nullptr) {
    // The owner where permitted (the superuser saving someone's file); where
    // not, MustWriteInPlace has sent the file to be written in place already.
    if (::fchown(file.Get(), old->st_uid, old->st_gid) != 0) { /* not permitted: keep ours */
    }
    if (::fchmod(file.Get(), old->st_mode & 07777) != 0) return errno;
  } else if (::fchmod(file.Get(), NewFileMode()) != 0) {
    return errno;
  }
  if (const int error = SyncFile(file.Get()); error != 0) return error;
  return file.Close();
}

// Keeps the current version of `target` as `backup`, replacing an older one.
// A hard link keeps `target` in place until the final rename; where links
// are impossible `target` is renamed instead, and `moved` tells the caller to
// put it back if the replacement fails. Best effort: without a backup the
// replacement still goes on.
void MakeBackup(const std::string& target, const std::string& backup, bool& moved) {
  moved = false;
  ::unlink(backup.c_str());
  if (::link(target.c_str(), backup.c_str()) == 0) return;
  moved = ::rename(target.c_str(), backup.c_str()) == 0;
}

ReplaceResult ReplaceByRename(const std::string& target, const ContentWriter& write, const struct stat* old,
                              const std::string& backup) {
  const std::string directory = DirectoryOf(target);
  const std::string name = BaseNameOf(target);
  RemoveStaleTemporaries(directory, name);
  std::string temporary = TemporaryPattern(target);
  PosixFile file(::mkostemp(temporary.data(), O_CLOEXEC));
  if (!file.Valid()) return {Stage::kCreate, errno};
  if (const int error = FillTemporary(file, write, old); error != 0) {
    ::unlink(temporary.c_str());
    return {Stage::kWrite, error};
  }
  bool moved = false;
  if (!backup.empty()) MakeBackup(target, backup, moved);
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    const int error = errno;
    if (moved) ::rename(backup.c_str(), target.c_str());
    ::unlink(temporary.c_str());
    return {Stage::kWrite, error};
  }
  SyncDirectory(directory);
  return {};
}

}  // namespace

ReplaceResult ReplaceFile(const std::string& path, const ContentWriter& write, const ReplaceOptions& options) {
  const std::string target = ResolveTarget(path);
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists) {
    if (const int refusal = RefusalOf(target, old, options); refusal != 0) return {Stage::kCreate, refusal};
  }
  std::string backup = options.backup_name ? options.backup_name(target) : std::string();
  if (backup == target) backup.clear();
  struct stat link {};
  if (!exists && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
    return WriteThroughDanglingLink(path, write, NewFileMode());
  if (exists && MustWriteInPlace(old)) return WriteInPlace(target, write, backup, options.keep_backup);
  return ReplaceByRename(target, write, exists ? &old : nullptr, options.keep_backup ? backup : std::string());
}

ReplaceResult ReplaceFile(const std::string& path, std::string_view bytes, const ReplaceOptions& options) {
  return ReplaceFile(
      path, [bytes](int fd) { return WriteAll(fd, bytes); }, options);
}

ReplaceResult ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes, const ReplaceOptions& options) {
  return ReplaceFile(
      path, [bytes](int fd) { return WriteAll(fd, bytes.data(), bytes.size()); }, options);
}

}  // namespace vx

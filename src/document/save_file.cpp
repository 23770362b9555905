#include <fcntl.h>
#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "document/characters.h"
#include "document/file_io.h"
#include "document/posix_file.h"
#include "document/save_in_place.h"
#include "document/stale_temporaries.h"
#include "text/single_byte.h"
#include "text/utf8.h"

namespace vx {

namespace {

constexpr std::size_t kChunk = 256 * 1024;

// The file a save replaces: the target of a symbolic link, else `path` itself.
std::string ResolveTarget(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
  return real ? std::string(real.get()) : path;
}

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

namespace {

// The code page 866 bytes of a piece of text that a code page 866 file was
// decoded from: each character back to its byte, an invalid byte as itself.
// A character the code page lacks (typed or pasted) keeps its UTF-8 bytes, so
// that nothing is lost.
std::string EncodeCp866(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t start = i;
    const char32_t c = DecodeUtf8Lenient(utf8, i);
    if (const auto byte = UnicodeToSingleByte(SingleByteEncoding::kCp866, c))
      out += static_cast<char>(*byte);
    else
      out.append(utf8.substr(start, i - start));
  }
  return out;
}

}  // namespace

int WriteFileText(int fd, const TextBuffer& text, const FileFormat& format, const FileProgress& progress) {
  std::string out(FilePrefix(format));
  out.reserve(kChunk * 3 + 16);
  const bool cp866 = format.encoding == TextEncoding::kCp866;
  for (std::size_t from = 0, to = 0; from < text.size(); from = to) {
    to = std::min(text.size(), from + kChunk);
    if (cp866) {
      // Chunks end between characters, so that each converts whole.
      while (to < text.size() && to > from + 1 && !IsCharBoundary(text, to)) --to;
      EncodeFileBytes(out, EncodeCp866(text.Text(from, to)), format);
    } else {
      auto [first, second] = text.Pieces(from, to);
      EncodeFileBytes(out, first, format);
      EncodeFileBytes(out, second, format);
    }
    if (const int error = WriteAll(fd, out.data(), out.size()); error != 0) return error;
    out.clear();
    if (progress && !progress(to, text.size())) return ECANCELED;
  }
  return WriteAll(fd, out.data(), out.size());
}

namespace {

void SyncDirectory(const std::string& directory) {
  PosixFile dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Valid()) ::fsync(dir.Get());
}

// Keeps the current version of `target` under its backup name, replacing an
// older backup. A hard link keeps `target` in place until the final rename;
// where links are impossible `target` is renamed instead, and `moved` tells
// the caller to put it back if the save fails. Best effort: without a backup
// the save still goes on.
void MakeBackup(const std::string& target, bool& moved) {
  moved = false;
  const std::string backup = BackupName(target);
  if (backup == target) return;
  ::unlink(backup.c_str());
  if (::link(target.c_str(), backup.c_str()) == 0) return;
  moved = ::rename(target.c_str(), backup.c_str()) == 0;
}

// Writes, flushes and closes the temporary file; returns 0 or an errno.
int FillTemporary(PosixFile& file, const TextBuffer& text, const FileFormat& format, const FileProgress& progress,
                  const struct stat* old) {
  if (const int error = WriteFileText(file.Get(), text, format, progress); error != 0) return error;
  if (old != nullptr) {
    // Keep the owner where permitted (root saving someone's file); the mode always.
    if (::fchown(file.Get(), old->st_uid, old->st_gid) != 0) { /* not permitted: keep ours */
    }
    if (::fchmod(file.Get(), old->st_mode & 07777) != 0) return errno;
  } else if (::fchmod(file.Get(), NewFileMode()) != 0) {
    return errno;
  }
  if (::fsync(file.Get()) != 0) return errno;
  return file.Close();
}

}  // namespace

std::string BackupName(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t name_start = slash == std::string_view::npos ? 0 : slash + 1;
  const std::size_t dot = path.rfind('.');
  std::string result(path);
  if (dot != std::string_view::npos && dot > name_start) result.resize(dot);
  return result + ".BAK";
}

FileResult SaveTextFile(const std::string& path, const TextBuffer& text, const FileFormat& format,
                        const SaveOptions& options, const FileProgress& progress) {
  const std::string target = ResolveTarget(path);
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) return {FileError::kCreate, EISDIR};
  if (exists && ::access(target.c_str(), W_OK) != 0) return {FileError::kCreate, errno};
  // Where a rename would change the file's identity, it is written in place.
  struct stat link {};
  if (!exists && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
    return SaveThroughDanglingLink(path, text, format, NewFileMode(), progress);
  if (exists && MustWriteInPlace(old)) return SaveInPlace(target, text, format, options.backup, progress);

  const std::string directory = DirectoryOf(target);
  const std::size_t slash = target.rfind('/');
  const std::string name = target.substr(slash == std::string::npos ? 0 : slash + 1);
  RemoveStaleTemporaries(directory, name);
  std::string temporary = directory + "/." + name + ".XXXXXX";
  PosixFile file(::mkostemp(temporary.data(), O_CLOEXEC));
  if (!file.Valid()) return {FileError::kCreate, errno};

  int error = 0;
  try {
    error = FillTemporary(file, text, format, progress, exists ? &old : nullptr);
  } catch (const std::bad_alloc&) {
    ::unlink(temporary.c_str());
    return {FileError::kOutOfMemory, ENOMEM};
  }
  if (error != 0) {
    ::unlink(temporary.c_str());
    return {error == ECANCELED ? FileError::kCancelled : FileError::kWrite, error};
  }

  bool moved = false;
  if (exists && options.backup) MakeBackup(target, moved);
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    error = errno;
    if (moved) ::rename(BackupName(target).c_str(), target.c_str());
    ::unlink(temporary.c_str());
    return {FileError::kWrite, error};
  }
  SyncDirectory(directory);
  return {};
}

}  // namespace vx

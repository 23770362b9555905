// Replacing a file safely: write a new file beside it, then rename.

#include "settings/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace vx {
namespace {

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() { Close(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }
  bool Close() {
    const bool ok = fd_ < 0 || ::close(fd_) == 0;
    fd_ = -1;
    return ok;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// A file written through a symbolic link replaces the link's target, not the link.
std::filesystem::path Destination(const std::string& path) {
  std::error_code error;
  if (std::filesystem::is_symlink(path, error)) {
    auto target = std::filesystem::canonical(path, error);
    if (!error) return target;
  }
  return path;
}

// Creates a new file beside destination that no one else uses; -1 on failure.
int CreateSibling(const std::filesystem::path& destination, std::string& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = destination.string() + ".new" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

void SyncDirectoryOf(const std::filesystem::path& file) {
  const auto directory = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  Descriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Get() >= 0) ::fsync(dir.Get());
}

}  // namespace

bool WriteFileReplacing(const std::string& path, std::span<const std::uint8_t> bytes) {
  const std::filesystem::path destination = Destination(path);
  struct stat existing {};
  const bool exists = ::stat(destination.c_str(), &existing) == 0;
  // Without any write permission a file counts as read-only even for the
  // superuser, whom access() would let through.
  if (exists &&
      (!S_ISREG(existing.st_mode) || (existing.st_mode & 0222) == 0 || ::access(destination.c_str(), W_OK) != 0)) {
    return false;  // a read-only file, or something that is no file, stays as it is
  }
  std::string sibling;
  Descriptor out(CreateSibling(destination, sibling));
  if (out.Get() < 0) return false;
  bool ok = WriteAll(out.Get(), bytes);
  if (ok && exists) ok = ::fchmod(out.Get(), existing.st_mode & 07777) == 0;
  ok = ok && ::fsync(out.Get()) == 0;
  ok = out.Close() && ok;
  ok = ok && ::rename(sibling.c_str(), destination.c_str()) == 0;
  if (!ok) {
    ::unlink(sibling.c_str());
    return false;
  }
  SyncDirectoryOf(destination);
  return true;
}

}  // namespace vx

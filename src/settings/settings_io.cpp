#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "settings/settings_file.h"
#include "storage/replace_file.h"

namespace vx {
namespace {

// Longest file the items can fill: 255-byte palette and selection, a history
// length of 0xFFFF and the 16 fixed bytes. Anything beyond is never read.
constexpr std::size_t kLongestFile = 1 + 255 + 1 + 255 + 2 + 0xFFFF + 2 + 1 + 5;

// Up to kLongestFile bytes of a regular file. Opened without blocking, so a
// FIFO (or a device) of that name counts as a missing file instead of
// waiting for a writer for ever.
std::optional<std::vector<std::uint8_t>> ReadRegularFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  std::optional<std::vector<std::uint8_t>> bytes;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    bytes.emplace(kLongestFile);
    std::size_t got = 0;
    while (got < bytes->size()) {
      const ssize_t n = ::read(fd, bytes->data() + got, bytes->size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    bytes->resize(got);
  }
  ::close(fd);
  return bytes;
}

}  // namespace

std::optional<SettingsRecord> ReadSettingsFile(const std::string& path) {
  const std::optional<std::vector<std::uint8_t>> bytes = ReadRegularFile(path);
  if (!bytes) return std::nullopt;
  return ReadSettings(*bytes);
}

bool WriteSettingsFile(const std::string& path, const SettingsRecord& record) {
  ReplaceOptions options;
  options.refuse_read_only = true;  // a read-only settings file is the user's choice to keep it
  return ReplaceFile(path, WriteSettings(record), options).Ok();
}

}  // namespace vx

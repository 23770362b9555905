/*
 * Deletes hidden temporaries that killed replacements left behind. IsOurTemporaryName matches only
 * the exact name form that TemporaryPattern builds, and both cut a long name through
 * TemporaryStem, so they agree. ProcessStart reads this process's start from /proc.
 * RemoveStaleTemporaries deletes a matching entry only when it is a regular file of this user,
 * last written before that start and more than a minute ago. When the start cannot be read,
 * nothing is deleted.
 */
#include "storage/stale_temporaries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>
#include <string_view>

#include "storage/posix_file.h"

namespace vx {
namespace {

// A temporary written within this many seconds of now is kept even when it is older than this
// process, since another process may still be filling it.
constexpr std::time_t kQuietSeconds = 60;

// The wall-clock second this process started, from the kernel's boot time
// and the process's start in clock ticks after it; 0 when unknown.
std::time_t ProcessStart() {
  std::ifstream stat_file("/proc/self/stat");
  std::string line;
  if (!std::getline(stat_file, line)) return 0;
  // The last ')' is taken, so a command name holding ')' or blanks is skipped whole; close + 2
  // steps over the ')' and the blank after it.
  const std::size_t close = line.rfind(')');  // the command name may hold blanks
  if (close == std::string::npos) return 0;
  std::istringstream fields(line.substr(close + 2));
  std::string field;
  unsigned long long start_ticks = 0;
  // Field 22 of the line; the state after the name is field 3.
  for (int i = 3; i <= 22 && fields >> field; ++i) {
    if (i == 22) start_ticks = std::stoull(field);
  }
  std::ifstream kernel("/proc/stat");
  unsigned long long boot = 0;
  for (std::string key; kernel >> key;) {
    if (key == "btime") {
      kernel >> boot;
      break;
    }
  }
  const long ticks = ::sysconf(_SC_CLK_TCK);
  if (boot == 0 || ticks <= 0) return 0;
  // For example, btime 1000 with a start of 500 ticks at 100 ticks per second gives second 1005.
  return static_cast<std::time_t>(boot + start_ticks / static_cast<unsigned long long>(ticks));
}

struct CloseDir {
  void operator()(DIR* dir) const { ::closedir(dir); }
};

// Cutting the name to 255 - 1 - 7 = 247 bytes keeps "." + stem + ".XXXXXX" within the 255-byte
// limit.
constexpr std::size_t kMaxName = 255;
constexpr std::string_view kPatternSuffix = ".XXXXXX";

// `name` as it appears in its temporaries' names.
std::string_view TemporaryStem(std::string_view name) { return name.substr(0, kMaxName - 1 - kPatternSuffix.size()); }

bool IsOurTemporaryName(std::string_view entry, std::string_view name) {
  name = TemporaryStem(name);
  constexpr std::size_t kSuffix = 6;
  // For the name "notes" the entry must be 1 + 5 + 1 + 6 = 13 bytes long, as in ".notes.a1B2c3".
  if (entry.size() != name.size() + 2 + kSuffix || entry[0] != '.') return false;
  if (entry.substr(1, name.size()) != name || entry[name.size() + 1] != '.') return false;
  for (const char c : entry.substr(name.size() + 2)) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0) return false;
  }
  return true;
}

}  // namespace

std::string TemporaryPattern(const std::string& path) {
  return DirectoryOf(path) + "/." + std::string(TemporaryStem(BaseNameOf(path))) + std::string(kPatternSuffix);
}

void RemoveStaleTemporaries(const std::string& directory, const std::string& name) {
  std::unique_ptr<DIR, CloseDir> dir(::opendir(directory.c_str()));
  if (dir == nullptr) return;
  const std::time_t started = ProcessStart();
  if (started == 0) return;
  const std::time_t quiet_since = std::time(nullptr) - kQuietSeconds;
  const int dir_fd = ::dirfd(dir.get());
  while (const dirent* entry = ::readdir(dir.get())) {
    if (!IsOurTemporaryName(entry->d_name, name)) continue;
    struct stat info {};
    if (::fstatat(dir_fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    // Skipping anything that is not a regular file, and files of other users, leaves links and
    // directories that happen to match the name alone.
    if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) continue;
    if (info.st_mtime >= started || info.st_mtime >= quiet_since) continue;
    ::unlinkat(dir_fd, entry->d_name, 0);
  }
}

}  // namespace vx

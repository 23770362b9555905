#include "temp_tree.h"

#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace vx::ui::dialogs_test {
namespace {

int RemoveOne(const char* path, const struct stat*, int, struct FTW*) {
  chmod(path, 0700);
  return remove(path);
}

}  // namespace

TempTree::TempTree(const std::string& prefix) {
  std::string pattern = "/tmp/" + prefix + "XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  root_ = buffer.data();
}

TempTree::~TempTree() { nftw(root_.c_str(), RemoveOne, 16, FTW_DEPTH | FTW_PHYS); }

std::string TempTree::Name() const { return root_.substr(root_.rfind('/') + 1); }

void TempTree::Dir(const std::string& relative, std::int64_t mtime) {
  mkdir(Path(relative).c_str(), 0755);
  Touch(relative, mtime);
}

void TempTree::File(const std::string& relative, std::size_t size, std::int64_t mtime) {
  std::ofstream(Path(relative), std::ios::binary) << std::string(size, 'x');
  Touch(relative, mtime);
}

void TempTree::Touch(const std::string& relative, std::int64_t mtime) {
  const struct timespec times[2] = {{static_cast<time_t>(mtime), 0}, {static_cast<time_t>(mtime), 0}};
  utimensat(AT_FDCWD, Path(relative).c_str(), times, AT_SYMLINK_NOFOLLOW);
}

UtcZone::UtcZone() {
  if (const char* tz = std::getenv("TZ")) {
    old_ = tz;
    had_ = true;
  }
  setenv("TZ", "UTC", 1);
  tzset();
}

UtcZone::~UtcZone() {
  if (had_) {
    setenv("TZ", old_.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

}  // namespace vx::ui::dialogs_test

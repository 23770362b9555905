/*
 * Creates entries under the temporary root and stamps each one with a fixed time, so the listings
 * and dates in the tests come out the same on every run.
 */
#include "temp_tree.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>

namespace vx::ui::dialogs_test {

void TempTree::Dir(const std::string& relative, std::int64_t mtime) {
  mkdir(Path(relative).c_str(), 0755);
  Touch(relative, mtime);
}

void TempTree::File(const std::string& relative, std::size_t size, std::int64_t mtime) {
  test::WriteFile(Path(relative), std::string(size, 'x'));
  Touch(relative, mtime);
}

void TempTree::Touch(const std::string& relative, std::int64_t mtime) {
  const struct timespec times[2] = {{static_cast<time_t>(mtime), 0}, {static_cast<time_t>(mtime), 0}};
  // AT_SYMLINK_NOFOLLOW stamps a link itself rather than its target.
  utimensat(AT_FDCWD, Path(relative).c_str(), times, AT_SYMLINK_NOFOLLOW);
}

}  // namespace vx::ui::dialogs_test

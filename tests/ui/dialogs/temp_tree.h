#pragma once
// Test helper: a temporary directory of known files and subdirectories with
// fixed times, and a fixed local time zone so that the times show the same
// everywhere.

#include <cstdint>
#include <string>

#include "support/temp_dir.h"

namespace vx::ui::dialogs_test {

// 2024-03-05 21:07:00 UTC.
inline constexpr std::int64_t kSomeEvening = 1709672820;

class TempTree : public test::TempDir {
 public:
  explicit TempTree(const std::string& prefix = "vxdlg-") : TempDir(prefix) {}

  // The directory's path, without a slash at the end.
  std::string Root() const { return Path().string(); }
  // The last component of Root().
  std::string Name() const { return Path().filename().string(); }

  // A directory and a file of `size` bytes (of 'x') at a path relative to
  // the root, last changed at `mtime`.
  void Dir(const std::string& relative, std::int64_t mtime = kSomeEvening);
  void File(const std::string& relative, std::size_t size, std::int64_t mtime = kSomeEvening);
  // Sets the time of an existing entry again (making files inside a
  // directory changes its time).
  void Touch(const std::string& relative, std::int64_t mtime);
};

// TZ set to UTC for the test, the old setting restored afterwards.
class UtcZone {
 private:
  test::ScopedEnv tz_{"TZ", "UTC"};
};

}  // namespace vx::ui::dialogs_test

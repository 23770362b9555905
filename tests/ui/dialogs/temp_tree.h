#pragma once
// Test helper: a directory of known files and subdirectories with fixed
// times, made under /tmp and removed again, and a fixed local time zone so
// that the times show the same everywhere.

#include <cstdint>
#include <string>

namespace vx::ui::dialogs_test {

// 2024-03-05 21:07:00 UTC.
inline constexpr std::int64_t kSomeEvening = 1709672820;

class TempTree {
 public:
  // Makes an empty directory /tmp/<prefix>XXXXXX.
  explicit TempTree(const std::string& prefix = "vxdlg-");
  ~TempTree();
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;

  // The directory's path, without a slash at the end.
  const std::string& Root() const { return root_; }
  // The last component of Root().
  std::string Name() const;
  std::string Path(const std::string& relative) const { return root_ + "/" + relative; }

  // A directory and a file of `size` bytes (of 'x') at a path relative to
  // the root, last changed at `mtime`.
  void Dir(const std::string& relative, std::int64_t mtime = kSomeEvening);
  void File(const std::string& relative, std::size_t size, std::int64_t mtime = kSomeEvening);
  // Sets the time of an existing entry again (making files inside a
  // directory changes its time).
  void Touch(const std::string& relative, std::int64_t mtime);

 private:
  std::string root_;
};

// Sets TZ to UTC for the test and restores the old setting afterwards.
class UtcZone {
 public:
  UtcZone();
  ~UtcZone();

 private:
  std::string old_;
  bool had_ = false;
};

}  // namespace vx::ui::dialogs_test

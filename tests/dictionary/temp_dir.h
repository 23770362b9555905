#pragma once
// A scratch directory for one test, removed with everything in it afterwards,
// and a guard that runs a test from inside a directory.

#include <filesystem>
#include <string>
#include <string_view>

namespace vx::testing {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Writes the bytes to a file in the directory and returns its full path.
  std::string Write(std::string_view name, std::string_view bytes) const;

 private:
  std::filesystem::path path_;
};

// Makes `dir` the current directory until destroyed.
class ChangeDirectory {
 public:
  explicit ChangeDirectory(const std::filesystem::path& dir);
  ~ChangeDirectory();
  ChangeDirectory(const ChangeDirectory&) = delete;
  ChangeDirectory& operator=(const ChangeDirectory&) = delete;

 private:
  std::filesystem::path previous_;
};

}  // namespace vx::testing

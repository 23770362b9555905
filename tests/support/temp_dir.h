#pragma once
// Scratch space for tests: a temporary directory removed with everything in
// it (also read-only parts) when the test ends, whole-file reading and
// writing, and guards that change the current directory, limit the size of
// files or set an environment variable for the test's duration.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vx::test {

class TempDir {
 public:
  // Makes an empty directory <system temp>/<prefix>XXXXXX; throws when it cannot.
  explicit TempDir(std::string_view prefix = "vx_test_");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The full path of `relative` inside the directory.
  std::string Path(std::string_view relative) const { return (path_ / relative).string(); }
  // Writes the bytes to a file in the directory and returns its full path.
  std::string Write(std::string_view relative, std::string_view bytes) const;

 private:
  std::filesystem::path path_;
};

// The whole file, "" when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);
// Replaces the file's bytes; throws when it cannot be written.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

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

// Stands for a full disk: while it lives, writes that make a file longer than
// `bytes` fail with EFBIG (the signal they would raise is ignored meanwhile).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(unsigned long long bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  unsigned long long saved_cur_ = 0;
  void (*previous_handler_)(int) = nullptr;
};

// Sets an environment variable (or, with nullopt, removes it) until
// destroyed, then puts the old value back. Setting TZ also resets the C
// library's idea of the local time zone, both ways.
class ScopedEnv {
 public:
  ScopedEnv(std::string name, std::optional<std::string> value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void Apply(const std::optional<std::string>& value) const;
  std::string name_;
  std::optional<std::string> old_;
};

// Runs `body` in a child process that is killed when it has not finished
// within `seconds` (a call that would block for ever); true when it finished
// in time and returned true. For checks that something never waits.
bool FinishesInTime(int seconds, const std::function<bool()>& body);

}  // namespace vx::test

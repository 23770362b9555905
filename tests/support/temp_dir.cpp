/*
 * File system and process helpers for tests: a mkdtemp directory removed with all it holds,
 * whole-file reads and writes, and scoped changes to the working directory, the file size limit
 * and an environment variable, each undone in its destructor. FinishesInTime runs a check in a
 * forked child under an alarm, so a blocking call cannot hang the test.
 */
#include "support/temp_dir.h"

#include <ftw.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vx::test {
namespace {

// Gives every directory back its owner's rights before it is read, so that a
// test that took them away does not leave the tree behind. Links are not
// followed: what they point to is not ours.
int OpenUp(const char* path, const struct stat*, int type, struct FTW*) {
  // FTW_DNR is a directory nftw could not read; with 0700 restored, remove_all can then empty it.
  if (type == FTW_D || type == FTW_DNR) chmod(path, 0700);
  return 0;
}

}  // namespace

TempDir::TempDir(std::string_view prefix) {
  // The six X's are replaced in place by mkdtemp, so pattern then holds the name it made.
  std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed for " + pattern);
  path_ = pattern;
}

TempDir::~TempDir() {
  // FTW_PHYS keeps links unfollowed; 16 caps the descriptors nftw holds open. Errors go to ignored
  // so the destructor never throws.
  nftw(path_.c_str(), OpenUp, 16, FTW_PHYS);
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::Write(std::string_view relative, std::string_view bytes) const {
  const std::string file = Path(relative);
  WriteFile(file, bytes);
  return file;
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  // A file that cannot be opened yields an empty string rather than an error.
  out << in.rdbuf();
  return out.str();
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Also throws when the file could not be opened, since the write then fails.
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

// The old directory is taken before changing; if the change throws, no destructor runs and nothing
// needs restoring.
ChangeDirectory::ChangeDirectory(const std::filesystem::path& dir) : previous_(std::filesystem::current_path()) {
  std::filesystem::current_path(dir);
}

ChangeDirectory::~ChangeDirectory() {
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
}

FileSizeLimit::FileSizeLimit(unsigned long long bytes) {
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit is saved and changed; the hard limit stays as it was.
  saved_cur_ = limit.rlim_cur;
  // SIGXFSZ by default ends the process; ignored, an over-limit write fails with EFBIG instead.
  previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
  limit.rlim_cur = static_cast<rlim_t>(bytes);
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = static_cast<rlim_t>(saved_cur_);
  ::setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, previous_handler_);
}

ScopedEnv::ScopedEnv(std::string name, std::optional<std::string> value) : name_(std::move(name)) {
  // An unset variable leaves old_ empty, so the destructor unsets it again.
  if (const char* old = std::getenv(name_.c_str())) old_ = old;
  Apply(value);
}

ScopedEnv::~ScopedEnv() { Apply(old_); }

void ScopedEnv::Apply(const std::optional<std::string>& value) const {
  if (value) {
    setenv(name_.c_str(), value->c_str(), 1);
  } else {
    unsetenv(name_.c_str());
  }
  // The C library reads TZ again only after tzset.
  if (name_ == "TZ") tzset();
}

bool FinishesInTime(int seconds, const std::function<bool()>& body) {
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    ::alarm(static_cast<unsigned>(seconds));  // its default action ends the child
    ::_exit(body() ? 0 : 1);
  }
  int status = 0;
  // waitpid is retried after EINTR; a child ended by SIGALRM is not WIFEXITED, so a timeout gives
  // false, as does a failed fork.
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace vx::test

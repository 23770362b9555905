// The one safe replacement of a file: what a failure leaves, what the new
// file keeps of the old one.

#include "storage/replace_file.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "storage/posix_file.h"
#include "support/temp_dir.h"

namespace vx {
namespace {

namespace fs = std::filesystem;
using Stage = ReplaceResult::Stage;
using test::ReadFile;
using test::WriteFile;

std::size_t FileCount(const fs::path& dir) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir)) ++n;
  return n;
}

struct stat StatOf(const std::string& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info;
}

// Every way the new contents can fail to get written leaves the old file
// whole and no temporary behind: the writer's own error, a size limit
// reached part-way (a full disk), a flush that fails.
TEST(ReplaceFile, AFailureKeepsThePreviousFileAndLeavesNoTemporary) {
  struct Case {
    const char* what;
    ContentWriter write;
    int error;
  };
  const std::string big(64 * 1024, 'x');
  const Case cases[] = {
      {"writer stops", [](int) { return ECANCELED; }, ECANCELED},
      {"size limit", [&](int fd) { return WriteAll(fd, big); }, EFBIG},
      // A pipe in the temporary's place: fsync cannot flush it.
      {"flush fails",
       [](int fd) {
         int ends[2];
         if (::pipe(ends) != 0 || ::dup2(ends[1], fd) < 0) return errno;
         ::close(ends[0]);
         ::close(ends[1]);
         return 0;
       },
       EINVAL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    const std::string path = dir.Write("f.txt", "previous\n");
    ReplaceResult result;
    {
      test::FileSizeLimit limit(1000);
      result = ReplaceFile(path, c.write);
    }
    EXPECT_EQ(result.stage, Stage::kWrite);
    EXPECT_EQ(result.error, c.error);
    EXPECT_EQ(ReadFile(path), "previous\n");
    EXPECT_EQ(FileCount(dir.Path()), 1u);
  }
}

// Where no new file can be made beside it (a read-only folder), nothing is
// written and the old file stays.
TEST(ReplaceFile, AReadOnlyFolderFailsBeforeWriting) {
  test::TempDir dir;
  const std::string path = dir.Write("f.txt", "previous\n");
  ::chmod(path.c_str(), 0666);
  ::chmod(dir.Path().c_str(), 0555);
  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(100);
    const ReplaceResult result = ReplaceFile(path, std::string_view("new\n"));
    ::_exit(result.stage == Stage::kCreate && result.error == EACCES ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(ReadFile(path), "previous\n");
  ::chmod(dir.Path().c_str(), 0755);
  EXPECT_EQ(FileCount(dir.Path()), 1u);
}

// The new file is a new inode with the old one's mode and, where the user
// may give it (the superuser), its owner and group; a new name gets the
// umask's mode; a backup keeps the old contents.
TEST(ReplaceFile, KeepsModeAndOwnerAndMakesTheBackup) {
  test::TempDir dir;
  const std::string path = dir.Write("f.txt", "old\n");
  ::chmod(path.c_str(), 0640);
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
  }
  const ino_t old_inode = StatOf(path).st_ino;
  ReplaceOptions options;
  options.backup_name = [](const std::string& target) { return target + "~"; };
  ASSERT_TRUE(ReplaceFile(path, std::string_view("new\n"), options).Ok());
  EXPECT_EQ(ReadFile(path), "new\n");
  EXPECT_EQ(ReadFile(path + "~"), "old\n");
  const struct stat now = StatOf(path);
  EXPECT_NE(now.st_ino, old_inode);
  EXPECT_EQ(now.st_mode & 07777, 0640u);
  if (root) {
    EXPECT_EQ(now.st_uid, 65534u);
    EXPECT_EQ(now.st_gid, 65534u);
  }

  const mode_t mask = ::umask(022);
  EXPECT_TRUE(ReplaceFile(dir.Path("new.txt"), std::string_view("n")).Ok());
  ::umask(mask);
  EXPECT_EQ(StatOf(dir.Path("new.txt")).st_mode & 07777, 0644u);
}

// A name of the longest length the system takes is replaced too (its
// temporary's name is cut to fit), and in place as well (a hard link).
TEST(ReplaceFile, TheLongestNameIsReplaced) {
  test::TempDir dir;
  const std::string path = dir.Write(std::string(255, 'n'), "old\n");
  ASSERT_TRUE(ReplaceFile(path, std::string_view("new\n")).Ok());
  EXPECT_EQ(ReadFile(path), "new\n");
  ASSERT_EQ(::link(path.c_str(), dir.Path("other").c_str()), 0);
  ASSERT_TRUE(ReplaceFile(path, std::string_view("newer\n")).Ok());
  EXPECT_EQ(ReadFile(dir.Path("other")), "newer\n");
  EXPECT_EQ(FileCount(dir.Path()), 2u);
}

// What is no regular file, or read-only when asked to respect that, is
// refused before anything is written.
TEST(ReplaceFile, RefusesWhatItMayNotReplace) {
  test::TempDir dir;
  const std::string path = dir.Write("locked", "keep\n");
  ::chmod(path.c_str(), 0444);
  ReplaceOptions options;
  options.refuse_read_only = true;
  const ReplaceResult locked = ReplaceFile(path, std::string_view("x"), options);
  EXPECT_EQ(locked.stage, Stage::kCreate);
  EXPECT_EQ(locked.error, EACCES);
  EXPECT_EQ(ReadFile(path), "keep\n");
  const ReplaceResult folder = ReplaceFile(dir.Path().string(), std::string_view("x"));
  EXPECT_EQ(folder.stage, Stage::kCreate);
  EXPECT_EQ(folder.error, EISDIR);
}

}  // namespace
}  // namespace vx

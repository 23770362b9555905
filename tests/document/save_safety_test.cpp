// What saving leaves behind and where unsaved texts go when the program must
// end at once: stale temporaries of killed saves, emergency copies.

#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "document/document.h"
#include "document/emergency_copy.h"
#include "document/file_io.h"
#include "test_support.h"

namespace vx {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::WriteFile;

void SetMtime(const std::string& path, std::time_t when) {
  const timeval times[2] = {{when, 0}, {when, 0}};
  ASSERT_EQ(::utimes(path.c_str(), times), 0);
}

// A save killed between creating its temporary and renaming it left
// ".NAME.XXXXXX" behind; the next save of that file removes exactly those,
// and only the ones older than this process and quiet for a while.
TEST(SaveSafety, NextSaveRemovesOnlyStaleTemporariesOfTheSameFile) {
  test::TempDir dir;
  const std::string path = dir.Path("f.txt");
  WriteFile(path, "old\n");
  const std::time_t long_ago = std::time(nullptr) - 365 * 24 * 3600;
  struct Case {
    const char* name;
    bool old;
    bool removed;
  };
  const Case cases[] = {
      {".f.txt.Ab12Cd", true, true},    // ours, from a killed save
      {".f.txt.Zz99yy", false, false},  // ours, but written now: another save may be running
      {".f.txt.Ab12C", true, false},    // five characters: not our pattern
      {".f.txt.Ab12Cde", true, false},  // seven
      {".f.txt.Ab-2Cd", true, false},   // not a letter or digit
      {".g.txt.Ab12Cd", true, false},   // another file's
      {"f.txt.Ab12Cd", true, false},    // not hidden
  };
  for (const Case& c : cases) {
    WriteFile(dir.Path(c.name), "partial");
    if (c.old) SetMtime(dir.Path(c.name), long_ago);
  }
  fs::create_directory(dir.Path(".f.txt.Dir123"));  // a directory of that name stays
  SetMtime(dir.Path(".f.txt.Dir123"), long_ago);

  Document doc("new\n");
  ASSERT_TRUE(doc.Save(path).Ok());
  EXPECT_EQ(ReadFile(path), "new\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fs::exists(dir.Path(c.name)), !c.removed);
  }
  EXPECT_TRUE(fs::exists(dir.Path(".f.txt.Dir123")));
}

TEST(SaveSafety, EmergencyCopyGoesBesideTheFileInItsOwnEncoding) {
  test::TempDir dir;
  const std::string path = dir.Path("notes.txt");
  WriteFile(path, "\xd0\x9f\xd1\x80\xd0\xb8\r\n");  // "При" in UTF-8, CRLF
  Document doc;
  ASSERT_TRUE(doc.Load(path).Ok());
  doc.Insert(doc.size(), "x");
  const EmergencyCopyResult copy = SaveEmergencyCopy(path, doc.Buffer(), doc.Format(), dir.Path("home"));
  EXPECT_EQ(copy.path, path + ".SAV");
  EXPECT_EQ(ReadFile(path + ".SAV"), "\xd0\x9f\xd1\x80\xd0\xb8\r\nx");
  EXPECT_EQ(ReadFile(path), "\xd0\x9f\xd1\x80\xd0\xb8\r\n");  // the file itself untouched
  EXPECT_FALSE(fs::exists(dir.Path("notes.BAK")));
}

TEST(SaveSafety, UntitledCopiesAreNumberedInTheCurrentDirectory) {
  test::TempDir dir;
  test::ChangeDirectory here(dir.Path());
  WriteFile(dir.Path("varnelix-1.SAV"), "an older copy");
  Document first("one\n");
  Document second("two\n");
  EXPECT_EQ(SaveEmergencyCopy("", first.Buffer(), first.Format(), "").path, "varnelix-2.SAV");
  EXPECT_EQ(SaveEmergencyCopy("", second.Buffer(), second.Format(), "").path, "varnelix-3.SAV");
  EXPECT_EQ(ReadFile(dir.Path("varnelix-1.SAV")), "an older copy");
  EXPECT_EQ(ReadFile(dir.Path("varnelix-2.SAV")), "one\n");
  EXPECT_EQ(ReadFile(dir.Path("varnelix-3.SAV")), "two\n");
}

// Where the file's directory is gone (or cannot be written), the copy goes
// to the home directory; where that fails too, the cause is returned.
TEST(SaveSafety, EmergencyCopyFallsBackToTheHomeDirectory) {
  test::TempDir dir;
  fs::create_directory(dir.Path("home"));
  Document doc("text\n");
  const std::string gone = dir.Path("gone/report.txt");
  const EmergencyCopyResult copy = SaveEmergencyCopy(gone, doc.Buffer(), doc.Format(), dir.Path("home"));
  EXPECT_EQ(copy.path, dir.Path("home") + "/report.txt.SAV");
  EXPECT_EQ(ReadFile(copy.path), "text\n");

  const EmergencyCopyResult nowhere = SaveEmergencyCopy(gone, doc.Buffer(), doc.Format(), dir.Path("no-home"));
  EXPECT_TRUE(nowhere.path.empty());
  EXPECT_EQ(nowhere.system_error, ENOENT);
}

std::size_t FileCount(const fs::path& dir) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir)) ++n;
  return n;
}

ino_t InodeOf(const std::string& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_ino;
}

// A file with a second name: the save writes into the file itself, so both
// names show the new text, and the backup is a copy of its own.
TEST(SaveIdentity, AHardLinkedFileIsWrittenInPlaceAfterItsBackup) {
  test::TempDir dir;
  const std::string path = dir.Path("f.txt");
  WriteFile(path, "old text\n");
  ASSERT_EQ(::link(path.c_str(), dir.Path("other-name.txt").c_str()), 0);
  const ino_t inode = InodeOf(path);
  Document doc;
  ASSERT_TRUE(doc.Load(path).Ok());
  doc.Insert(0, "new ");
  ASSERT_TRUE(doc.Save(path).Ok());
  EXPECT_EQ(ReadFile(path), "new old text\n");
  EXPECT_EQ(ReadFile(dir.Path("other-name.txt")), "new old text\n");
  EXPECT_EQ(InodeOf(path), inode);
  EXPECT_EQ(ReadFile(dir.Path("f.BAK")), "old text\n");
  EXPECT_NE(InodeOf(dir.Path("f.BAK")), inode);
  // A shorter text leaves nothing of the longer one, and no copy is left over.
  Document shorter("x\n");
  ASSERT_TRUE(shorter.Save(path, SaveOptions{.backup = false}).Ok());
  EXPECT_EQ(ReadFile(dir.Path("other-name.txt")), "x\n");
  EXPECT_EQ(FileCount(dir.Path()), 3u);
}

// A write into the file that fails part-way puts the previous version back.
TEST(SaveIdentity, AFailedWriteInPlaceRestoresThePreviousVersion) {
  test::TempDir dir;
  const std::string path = dir.Path("g.txt");
  WriteFile(path, "previous\n");
  ASSERT_EQ(::link(path.c_str(), dir.Path("g2.txt").c_str()), 0);
  Document doc;
  doc.Insert(0, std::string(64 * 1024, 'x'));
  FileResult result;
  {
    test::FileSizeLimit limit(1000);
    result = doc.Save(path, SaveOptions{.backup = false});
  }
  EXPECT_EQ(result.error, FileError::kWrite);
  EXPECT_EQ(result.system_error, EFBIG);
  EXPECT_EQ(ReadFile(path), "previous\n");
  EXPECT_EQ(FileCount(dir.Path()), 2u);
}

// A link to a file that does not exist yet stays a link: the file it names
// is created.
TEST(SaveIdentity, ADanglingSymbolicLinkStaysALink) {
  test::TempDir dir;
  const std::string link = dir.Path("link.txt");
  fs::create_symlink("target.txt", link);
  Document doc("text\n");
  ASSERT_TRUE(doc.Save(link).Ok());
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadFile(dir.Path("target.txt")), "text\n");
}

// Someone else's file that this user may write keeps its owner: it is
// written in place, not replaced by a file of the saving user.
TEST(SaveIdentity, AFileOfAnotherOwnerKeepsItsOwner) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs a second user: runs as root, saving as nobody";
  test::TempDir dir;
  ::chmod(dir.Path().c_str(), 0777);
  const std::string path = dir.Path("shared.txt");
  WriteFile(path, "shared\n");
  ::chmod(path.c_str(), 0666);
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(100);
    Document doc("edited\n");
    ::_exit(doc.Save(path, SaveOptions{.backup = false}).Ok() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 0u);
  EXPECT_EQ(ReadFile(path), "edited\n");
}

}  // namespace
}  // namespace vx

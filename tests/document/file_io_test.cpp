#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "document/document.h"
#include "document/file_io.h"
#include "test_support.h"

namespace vx {
namespace {

namespace fs = std::filesystem;
using test::C;
using test::ReadFile;
using test::WriteFile;

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_mode & 07777;
}

// Files the directory holds besides the expected ones: a failed save must not
// leave its temporary file behind.
std::size_t FileCount(const fs::path& dir) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir)) ++n;
  return n;
}

using test::FileSizeLimit;

TEST(BackupName, ReplacesTheExtensionOfTheLastComponent) {
  struct Case {
    const char* path;
    const char* backup;
  };
  const Case cases[] = {
      {"notes.txt", "notes.BAK"},       {"notes", "notes.BAK"},       {"a.b.c", "a.b.BAK"},
      {"notes.", "notes.BAK"},          {".profile", ".profile.BAK"}, {"dir.d/notes", "dir.d/notes.BAK"},
      {"/x/y.z/a.txt", "/x/y.z/a.BAK"}, {"old.BAK", "old.BAK"},       {"./.a.b", "./.a.BAK"},
  };
  for (const Case& c : cases) EXPECT_EQ(BackupName(c.path), c.backup) << c.path;
}

TEST(FileIo, OpeningAndSavingWithoutEditsKeepsEveryByte) {
  test::TempDir dir;
  const std::string files[] = {
      "",
      "plain\n",
      "dos\r\nlines\r\n",
      "mixed\r\nends\n",
      "lone\rcr",
      "no final newline",
      "\xEF\xBB\xBF\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\r\n",
      "\xD0\x9F \xE2\x82\xAC\n",
      std::string("bin\0\xFF\xFE\r", 7),
      C("Привет, мир\r\n"),
  };
  int n = 0;
  for (const std::string& bytes : files) {
    SCOPED_TRACE(n);
    const std::string path = dir.Path("file" + std::to_string(n++) + ".txt");
    WriteFile(path, bytes);
    Document doc;
    ASSERT_TRUE(doc.Load(path).Ok());
    EXPECT_FALSE(doc.Modified());
    ASSERT_TRUE(doc.Save(path).Ok());
    EXPECT_EQ(ReadFile(path), bytes);
    EXPECT_EQ(ReadFile(BackupName(path)), bytes);
  }
}

TEST(FileIo, EditedUtf8CrLfFileKeepsItsFormat) {
  test::TempDir dir;
  const std::string path = dir.Path("ru.txt");
  WriteFile(path, "\xD0\xB4\xD0\xB0\r\n");  // "да" CR LF in UTF-8
  Document doc;
  ASSERT_TRUE(doc.Load(path).Ok());
  EXPECT_EQ(doc.Buffer().Text(), "да\n");
  doc.Insert(doc.size(), "нет\n");
  EXPECT_TRUE(doc.Modified());
  ASSERT_TRUE(doc.Save(path).Ok());
  EXPECT_FALSE(doc.Modified());
  EXPECT_EQ(ReadFile(path), "\xD0\xB4\xD0\xB0\r\n\xD0\xBD\xD0\xB5\xD1\x82\r\n");
  EXPECT_EQ(ReadFile(dir.Path("ru.BAK")), "\xD0\xB4\xD0\xB0\r\n");
}

// Russian typed into a new text or into a file of ASCII alone is saved as
// UTF-8, which the other programs of the system read.
TEST(FileIo, NewTextsAndAsciiFilesAreSavedAsUtf8) {
  test::TempDir dir;
  Document fresh;
  fresh.Insert(0, "да\n");
  ASSERT_TRUE(fresh.Save(dir.Path("new.txt")).Ok());
  EXPECT_EQ(ReadFile(dir.Path("new.txt")), "\xD0\xB4\xD0\xB0\n");
  const std::string path = dir.Path("ascii.txt");
  WriteFile(path, "ok\r\n");
  Document doc;
  ASSERT_TRUE(doc.Load(path).Ok());
  doc.Insert(doc.size(), "нет\n");
  ASSERT_TRUE(doc.Save(path).Ok());
  EXPECT_EQ(ReadFile(path), "ok\r\n\xD0\xBD\xD0\xB5\xD1\x82\r\n");
}

// A code page 866 file is UTF-8 text inside and its own bytes on disk: an
// edit elsewhere leaves every other byte (control codes, box drawing) as it
// was, and a large file converts across the writer's chunks.
TEST(FileIo, Cp866FileIsDecodedAndSavedBackInItsBytes) {
  test::TempDir dir;
  const std::string path = dir.Path("dos.txt");
  const std::string line = C("Привет, ╔═╗ ёж") + "\x01\x7F\r\n";
  std::string big;
  while (big.size() < (600u << 10)) big += line;
  WriteFile(path, big);
  Document doc;
  ASSERT_TRUE(doc.Load(path).Ok());
  EXPECT_EQ(doc.Format().encoding, TextEncoding::kCp866);
  EXPECT_EQ(doc.Buffer().Line(0), "Привет, ╔═╗ ёж\x01\x7F");
  doc.Insert(0, "Да ");
  ASSERT_TRUE(doc.Save(path).Ok());
  EXPECT_EQ(ReadFile(path), C("Да ") + big);
}

TEST(FileIo, LoadFailuresAreReportedAndChangeNothing) {
  test::TempDir dir;
  Document doc("kept");
  doc.SetCursor(2);
  FileResult missing = doc.Load(dir.Path("missing.txt"));
  EXPECT_EQ(missing.error, FileError::kRead);
  EXPECT_EQ(missing.system_error, ENOENT);
  EXPECT_EQ(doc.Load(dir.Path().string()).error, FileError::kRead);
  // A FIFO with no writer is refused at once instead of waiting for one.
  const std::string fifo = dir.Path("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(doc.Load(fifo).error, FileError::kRead);
  EXPECT_EQ(doc.Buffer().Text(), "kept");
  EXPECT_EQ(doc.CurrentSelection().cursor, 2u);
}

TEST(FileIo, SaveKeepsPermissionsAndGivesNewFilesTheUmaskMode) {
  test::TempDir dir;
  const std::string path = dir.Path("script.sh");
  WriteFile(path, "#!/bin/sh\n");
  ::chmod(path.c_str(), 0751);
  Document doc;
  ASSERT_TRUE(doc.Load(path).Ok());
  doc.Insert(doc.size(), "echo\n");
  ASSERT_TRUE(doc.Save(path).Ok());
  EXPECT_EQ(ModeOf(path), 0751u);

  const mode_t mask = ::umask(0022);
  Document fresh("new\n");
  ASSERT_TRUE(fresh.Save(dir.Path("new.txt")).Ok());
  ::umask(mask);
  EXPECT_EQ(ModeOf(dir.Path("new.txt")), 0644u);
  EXPECT_FALSE(fs::exists(dir.Path("new.BAK")));  // nothing to back up
}

TEST(FileIo, FailedWriteLeavesTheOldFileAndBackupIntact) {
  test::TempDir dir;
  const std::string path = dir.Path("data.txt");
  WriteFile(path, "old contents\n");
  WriteFile(dir.Path("data.BAK"), "older backup\n");
  Document doc;
  doc.Insert(0, std::string(64 * 1024, 'x'));
  FileResult result;
  {
    FileSizeLimit limit(1000);
    result = doc.Save(path);
  }
  EXPECT_EQ(result.error, FileError::kWrite);
  EXPECT_EQ(result.system_error, EFBIG);
  EXPECT_EQ(ReadFile(path), "old contents\n");
  EXPECT_EQ(ReadFile(dir.Path("data.BAK")), "older backup\n");
  EXPECT_EQ(FileCount(dir.Path()), 2u);
  EXPECT_TRUE(doc.Modified());  // not marked as saved
}

TEST(FileIo, CreateErrors) {
  test::TempDir dir;
  Document doc("text");
  doc.Insert(0, "more ");
  EXPECT_EQ(doc.Save(dir.Path("no/such/dir/file.txt")).error, FileError::kCreate);
  EXPECT_EQ(doc.Save(dir.Path().string()).error, FileError::kCreate);
  EXPECT_TRUE(doc.Modified());
}

// Runs `body` with the rights of an ordinary user: in a child process that
// drops the superuser's rights when the tests run as root. Returns its result.
template <typename Body>
int AsOrdinaryUser(Body body) {
  if (::geteuid() != 0) return body();
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(100);
    ::_exit(body());
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

// A file the user may not write is refused even though the directory would
// allow replacing it by rename.
TEST(FileIo, ReadOnlyFileIsNotReplaced) {
  test::TempDir dir;
  ::chmod(dir.Path().c_str(), 0777);
  const std::string path = dir.Path("locked.txt");
  WriteFile(path, "locked\n");
  ::chmod(path.c_str(), 0444);
  const int outcome = AsOrdinaryUser([&] {
    Document doc("changed\n");
    const FileResult result = doc.Save(path);
    return result.error == FileError::kCreate && result.system_error == EACCES ? 0 : 1;
  });
  EXPECT_EQ(outcome, 0);
  EXPECT_EQ(ReadFile(path), "locked\n");
  EXPECT_FALSE(fs::exists(dir.Path("locked.BAK")));
}

// Saving needs a new file beside the old one; where the directory forbids
// that, the save fails as a create error and the old file stays.
TEST(FileIo, DirectoryWithoutWritePermissionFailsCleanly) {
  test::TempDir dir;
  const std::string path = dir.Path("open.txt");
  WriteFile(path, "old\n");
  ::chmod(path.c_str(), 0666);
  ::chmod(dir.Path().c_str(), 0555);
  const int outcome = AsOrdinaryUser([&] {
    Document doc("new\n");
    const FileResult result = doc.Save(path);
    return result.error == FileError::kCreate && result.system_error == EACCES ? 0 : 1;
  });
  EXPECT_EQ(outcome, 0);
  EXPECT_EQ(ReadFile(path), "old\n");
}

TEST(FileIo, SymbolicLinkIsFollowed) {
  test::TempDir dir;
  fs::create_directory(dir.Path("real"));
  const std::string target = dir.Path("real/notes.txt");
  WriteFile(target, "v1\n");
  const std::string link = dir.Path("link.txt");
  fs::create_symlink(target, link);
  Document doc;
  ASSERT_TRUE(doc.Load(link).Ok());
  doc.Insert(0, "v2 ");
  ASSERT_TRUE(doc.Save(link).Ok());
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadFile(target), "v2 v1\n");
  EXPECT_EQ(ReadFile(dir.Path("real/notes.BAK")), "v1\n");
}

TEST(FileIo, SavingTheBackupFileItselfMakesNoBackup) {
  test::TempDir dir;
  const std::string path = dir.Path("x.BAK");
  WriteFile(path, "one\n");
  Document doc;
  ASSERT_TRUE(doc.Load(path).Ok());
  doc.Insert(0, "two ");
  ASSERT_TRUE(doc.Save(path).Ok());
  EXPECT_EQ(ReadFile(path), "two one\n");
  EXPECT_EQ(FileCount(dir.Path()), 1u);
}

TEST(FileIo, SaveWithoutBackupLeavesOldBackupAlone) {
  test::TempDir dir;
  const std::string path = dir.Path("y.txt");
  WriteFile(path, "1\n");
  WriteFile(dir.Path("y.BAK"), "0\n");
  Document doc("2\n");
  ASSERT_TRUE(doc.Save(path, SaveOptions{.backup = false}).Ok());
  EXPECT_EQ(ReadFile(path), "2\n");
  EXPECT_EQ(ReadFile(dir.Path("y.BAK")), "0\n");
}

TEST(FileIo, LargeFileLoadsWithItsLines) {
  test::TempDir dir;
  std::string bytes;
  for (int i = 0; i < 100000; ++i) bytes += "line " + std::to_string(i) + "\r\n";
  const std::string path = dir.Path("big.txt");
  WriteFile(path, bytes);
  Document doc;
  ASSERT_TRUE(doc.Load(path).Ok());
  EXPECT_EQ(doc.Format().line_ends, LineEnds::kCrlf);
  EXPECT_EQ(doc.Buffer().LineCount(), 100001u);
  EXPECT_EQ(doc.Buffer().Line(99999), "line 99999");
  ASSERT_TRUE(doc.Save(path).Ok());
  EXPECT_EQ(ReadFile(path), bytes);
}

}  // namespace
}  // namespace vx

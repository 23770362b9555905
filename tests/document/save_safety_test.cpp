// What saving leaves behind and where unsaved texts go when the program must
// end at once: stale temporaries of killed saves, emergency copies.

#include <sys/stat.h>
#include <sys/time.h>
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
      {".f.txt.Ab12Cd", true, true},      // ours, from a killed save
      {".f.txt.Zz99yy", false, false},    // ours, but written now: another save may be running
      {".f.txt.Ab12C", true, false},      // five characters: not our pattern
      {".f.txt.Ab12Cde", true, false},    // seven
      {".f.txt.Ab-2Cd", true, false},     // not a letter or digit
      {".g.txt.Ab12Cd", true, false},     // another file's
      {"f.txt.Ab12Cd", true, false},      // not hidden
  };
  for (const Case& c : cases) {
    WriteFile(dir.Path(c.name), "partial");
    if (c.old) SetMtime(dir.Path(c.name), long_ago);
  }
  fs::create_directory(dir.Path(".f.txt.Dir123"));  // a directory of that name stays
  SetMtime(dir.Path(".f.txt.Dir123"), long_ago);

  Document doc("new\n");
  ASSERT_TRUE(doc.Save(path).ok());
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
  ASSERT_TRUE(doc.Load(path).ok());
  doc.Insert(doc.size(), "x");
  const EmergencyCopyResult copy = SaveEmergencyCopy(path, doc.text(), doc.format(), dir.Path("home"));
  EXPECT_EQ(copy.path, path + ".SAV");
  EXPECT_EQ(ReadFile(path + ".SAV"), "\xd0\x9f\xd1\x80\xd0\xb8\r\nx");
  EXPECT_EQ(ReadFile(path), "\xd0\x9f\xd1\x80\xd0\xb8\r\n");  // the file itself untouched
  EXPECT_FALSE(fs::exists(dir.Path("notes.BAK")));
}

TEST(SaveSafety, UntitledCopiesAreNumberedInTheCurrentDirectory) {
  test::TempDir dir;
  test::ChangeDirectory here(dir.path());
  WriteFile(dir.Path("varnelix-1.SAV"), "an older copy");
  Document first("one\n");
  Document second("two\n");
  EXPECT_EQ(SaveEmergencyCopy("", first.text(), first.format(), "").path, "varnelix-2.SAV");
  EXPECT_EQ(SaveEmergencyCopy("", second.text(), second.format(), "").path, "varnelix-3.SAV");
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
  const EmergencyCopyResult copy = SaveEmergencyCopy(gone, doc.text(), doc.format(), dir.Path("home"));
  EXPECT_EQ(copy.path, dir.Path("home") + "/report.txt.SAV");
  EXPECT_EQ(ReadFile(copy.path), "text\n");

  const EmergencyCopyResult nowhere = SaveEmergencyCopy(gone, doc.text(), doc.format(), dir.Path("no-home"));
  EXPECT_TRUE(nowhere.path.empty());
  EXPECT_EQ(nowhere.systemError, ENOENT);
}

}  // namespace
}  // namespace vx

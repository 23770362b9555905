/*
 * Tests the directory scanning, file information line and directory tree helpers against a
 * temporary tree. The tree holds mixed-case, hidden, Cyrillic, non-code-page, non-UTF-8 and
 * symlinked names. ReadDirectory is checked for its order, wildcard filtering, parent entry, entry
 * limit and failures. ReadSubdirectories and IsDirectory are checked for what they accept,
 * FileInfoLine and MonthAbbreviation for their fixed layout under UTC, and BuildDirTree for each
 * node's text and path. Each test builds its own tree, so no state passes between tests.
 */
#include "ui/dialogs/directory_scan.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/cp866_literal.h"
#include "temp_tree.h"
#include "ui/dialogs/dir_tree.h"
#include "ui/dialogs/file_info_text.h"

namespace vx::ui::dialogs_test {
namespace {

using test::C;

// Writes each directory's name with a trailing slash, so one comparison checks both the name and
// the kind of each entry.
std::vector<std::string> Names(const std::vector<DirEntry>& entries) {
  std::vector<std::string> names;
  for (const DirEntry& e : entries) names.push_back(e.is_directory ? e.name + "/" : e.name);
  return names;
}

class DirectoryScanTest : public ::testing::Test {
 public:
  void SetUp() override {
    tree.Dir("src");
    tree.Dir("Docs");
    tree.Dir(".git");
    tree.File("b.txt", 10);
    tree.File("A.TXT", 20);
    tree.File("notes", 30);
    // The source text is UTF-8, while listings show names in code page 866, hence C() around this
    // name in the expected lists.
    tree.File("Отчёт.txt", 40);
    tree.File(".profile", 50);
    tree.File("caf\xC3\xA9.txt", 60);  // no code page 866 form
    tree.File("bad\xFF.txt", 70);      // not UTF-8
    // The link to src is listed as a directory, and the dangling link, whose target is missing, is
    // listed as a file.
    symlink("src", tree.Path("link-to-src").c_str());
    symlink("nowhere", tree.Path("dangling.txt").c_str());
  }
  TempTree tree;
};

TEST_F(DirectoryScanTest, ListsParentThenDirectoriesThenMatchingFilesEachSorted) {
  // A limit of 100 is far above the tree's eleven listed entries, so too_many stays false.
  const DirListing all = ReadDirectory(tree.Root(), "*.*", 100);
  ASSERT_TRUE(all.ok);
  EXPECT_FALSE(all.too_many);
  // Every name is listed: one without a code page 866 form, or not UTF-8
  // at all, is shown with the replacement mark and keeps its exact bytes.
  const std::vector<std::string> expected = {"../",      "Docs/",    "link-to-src/", "src/",  "A.TXT",       "b.txt",
                                             "bad?.txt", "caf?.txt", "dangling.txt", "notes", C("Отчёт.txt")};
  // The parent comes first, then directories, then files, each group sorted without regard to
  // case: A.TXT precedes b.txt and Docs precedes link-to-src.
  EXPECT_EQ(Names(all.entries), expected);
  // Index 6 is bad?.txt, behind the parent, the three directories, A.TXT and b.txt.
  EXPECT_EQ(all.entries[6].system_name, "bad\xFF.txt");
  EXPECT_EQ(all.entries[7].system_name, "caf\xC3\xA9.txt");

  const DirListing txt = ReadDirectory(tree.Root(), "*.txt", 100);
  const std::vector<std::string> expected_txt = {"../",   "Docs/",    "link-to-src/", "src/",         "A.TXT",
                                                 "b.txt", "bad?.txt", "caf?.txt",     "dangling.txt", C("Отчёт.txt")};
  // Only files are filtered: every directory stays whatever the wildcard, notes drops out, and the
  // dangling link matches *.txt by its own name.
  EXPECT_EQ(Names(txt.entries), expected_txt);

  // A wildcard that starts with a dot shows the hidden names.
  const DirListing hidden = ReadDirectory(tree.Root(), ".*", 100);
  // There is no entry for the directory itself, and .git sorts among the other directories.
  const std::vector<std::string> expected_hidden = {"../", ".git/", "Docs/", "link-to-src/", "src/", ".profile"};
  EXPECT_EQ(Names(hidden.entries), expected_hidden);
}

TEST_F(DirectoryScanTest, EntriesCarrySizeAndTimeAndTheRootHasNoParent) {
  // One file matches, so there are five entries: the parent, three directories and b.txt last.
  const DirListing all = ReadDirectory(tree.Root(), "b.txt", 100);
  ASSERT_EQ(all.entries.size(), 5u);
  const DirEntry& b = all.entries.back();
  EXPECT_EQ(b.name, "b.txt");
  EXPECT_EQ(b.system_name, "b.txt");
  EXPECT_FALSE(b.is_directory);
  EXPECT_EQ(b.size, 10);
  // The time is TempTree's default stamp.
  EXPECT_EQ(b.mtime, kSomeEvening);

  // A large limit lets the filesystem root be read in full; its first entry must not be a parent.
  const DirListing root = ReadDirectory("/", "*.*", 100000);
  ASSERT_TRUE(root.ok);
  ASSERT_FALSE(root.entries.empty());
  EXPECT_NE(root.entries.front().name, "..");
}

TEST_F(DirectoryScanTest, StopsAtTheLimitAndSaysSo) {
  const DirListing few = ReadDirectory(tree.Root(), "*.*", 3);
  EXPECT_TRUE(few.ok);
  EXPECT_TRUE(few.too_many);
  // The limit counts only real entries and the parent comes on top of it, so a limit of 3 gives 4.
  EXPECT_EQ(few.entries.size(), 4u);  // ".." and the three it had room for
}

TEST_F(DirectoryScanTest, MissingOrUnreadableDirectoriesAreReported) {
  EXPECT_FALSE(ReadDirectory(tree.Path("nothing"), "*.*", 100).ok);
  // A path to a plain file cannot be listed.
  EXPECT_FALSE(ReadDirectory(tree.Path("b.txt"), "*.*", 100).ok);
  EXPECT_FALSE(IsDirectory(tree.Path("b.txt")));
  // IsDirectory follows the link through to src.
  EXPECT_TRUE(IsDirectory(tree.Path("link-to-src")));
  if (geteuid() != 0) {  // root reads every directory
    // With mode 0, src is unreadable for an ordinary user; 0755 is put back afterwards.
    chmod(tree.Path("src").c_str(), 0);
    EXPECT_FALSE(IsReadableDirectory(tree.Path("src")));
    // An unreadable directory gives an empty list rather than an error.
    EXPECT_TRUE(ReadSubdirectories(tree.Path("src")).empty());
    chmod(tree.Path("src").c_str(), 0755);
  }
}

TEST_F(DirectoryScanTest, SubdirectoriesLeaveOutHiddenOnesAndTheParent) {
  // The hidden .git and the parent are left out, while the link to a directory is kept.
  EXPECT_EQ(Names(ReadSubdirectories(tree.Root())), (std::vector<std::string>{"Docs/", "link-to-src/", "src/"}));
}

TEST(FileInfoTest, LinesFollowTheFixedLayoutWithRussianMonths) {
  // Pins the local zone to UTC, so kSomeEvening always prints as 9:07pm.
  UtcZone utc;
  struct Case {
    DirEntry entry;
    const char* expected;
  };
  // Each line gives the name, then the size or the word for a directory, then the date and the
  // 12-hour time in fixed columns.
  const Case cases[] = {
      {{"notes.txt", "notes.txt", false, 1234, kSomeEvening}, " notes.txt    1234      Мар  5, 2024   9:07pm"},
      {{"docs", "docs", true, 0, kSomeEvening}, " docs         Каталог   Мар  5, 2024   9:07pm"},
      // Midnight and noon show as 12 on the 12-hour clock.
      {{"a", "a", false, 0, 1704067200}, " a            0         Янв  1, 2024  12:00am"},
      {{"b", "b", false, 5, 1735646400 + 59}, " b            5         Дек 31, 2024  12:00pm"},
      // A long name or size pushes the rest to the right.
      {{"a-very-long-name.text", "x", false, 1234567890123, 1700000000},
       " a-very-long-name.text 1234567890123 Ноя 14, 2023  10:13pm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // FileInfoLine returns code page 866 text, so it is converted before being compared with UTF-8
    // literals.
    EXPECT_EQ(Cp866ToUtf8(FileInfoLine(c.entry)), c.expected);
  }
  const char* months[] = {"Янв", "Фев", "Мар", "Апр", "Май", "Июн", "Июл", "Авг", "Сен", "Окт", "Ноя", "Дек"};
  // Month m, from 1 to 12, maps to months[m - 1].
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(Cp866ToUtf8(MonthAbbreviation(m)), months[m - 1]);
}

TEST(DirTreeTest, ShowsTheWayFromTheRootAndTheSubdirectories) {
  const std::vector<DirEntry> subdirs = {{"docs", "docs", true, 0, 0}, {"src", "src", true, 0, 0}};
  // The drive list comes first, then one node per component from / down, then the subdirectories,
  // each level indented two columns more.
  const DirTree tree = BuildDirTree("/home/user", subdirs);
  std::vector<std::string> texts;
  std::vector<std::string> paths;
  for (const DirTreeNode& n : tree.nodes) {
    texts.push_back(n.text);
    paths.push_back(n.path);
  }
  EXPECT_EQ(texts,
            (std::vector<std::string>{"Диски", "└─┬/", "  └─┬home", "    └─┬user", "      ├──docs", "      └──src"}));
  EXPECT_EQ(paths, (std::vector<std::string>{"/", "/", "/home", "/home/user", "/home/user/docs", "/home/user/src"}));
  // Node 3 is /home/user, the directory passed in.
  EXPECT_EQ(tree.current, 3);

  // With / and no subdirectories, the tree is just the drive list and the root, drawn as a leaf
  // and made current.
  const DirTree leaf = BuildDirTree("/", {});
  ASSERT_EQ(leaf.nodes.size(), 2u);
  EXPECT_EQ(leaf.nodes[1].text, "└──/");
  EXPECT_EQ(leaf.current, 1);
}

}  // namespace
}  // namespace vx::ui::dialogs_test

/*
 * Checks the pure path helpers with fixed strings and without touching the file system. It covers
 * wildcard matching, normalising paths and expanding them against a given base and home, splitting
 * a path into its directory and name, and converting names between the system's bytes and code
 * page 866 for display.
 */
#include "ui/dialogs/path_names.h"

#include <gtest/gtest.h>

#include "support/cp866_literal.h"

namespace vx::ui {
namespace {

using test::C;

TEST(PathNamesTest, WildcardsMatchTheWayTheDosDialogsDid) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  // * matches any run, the empty run included, and ? matches exactly one character. The pattern
  // must cover the whole name, case is ignored, and *.* also takes names without a dot.
  const Case cases[] = {
      {"notes.txt", "*.*", true},   {"README", "*.*", true},      {"README", "*", true},
      {"a.b.c", "*.c", true},       {"notes.txt", "*.TXT", true}, {"NOTES.TXT", "n*.t?t", true},
      {"notes.txt", "*.md", false}, {"notes", "notes.*", true},   {"notes.bak", "notes.*", true},
      {"notes", "*.txt", false},    {"ab", "a?", true},           {"a", "a?", false},
      {"abc", "a*c*", true},        {"xabc", "a*", false},        {"", "*", true},
      {"aaa", "*a*a*a*", true},     {"aab", "*a*a*a*", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " ~ " + c.pattern);
    EXPECT_EQ(MatchesWildcard(c.name, c.pattern), c.matches);
  }
  // Cyrillic letters match in either case too.
  EXPECT_TRUE(MatchesWildcard(C("Отчёт.ТХТ"), C("о*ЁТ.тхт")));
  EXPECT_TRUE(HasWildcards("a?b"));
  EXPECT_FALSE(HasWildcards("a.b"));
}

TEST(PathNamesTest, PathsAreNormalisedAndExpanded) {
  struct Case {
    const char* path;
    const char* expected;
  };
  // Normalising never climbs above /, and a relative path is taken from /, so a/b becomes /a/b.
  const Case normal[] = {
      {"/", "/"}, {"//a//b/", "/a/b"}, {"/a/./b/../c", "/a/c"}, {"/../..", "/"}, {"a/b", "/a/b"}, {"/a/b/..", "/a"},
  };
  for (const Case& c : normal) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(NormalizePath(c.path), c.expected);
  }
  const Case expanded[] = {
      {"x.txt", "/base/dir/x.txt"},  {"../x", "/base/x"},    {"/abs/y", "/abs/y"}, {"~", "/home/me"},
      {"~/n.txt", "/home/me/n.txt"}, {"~x", "/base/dir/~x"}, {".", "/base/dir"},
  };
  for (const Case& c : expanded) {
    SCOPED_TRACE(c.path);
    // The base is passed with a trailing slash, and ~ expands only when it stands alone or before
    // a slash, so ~x stays a name in the base.
    EXPECT_EQ(ExpandPath(c.path, "/base/dir/", "/home/me"), c.expected);
  }
  // DirectoryOf keeps the trailing slash, and NameOf gives an empty name for /.
  EXPECT_EQ(DirectoryOf("/a/b"), "/a/");
  EXPECT_EQ(DirectoryOf("/a"), "/");
  EXPECT_EQ(NameOf("/a/b"), "b");
  EXPECT_EQ(NameOf("/"), "");
  EXPECT_EQ(WithSlash("/a"), "/a/");
  EXPECT_EQ(WithSlash("/"), "/");
}

TEST(PathNamesTest, NamesWithoutACodePageFormAreShownWithTheReplacementMark) {
  EXPECT_EQ(ShownName("отчёт.txt"), C("отчёт.txt"));
  // A name with no code page 866 form is shown with ? in place of the missing character.
  EXPECT_EQ(ShownName("caf\xC3\xA9"), "caf?");  // é has no CP866 form
  EXPECT_EQ(ShownName("bad\xFF"), "bad?");
  EXPECT_EQ(Cp866ToSystem(C("отчёт.txt")), "отчёт.txt");
}

}  // namespace
}  // namespace vx::ui

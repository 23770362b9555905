#include <string>

#include <gtest/gtest.h>

#include "document/document.h"

namespace vx {
namespace {

TEST(Document, SelectionOperations) {
  Document doc("alpha beta\ngamma");
  doc.Select({6, 10});
  EXPECT_EQ(doc.SelectedText(), "beta");
  doc.SetCursor(17, true);  // extends (clamped to the end) from the anchor
  EXPECT_EQ(doc.CurrentSelection(), (Selection{6, 16}));
  EXPECT_EQ(doc.SelectedText(), "beta\ngamma");
  doc.Select({100, 2});
  EXPECT_EQ(doc.CurrentSelection(), (Selection{16, 2}));
  EXPECT_EQ(doc.CurrentSelection().begin(), 2u);

  doc.Select({6, 10});
  ASSERT_TRUE(doc.ReplaceSelection("BETA!"));
  EXPECT_EQ(doc.Buffer().Text(), "alpha BETA!\ngamma");
  EXPECT_EQ(doc.CurrentSelection(), Selection::At(11));  // cursor after the new text
  ASSERT_TRUE(doc.Erase(11, 0));                         // reversed range, clamped
  EXPECT_EQ(doc.Buffer().Text(), "\ngamma");
  EXPECT_EQ(doc.CurrentSelection(), Selection::At(0));
  ASSERT_TRUE(doc.Insert(99, "!"));
  EXPECT_EQ(doc.Buffer().Text(), "\ngamma!");
  EXPECT_EQ(doc.Text(1, 3), "ga");
  EXPECT_EQ(doc.Buffer().LineCount(), 2u);
}

// An offset from outside that falls inside a character (its bytes, or between
// a base and its marks) puts the cursor before that character.
TEST(Document, SelectionStandsBetweenCharacters) {
  Document doc("aж€e\u0301!");  // a 0, ж 1..2, € 3..5, e + mark 6..8, ! 9
  doc.SetCursor(2);
  EXPECT_EQ(doc.CurrentSelection(), Selection::At(1));
  doc.Select({5, 8});
  EXPECT_EQ(doc.CurrentSelection(), (Selection{3, 6}));
  doc.Select({6, 9});
  EXPECT_EQ(doc.SelectedText(), "e\u0301");
}

TEST(Document, EmptyEditsChangeNothing) {
  Document doc("abc");
  EXPECT_TRUE(doc.Erase(1, 1));
  EXPECT_TRUE(doc.Insert(1, ""));
  EXPECT_FALSE(doc.CanUndo());
  EXPECT_FALSE(doc.Modified());
}

}  // namespace
}  // namespace vx

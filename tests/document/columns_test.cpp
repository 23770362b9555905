#include <string>

#include <gtest/gtest.h>

#include "document/columns.h"

namespace vx {
namespace {

// Each row: a line, a byte offset, the column it starts at, and a column
// whose covering byte is that offset (inside a tab where there is one).
TEST(Columns, OffsetsAndColumnsMapBothWays) {
  struct Case {
    const char* line;
    std::size_t offset;
    std::size_t column;
    std::size_t column_inside;
  };
  const Case cases[] = {
      {"", 0, 0, 0},
      {"abc", 0, 0, 0},
      {"abc", 2, 2, 2},
      {"abc", 3, 3, 3},  // end of line
      {"\tx", 0, 0, 5},  // a column inside the leading tab maps to the tab
      {"\tx", 1, 8, 8},
      {"ab\tx", 2, 2, 7},  // tab from column 2 covers 2..7
      {"ab\tx", 3, 8, 8},
      {"1234567\tx", 8, 8, 8},     // tab at column 7 is one column wide
      {"12345678\tx", 9, 16, 16},  // tab at column 8 is a full eight
      {"\t\t", 1, 8, 15},
      {"\t\t", 2, 16, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.line << "\" offset " << c.offset);
    EXPECT_EQ(ColumnOf(c.line, c.offset), c.column);
    EXPECT_EQ(OffsetOfColumn(c.line, c.column), c.offset);
    EXPECT_EQ(OffsetOfColumn(c.line, c.column_inside), c.offset);
  }
}

// Wide characters take two columns (either maps to the character), combining
// marks none, an invalid byte one; a mark that begins the line takes one.
TEST(Columns, CharacterWidths) {
  struct Case {
    const char* line;
    std::size_t offset;
    std::size_t column;
    std::size_t column_inside;
  };
  const Case cases[] = {
      {"ёж", 2, 1, 1},
      {"ёж", 4, 2, 2},
      {"中文x", 3, 2, 3},  // the right half of 文 is 文
      {"中文x", 6, 4, 4},
      {"😀x", 4, 2, 2},
      {"😀x", 0, 0, 1},
      {"e\u0301x", 3, 1, 1},  // é as e and a mark: one column
      {"\u0301x", 2, 1, 1},
      {"a\xFF\xFE"
       "b",
       2, 2, 2},
      {"€\t中", 3, 1, 7},
      {"€\t中", 4, 8, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.line << "\" offset " << c.offset);
    EXPECT_EQ(ColumnOf(c.line, c.offset), c.column);
    EXPECT_EQ(OffsetOfColumn(c.line, c.column), c.offset);
    EXPECT_EQ(OffsetOfColumn(c.line, c.column_inside), c.offset);
  }
}

TEST(Columns, PastTheEndOfTheLine) {
  EXPECT_EQ(OffsetOfColumn("ab\t", 40), 3u);
  EXPECT_EQ(ColumnOf("ab", 5), 5u);       // offsets past the end count one column each
  EXPECT_EQ(ColumnOf("a\tb", 3, 4), 5u);  // another tab width
}

TEST(Columns, EveryOffsetRoundTrips) {
  const std::string line = "a\tbc\t\t defgh\tij\t";
  for (std::size_t offset = 0; offset <= line.size(); ++offset)
    EXPECT_EQ(OffsetOfColumn(line, ColumnOf(line, offset)), offset) << offset;
}

}  // namespace
}  // namespace vx

#include <string>

#include <gtest/gtest.h>

#include "document/motion.h"
#include "test_support.h"

namespace vx {
namespace {

using test::C;

// Positions are written as a '|' in the text: Mark("ab|c") is ("abc", 2).
struct Marked {
  std::string text;
  std::size_t pos;
};
Marked Mark(std::string_view with_bar) {
  const std::size_t bar = with_bar.find('|');
  std::string text(with_bar);
  text.erase(bar, 1);
  return {text, bar};
}

TEST(Motion, WordsLinesAndEnds) {
  enum Move { kNext, kPrev, kHome, kEnd };
  struct Case {
    Move move;
    const char* from;
    const char* to;
  };
  const Case cases[] = {
      {kNext, "|one two", "one |two"},
      {kNext, "o|ne  two", "one  |two"},
      {kNext, "one |two", "one two|"},
      {kNext, "one|,\n  two", "one,\n  |two"},  // separators and line ends are skipped
      {kNext, "a_1|+b", "a_1+|b"},              // underscore and digits are word chars
      {kNext, "|a_1+b", "a_1+|b"},
      {kNext, "x|", "x|"},
      {kPrev, "one two|", "one |two"},
      {kPrev, "one |two", "|one two"},
      {kPrev, "one tw|o", "one |two"},
      {kPrev, "one,\n  |two", "|one,\n  two"},
      {kPrev, "|x", "|x"},
      {kHome, "ab\ncd|e\nf", "ab\n|cde\nf"},
      {kHome, "|ab", "|ab"},
      {kEnd, "ab\nc|de\nf", "ab\ncde|\nf"},
      {kEnd, "ab\n|", "ab\n|"},
      {kEnd, "a|b", "ab|"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    const Marked from = Mark(c.from);
    const Marked to = Mark(c.to);
    const TextBuffer text(from.text);
    std::size_t got = 0;
    switch (c.move) {
      case kNext:
        got = NextWord(text, from.pos);
        break;
      case kPrev:
        got = PrevWord(text, from.pos);
        break;
      case kHome:
        got = LineStartOf(text, from.pos);
        break;
      case kEnd:
        got = LineEndOf(text, from.pos);
        break;
    }
    EXPECT_EQ(got, to.pos);
  }
}

TEST(Motion, CyrillicLettersAreWordCharacters) {
  // "слово, ещё" : ё is part of the word, the comma is not.
  const std::string s = C("слово, ещё слово");
  const TextBuffer text(s);
  EXPECT_EQ(NextWord(text, 0), C("слово, ").size());
  EXPECT_EQ(NextWord(text, C("слово, ").size()), C("слово, ещё ").size());
  EXPECT_EQ(PrevWord(text, s.size()), C("слово, ещё ").size());
  EXPECT_EQ(PrevWord(text, C("слово, ещё").size()), C("слово, ").size());
}

TEST(Motion, LineUpAndDownKeepTheDesiredColumn) {
  // Lines: "abcdefgh", "ab", "\tx", "abcdefghijk", "" (after the last LF).
  const TextBuffer text("abcdefgh\nab\n\tx\nabcdefghijk\n");
  const std::size_t line1 = text.LineStart(1);
  const std::size_t line2 = text.LineStart(2);
  const std::size_t line3 = text.LineStart(3);
  struct Case {
    std::size_t from;
    long lines;
    std::size_t column;
    std::size_t expected;
  };
  const Case cases[] = {
      {6, 1, 6, line1 + 2},                          // a short line: its end
      {line1 + 2, 1, 6, line2},                      // column 6 lies inside the tab
      {line2, 1, 6, line3 + 6},                      // the desired column comes back on a long line
      {line3 + 6, -3, 6, 6},    {line3, -10, 3, 3},  // stops at the first line
      {2, 10, 3, text.size()},                       // stops at the last (empty) line
      {line2, 1, 8, line3 + 8}, {line1, 0, 1, line1 + 1}, {0, 2, 8, line2 + 1},  // column 8 is the 'x' after the tab
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from << " by " << c.lines);
    EXPECT_EQ(MoveLines(text, c.from, c.lines, c.column), c.expected);
  }
  EXPECT_EQ(ColumnAt(text, line2 + 1), 8u);
  EXPECT_EQ(ColumnAt(text, line3 + 4), 4u);
}

}  // namespace
}  // namespace vx

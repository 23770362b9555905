#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/motion.h"
#include "test_support.h"

namespace vx {
namespace {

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

// Right and Left step over whole characters: multi-byte ones, a base with
// its combining marks, each invalid byte alone. Words hold Unicode letters.
TEST(Motion, CharactersAndWordsOverMixedText) {
  enum Move { kRight, kLeft, kNext, kPrev };
  struct Case {
    Move move;
    const char* from;
    const char* to;
  };
  const Case cases[] = {
      {kRight, "|ёж", "ё|ж"},
      {kRight, "a|€b", "a€|b"},
      {kRight, "|中文", "中|文"},
      {kRight, "|😀x", "😀|x"},
      {kRight, "|e\u0301\u0302x", "e\u0301\u0302|x"},  // the marks stay with their base
      {kRight, "\n|\u0301x", "\n\u0301|x"},            // a mark that starts a line stands alone
      {kRight, "|\xD0x", "\xD0|x"},                    // an invalid byte is one character
      {kRight, "|\xE2\x82\xACz", "\xE2\x82\xAC|z"},
      {kRight, "|\xE2\x82z", "\xE2|\x82z"},  // a cut sequence: each byte alone
      {kRight, "ab|", "ab|"},
      {kLeft, "ё|ж", "|ёж"},
      {kLeft, "a€|b", "a|€b"},
      {kLeft, "中文|", "中|文"},
      {kLeft, "x😀|", "x|😀"},
      {kLeft, "xe\u0301\u0302|", "x|e\u0301\u0302"},
      {kLeft, "\n\u0301|x", "\n|\u0301x"},
      {kLeft, "\u0301\u0301|x", "|\u0301\u0301x"},
      {kLeft, "é\xA9|x", "é|\xA9x"},  // a stray continuation byte after a valid sequence
      {kLeft, "\x80\x80\x80\x80|", "\x80\x80\x80|\x80"},
      {kLeft, "a\xF0\x9F\x98|", "a\xF0\x9F|\x98"},  // an emoji without its last byte
      {kLeft, "\xC3\xA9\xCC\x81|", "|\xC3\xA9\xCC\x81"},
      {kLeft, "|a", "|a"},
      {kNext, "|ёлка, ель", "ёлка, |ель"},
      {kNext, "|café naïve", "café |naïve"},
      {kNext, "|e\u0301t\u00E9 x", "e\u0301t\u00E9 |x"},
      {kNext, "|слово—слово", "слово—|слово"},  // a dash is no letter
      {kNext, "|ΑΒΓ δ", "ΑΒΓ |δ"},
      {kNext,
       "|a\xD0"
       "b c",
       "a\xD0|b c"},  // an invalid byte ends a word
      {kNext, "|one two", "one |two"},
      {kNext, "one|,\n  two", "one,\n  |two"},  // separators and line ends are skipped
      {kNext, "|a_1+b", "a_1+|b"},              // underscore and digits are word chars
      {kNext, "x|", "x|"},
      {kPrev, "ёлка, ель|", "ёлка, |ель"},
      {kPrev, "ёлка|, ель", "|ёлка, ель"},
      {kPrev, "e\u0301t|", "|e\u0301t"},
      {kPrev, "€ ё|", "€ |ё"},
      {kPrev, "one tw|o", "one |two"},
      {kPrev, "one,\n  |two", "|one,\n  two"},
      {kPrev, "|x", "|x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    const Marked from = Mark(c.from);
    const Marked to = Mark(c.to);
    const TextBuffer text(from.text);
    std::size_t got = 0;
    switch (c.move) {
      case kRight:
        got = NextChar(text, from.pos);
        break;
      case kLeft:
        got = PrevChar(text, from.pos);
        break;
      case kNext:
        got = NextWord(text, from.pos);
        break;
      case kPrev:
        got = PrevWord(text, from.pos);
        break;
    }
    EXPECT_EQ(got, to.pos);
  }
}

// Walking right then left over any bytes visits the same offsets.
TEST(Motion, RightAndLeftAgreeOnArbitraryBytes) {
  std::mt19937 random(3);
  const std::string pieces[] = {"a", "\n", "\t", "ё", "€", "中", "😀", "\xCC\x81", "\x80", "\xD0", "\xE2\x82", "\xF0"};
  for (int round = 0; round < 300; ++round) {
    std::string bytes;
    for (int i = 0; i < 12; ++i) bytes += pieces[random() % std::size(pieces)];
    const TextBuffer text(bytes);
    std::vector<std::size_t> right{0};
    while (right.back() < text.size()) right.push_back(NextChar(text, right.back()));
    std::vector<std::size_t> left{text.size()};
    while (left.back() > 0) left.push_back(PrevChar(text, left.back()));
    std::reverse(left.begin(), left.end());
    ASSERT_EQ(right, left) << testing::PrintToString(bytes);
  }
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

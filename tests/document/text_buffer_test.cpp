/*
 * Tests TextBuffer's line queries on small texts and the two pieces it returns on either side of
 * its gap. It also checks random inserts and erases against a string model after every step, and
 * ReplaceMany at several positions in one pass.
 */
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "document/text_buffer.h"
#include "test_support.h"

namespace vx {
namespace {

using test::CheckAgainstModel;

TEST(TextBuffer, LineQueriesOfSmallTexts) {
  struct Case {
    const char* text;
    std::size_t lines;
    std::size_t last_line_start;
  };
  // A text with n newlines has n+1 lines, and the last starts just after the last newline; e.g.
  // "a\nb\n" has 3 lines, the last empty at offset 4.
  const Case cases[] = {
      {"", 1, 0}, {"abc", 1, 0}, {"\n", 2, 1}, {"a\nb", 2, 2}, {"a\nb\n", 3, 4}, {"\n\n\n", 4, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TextBuffer buffer(c.text);
    EXPECT_EQ(CheckAgainstModel(buffer, c.text), "");
    EXPECT_EQ(buffer.LineCount(), c.lines);
    EXPECT_EQ(buffer.LineStart(c.lines - 1), c.last_line_start);
    // The last line has no newline after it, so it ends at the buffer's size.
    EXPECT_EQ(buffer.LineEnd(c.lines - 1), buffer.size());
  }
  TextBuffer buffer("ab\ncd\n");
  EXPECT_EQ(buffer.Line(0), "ab");
  EXPECT_EQ(buffer.Line(1), "cd");
  EXPECT_EQ(buffer.Line(2), "");
  EXPECT_EQ(buffer.LineEnd(0), 2u);
}

TEST(TextBuffer, PiecesSplitAtTheGapAndJoinToTheText) {
  TextBuffer buffer("0123456789");
  buffer.Insert(5, "ab");  // the gap now follows "01234ab"
  // The range 2..10 runs across the gap, so both views are non-empty and join in order.
  auto [first, second] = buffer.Pieces(2, 10);
  EXPECT_EQ(std::string(first) + std::string(second), "234ab567");
  EXPECT_FALSE(second.empty());
  // A range wholly after the gap comes back as one piece, with an empty second.
  auto [only, none] = buffer.Pieces(8, 12);
  EXPECT_EQ(only, "6789");
  EXPECT_TRUE(none.empty());
}

// Random insertions and deletions anywhere, including multi-line pastes and
// deletions that join lines, keep the line index equal to a fresh count.
TEST(TextBuffer, LineIndexStaysConsistentUnderRandomEdits) {
  std::mt19937 random(20240611);
  const std::string alphabet = "ab\n\n\ncd";
  for (int round = 0; round < 20; ++round) {
    std::string model;
    TextBuffer buffer;
    for (int step = 0; step < 300; ++step) {
      const std::size_t pos = random() % (model.size() + 1);
      // Inserts two times in three, and always on an empty model so that Erase always gets a
      // non-empty text.
      if (random() % 3 != 0 || model.empty()) {
        std::string bytes;
        // Mostly 1 to 5 bytes, but one time in eight up to 200, to get long multi-line pastes.
        const std::size_t length = 1 + random() % (random() % 8 == 0 ? 200 : 5);
        for (std::size_t i = 0; i < length; ++i) bytes += alphabet[random() % alphabet.size()];
        buffer.Insert(pos, bytes);
        model.insert(pos, bytes);
      } else {
        const std::size_t to = pos + random() % (model.size() - pos + 1);
        buffer.Erase(pos, to);
        model.erase(pos, to - pos);
      }
      const std::string problem = CheckAgainstModel(buffer, model);
      ASSERT_EQ(problem, "") << "round " << round << " step " << step;
    }
  }
}

TEST(TextBuffer, ReplaceManyShrinksAndGrowsInOnePass) {
  struct Case {
    const char* text;
    std::vector<std::size_t> positions;
    std::size_t old_length;
    const char* piece;
    const char* expected;
  };
  const Case cases[] = {
      {"a--b--c", {1, 4}, 2, "+", "a+b+c"},
      {"a--b--c", {1, 4}, 2, "\n\n\n", "a\n\n\nb\n\n\nc"},
      {"--", {0}, 2, "", ""},
      {"x\ny\nz", {1, 3}, 1, "", "xyz"},
      {"ab", {0, 1}, 1, "12", "1212"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    TextBuffer buffer(c.text);
    // Inserting "#" at 0 and erasing it again leaves the text unchanged before ReplaceMany runs.
    buffer.Insert(1, "");  // nothing, but exercise a buffer whose gap is in the middle
    buffer.Insert(0, "#");
    buffer.Erase(0, 1);
    const std::string piece = c.piece;
    // Every position gets the same piece, so the callback ignores its index; e.g. positions {1,4}
    // with old length 2 turn "a--b--c" into "a+b+c".
    buffer.ReplaceMany(c.positions, c.old_length, piece.size(), [&](std::size_t) { return piece.data(); });
    EXPECT_EQ(CheckAgainstModel(buffer, c.expected), "");
  }
}

}  // namespace
}  // namespace vx

/*
 * Tests static-text wrapping, then the drawing of static text and labels and how labels move focus
 * in a dialog. Wrapped calls WrapStaticText and turns each line's indent and characters into one
 * string. The dialog tests build controls, Show them, send clicks, keys and typed text through
 * Run, and then check screen rows, colour runs and which view is current.
 */
#include <gtest/gtest.h>

#include "harness.h"
#include "ui/controls/cluster.h"
#include "ui/controls/input_line.h"
#include "ui/controls/label.h"
#include "ui/controls/static_text.h"

namespace vx::ui::controls_test {
namespace {

using Lines = std::vector<std::string>;

// The default of 10 rows is more than any table case needs, so only the explicit call with 2 rows
// tests the limit.
Lines Wrapped(std::string_view text, int width, int rows = 10) {
  Lines out;
  for (const WrappedLine& l : WrapStaticText(text, width, rows))
    out.push_back(std::string(static_cast<std::size_t>(l.indent), ' ') + std::string(l.chars));
  return out;
}

TEST(WrapStaticText, BreaksAtBlanksLinesAndCentringMarks) {
  struct Case {
    const char* name;
    std::string text;
    int width;
    Lines lines;
  };
  // After the centring mark, abc in 9 cells gets (9-3)/2 = 3 blanks, and aa and bb in 4 cells get
  // 1 each. cc after the CR LF is flush left. Widths count cells, so 中 in 6 cells gets (6-2)/2 =
  // 2.
  const Case cases[] = {
      {"fits", "abc def", 10, {"abc def"}},
      {"wraps at the last blank", "abc def ghi", 8, {"abc def", "ghi"}},
      {"blank right at the edge", "abcd efgh", 4, {"abcd", "efgh"}},
      {"long word is split", "abcdefghij", 4, {"abcd", "efgh", "ij"}},
      {"CR LF breaks", "one\r\ntwo", 10, {"one", "two"}},
      {"CR alone and LF alone break", "a\rb\nc", 10, {"a", "b", "c"}},
      {"empty line between", "a\r\n\r\nb", 10, {"a", "", "b"}},
      {"leading blanks of a line stay", "  x", 10, {"  x"}},
      {"centred line",
       "\x03"
       "abc",
       9,
       {"   abc"}},
      {"centring lasts to the line break",
       "\x03"
       "aa bb\r\ncc",
       4,
       {" aa", " bb", "cc"}},
      {"each line its own mark",
       "\x03"
       "ab\r\n\x03"
       "abcd",
       6,
       {"  ab", " abcd"}},
      // The text is UTF-8 and the width counts cells.
      {"Cyrillic counts one column a letter", "ёлка ёлка", 4, {"ёлка", "ёлка"}},
      {"a wide character takes two columns", "中文字 中", 5, {"中文", "字 中"}},
      {"a wide character never straddles the edge", "a中文", 4, {"a中", "文"}},
      {"a mark stays with its letter", "e\u0301e\u0301e", 2, {"e\u0301e\u0301", "e"}},
      {"centred by cells",
       "\x03"
       "中",
       6,
       {"  中"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Wrapped(c.text, c.width), c.lines);
  }
  // Width 1 puts each letter on its own line, but only 2 rows are asked for, so c and d are
  // dropped.
  EXPECT_EQ(Wrapped("a b c d", 1, 2), (Lines{"a", "b"})) << "no more lines than rows";
}

// The greeting text: three centred lines.
TEST_F(ControlsTest, StaticTextDrawsCentredLinesInItsColour) {
  auto d = std::make_unique<TDialog>(TRect(0, 0, 36, 12), "");
  d->Insert(std::make_unique<TStaticText>(
      TRect(4, 2, 32, 7), C("\x03Добро пожаловать\r\n\x03в varnelix\r\n\x03(блокнот с набором утилит)")));
  Show(std::move(d));
  const Lines expected = {
      "      Добро пожаловать      ", "         в varnelix         ", " (блокнот с набором утилит) ",
      "                            ", "                            ",
  };
  EXPECT_EQ(Rows(4, 3, 32, 8), expected);
  // All 28 cells of the first text row, blanks included, use colour 6.
  EXPECT_EQ(Entries(3, 4, 32), "6x28");
}

class LabelTest : public ControlsTest {
 public:
  void SetUp() override {
    ControlsTest::SetUp();
    auto d = std::make_unique<TDialog>(TRect(0, 0, 40, 8), "");
    // first is the first selectable view inserted, so it starts as the current view. Each label
    // links the input line below it.
    first = d->Insert(std::make_unique<TInputLine>(TRect(3, 2, 20, 3), 10));
    d->Insert(std::make_unique<TLabel>(TRect(2, 1, 10, 2), C("~Т~екст"), first));
    second = d->Insert(std::make_unique<TInputLine>(TRect(3, 4, 20, 5), 10));
    second_label = d->Insert(std::make_unique<TLabel>(TRect(2, 3, 12, 4), C("~Н~овый"), second));
    boxes = d->Insert(std::make_unique<TCheckBoxes>(TRect(22, 2, 38, 3), Lines{"~X~"}));
    // A label with no linked view.
    d->Insert(std::make_unique<TLabel>(TRect(25, 4, 35, 5), C(" ~с~б "), nullptr));
    dialog = Show(std::move(d));
  }
  TDialog* dialog = nullptr;
  TInputLine* first = nullptr;
  TInputLine* second = nullptr;
  TLabel* second_label = nullptr;
  TCheckBoxes* boxes = nullptr;
};

TEST_F(LabelTest, ClickAndHotKeyFocusTheLinkAndTheLabelLightsUp) {
  // Screen row 4 is the second label: a leading blank, the hot letter in colour 9, then the rest.
  // Lighting the label changes only the plain cells, from 7 to 8.
  EXPECT_EQ(Entries(4, 2, 12), "7x1 9x1 7x8") << "unlit label";
  // Clicking a label focuses its linked view, here second.
  Click(5, 4);
  Run();
  EXPECT_EQ(dialog->Current(), second);
  EXPECT_TRUE(second_label->Lit());
  EXPECT_EQ(Entries(4, 2, 12), "8x1 9x1 8x8") << "lit label";
  Key(kbAltN);  // Т is on the N key
  Run();
  EXPECT_EQ(dialog->Current(), first);
  EXPECT_FALSE(second_label->Lit());
  Key(kbAltY);  // Н is on the Y key
  Run();
  EXPECT_EQ(dialog->Current(), second);
}

TEST_F(LabelTest, PlainHotLetterReachesTheLabelOnlyWhenTheFocusedViewLeavesIt) {
  // The focused input line takes a plain letter itself, even when that letter is a label's hot
  // letter.
  Type("н");  // typed into the input line
  Run();
  EXPECT_EQ(first->Text(), C("н"));
  EXPECT_EQ(dialog->Current(), first);
  // With the check boxes focused, a letter they leave unused goes on to the labels.
  boxes->Focus();
  Type("y");  // the key of н in the other layout: not the letter shown
  Run();
  EXPECT_EQ(dialog->Current(), boxes);
  Type("Н");  // the shown letter, in either case
  Run();
  EXPECT_EQ(dialog->Current(), second);
}

TEST_F(LabelTest, ALabelWithoutLinkOnlyShowsItsHighlight) {
  // The unlinked label at screen row 5: its hot letter is the colour-9 cell between two plain runs
  // of 2.
  EXPECT_EQ(Row(5, 25, 32), "  сб   ");
  EXPECT_EQ(Entries(5, 25, 30), "7x2 9x1 7x2");
  // The label has no view to focus, so neither the click nor its hot key changes the current view
  // from first.
  Click(27, 5);
  Key(kbAltC);  // the key of с
  Run();
  EXPECT_EQ(dialog->Current(), first);
}

}  // namespace
}  // namespace vx::ui::controls_test

// The mouse in the editor: click, drag with scrolling at the edges,
// double-click on a word, the wheel.

#include <gtest/gtest.h>

#include <string>

#include "harness.h"

namespace vx::ui::editor_test {
namespace {

// The editor of the 40 x 12 window at the desktop's corner starts at screen
// column 1, row 2, and shows 38 columns and 10 lines.
constexpr int kX = 1;
constexpr int kY = 2;

std::string Numbered(int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += "line " + std::to_string(i) + "\n";
  return s;
}

class MouseTest : public EditorTest {};

TEST_F(MouseTest, ClickPlacesTheCursor) {
  struct Case {
    const char* name;
    int col, row;  // in the editor
    const char* after;
  };
  const std::vector<Case> cases = {
      {"inside a line", 2, 1, "one\ntw|o\n\tthree"},
      {"past a line's end", 30, 0, "one|\ntwo\n\tthree"},
      {"below the text", 10, 8, "one\ntwo\n\tth|ree"},
      {"inside a tab", 5, 2, "one\ntwo\n|\tthree"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open("|one\ntwo\n\tthree");
    Click(kX + c.col, kY + c.row);
    Run();
    EXPECT_EQ(FormatMarked(*Editor()), c.after);
    TView::Destroy(window_);
    Run();
  }
}

// Either half of a wide character is that character; a double-click selects
// a word of Unicode letters.
TEST_F(MouseTest, ClicksMapCellsToCharacters) {
  Open("|中文x ёлка, e\u0301t");
  for (const int col : {2, 3}) {
    Click(kX + col, kY);
    Run();
    EXPECT_EQ(FormatMarked(*Editor()), "中|文x ёлка, e\u0301t") << col;
  }
  Click(kX + 4, kY);
  Run();
  EXPECT_EQ(FormatMarked(*Editor()), "中文|x ёлка, e\u0301t");
  Click(kX + 13, kY);  // the t after é, which is e and a mark: one column
  Run();
  EXPECT_EQ(FormatMarked(*Editor()), "中文x ёлка, e\u0301|t");
  DoubleClick(kX + 7, kY);
  Run();
  EXPECT_EQ(FormatMarked(*Editor()), "中文x ^ёлка|, e\u0301t");
}

TEST_F(MouseTest, DragSelects) {
  Open("|abcdef\nghijkl");
  Press(kX + 1, kY);
  Drag(kX + 3, kY);
  Drag(kX + 4, kY + 1);
  Release(kX + 4, kY + 1);
  Run();
  EXPECT_EQ(FormatMarked(*Editor()), "a^bcdef\nghij|kl");
  // A drag back over the start selects the other way.
  Press(kX + 3, kY + 1);
  Drag(kX, kY);
  Release(kX, kY);
  Run();
  EXPECT_EQ(FormatMarked(*Editor()), "|abcdef\nghi^jkl");
}

TEST_F(MouseTest, DragBelowTheViewScrollsWhileTheButtonIsHeld) {
  Open("|" + Numbered(40));
  int idles = 0;
  app->on_idle = [&] {
    // The button stays down for a while below the editor, then is released.
    if (++idles == 6) Release(kX, kY + 12);
  };
  Press(kX, kY);
  Drag(kX, kY + 12);
  Run();
  EXPECT_EQ(Editor()->Delta().y, 6);
  const TPoint at = Editor()->CursorLocation();
  EXPECT_EQ(at.y, Editor()->Delta().y + 9);  // the bottom line of the view
  EXPECT_EQ(Editor()->Doc().CurrentSelection().anchor, 0u);
  // And above it scrolls back up.
  idles = 0;
  app->on_idle = [&] {
    if (++idles == 40) Release(kX, 0);
  };
  Press(kX, kY + 5);
  Drag(kX, 0);
  Run();
  EXPECT_EQ(Editor()->Delta().y, 0);
  EXPECT_EQ(Editor()->CursorLocation().y, 0);
}

TEST_F(MouseTest, DoubleClickSelectsAWord) {
  Open("|alpha beta, gamma");
  Click(kX + 8, kY);
  Click(kX + 8, kY);
  Run();
  EXPECT_EQ(FormatMarked(*Editor()), "alpha ^beta|, gamma");
  // On the blank between words: nothing selected.
  Click(kX + 5, kY + 3);
  Run();
  Click(kX + 11, kY);
  Click(kX + 11, kY);
  Run();
  EXPECT_EQ(FormatMarked(*Editor()), "alpha beta,| gamma");
}

TEST_F(MouseTest, WheelScrollsTheViewOnly) {
  Open("|" + Numbered(40));
  Wheel(kX + 5, kY + 5, 1);
  Run();
  EXPECT_EQ(Editor()->Delta().y, 3);
  EXPECT_EQ(Row(kY, kX, kX + 6), "line 3");
  EXPECT_EQ(Editor()->CursorOffset(), 0u);
  Wheel(kX + 5, kY + 5, -1);
  Wheel(kX + 5, kY + 5, -1);
  Run();
  EXPECT_EQ(Editor()->Delta().y, 0);
  for (int i = 0; i < 20; ++i) Wheel(kX + 5, kY + 5, 1);
  Run();
  EXPECT_EQ(Editor()->Delta().y, 31);  // 41 lines, 10 shown
}

TEST_F(MouseTest, ClickInAnotherWindowSelectsItAndPlacesTheCursor) {
  TEditWindow* first = Open("|first");
  TEditWindow* second = Open("|second", TRect(30, 5, 70, 17));
  EXPECT_TRUE(second->editor->GetState(sfFocused));
  Click(kX + 3, kY);
  Run();
  EXPECT_TRUE(first->editor->GetState(sfFocused));
  EXPECT_EQ(FormatMarked(*first->editor), "fir|st");
}

TEST_F(MouseTest, ShiftClickExtendsTheSelection) {
  Open("|abcdef\nghijkl");
  Click(kX + 2, kY);
  for (const auto kind : {TerminalEvent::Kind::kMouseDown, TerminalEvent::Kind::kMouseUp}) {
    TerminalEvent e;
    e.kind = kind;
    e.x = kX + 3;
    e.y = kY + 1;
    e.buttons = kMouseLeft;
    e.shift = kShiftLeft;
    term->PushEvent(e);
  }
  Run();
  EXPECT_EQ(FormatMarked(*Editor()), "ab^cdef\nghi|jkl");
}

}  // namespace
}  // namespace vx::ui::editor_test

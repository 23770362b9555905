/*
 * Exercises LineEditor on its own, with no view. Text is capped at a maximum length. Shift moves
 * set a selection from an anchor. Typing in insert or overwrite mode replaces any selection first,
 * and the first visible position scrolls against a window width given on each call.
 */
#include "ui/controls/line_editor.h"

#include <gtest/gtest.h>

namespace vx::ui {
namespace {

// Made leaves the cursor at the end of the text with nothing selected, as SetText does.
LineEditor Made(std::string_view text, int max_length = 20) {
  LineEditor e(max_length);
  e.SetText(text);
  return e;
}

TEST(LineEditor, TypingInsertsUpToTheMaximumLength) {
  LineEditor e(4);
  for (char c : std::string("abcdef")) e.TypeChar(c);
  EXPECT_EQ(e.Text(), "abcd");
  EXPECT_EQ(e.CurPos(), 4);
  // The second argument is false, so the move drops any selection. The full line then refuses the
  // insertion and TypeChar returns false.
  e.MoveTo(1, false);
  EXPECT_FALSE(e.TypeChar('x'));
  EXPECT_EQ(e.Text(), "abcd");
}

TEST(LineEditor, OverwriteReplacesAndAppendsAtTheEnd) {
  LineEditor e = Made("abc", 4);
  e.ToggleInsert();
  e.MoveTo(1, false);
  // Overwrite replaces "b" and "c". "Z" finds nothing under the cursor and appends, filling the
  // line to 4.
  e.TypeChar('X');
  e.TypeChar('Y');
  e.TypeChar('Z');
  EXPECT_EQ(e.Text(), "aXYZ");
  EXPECT_FALSE(e.TypeChar('!'));  // full, and nothing under the cursor
}

TEST(LineEditor, SelectionIsReplacedByTypingAndRemovedByDeleteKeys) {
  LineEditor e = Made("hello world");
  e.SelectAll(true);
  EXPECT_EQ(e.SelStart(), 0);
  EXPECT_EQ(e.SelEnd(), 11);
  e.TypeChar('x');
  EXPECT_EQ(e.Text(), "x");

  e = Made("hello world");
  e.Select(0, 6);
  EXPECT_TRUE(e.Backspace());
  EXPECT_EQ(e.Text(), "world");
  // Arguments given high to low still remove 2..5 ("rld") and leave the cursor at 2.
  e.Select(5, 2);
  EXPECT_TRUE(e.DeleteForward());
  EXPECT_EQ(e.Text(), "wo");
  EXPECT_EQ(e.CurPos(), 2);
}

TEST(LineEditor, SelectionFullReplacedEvenWhenTheLineIsFull) {
  LineEditor e = Made("abcd", 4);
  e.SelectAll(true);
  // The selection is deleted before the character goes in, so a full line still takes it.
  EXPECT_TRUE(e.TypeChar('z'));
  EXPECT_EQ(e.Text(), "z");
}

TEST(LineEditor, ShiftMovesGrowAndShrinkTheSelectionFromItsAnchor) {
  LineEditor e = Made("abcdef");
  e.MoveTo(3, false);
  e.MoveTo(4, true);
  e.MoveTo(5, true);
  EXPECT_EQ(e.SelStart(), 3);
  EXPECT_EQ(e.SelEnd(), 5);
  // The anchor stays at 3 while the moving end crosses it.
  e.MoveTo(1, true);  // past the anchor: the selection flips to the left
  EXPECT_EQ(e.SelStart(), 1);
  EXPECT_EQ(e.SelEnd(), 3);
  e.MoveTo(2, false);
  EXPECT_FALSE(e.HasSelection());
}

TEST(LineEditor, BackspaceAndDeleteAtTheEdgesChangeNothing) {
  LineEditor e = Made("ab");
  e.MoveTo(0, false);
  EXPECT_FALSE(e.Backspace());
  e.MoveTo(2, false);
  EXPECT_FALSE(e.DeleteForward());
  EXPECT_TRUE(e.Backspace());
  EXPECT_EQ(e.Text(), "a");
  // DeleteAll returns true only when there was text to remove.
  EXPECT_TRUE(e.DeleteAll());
  EXPECT_EQ(e.Text(), "");
  EXPECT_FALSE(e.DeleteAll());
}

TEST(LineEditor, SetTextCutsToTheMaximumAndMovesTheCursorToTheEnd) {
  LineEditor e(3);
  e.SetText("abcdef");
  EXPECT_EQ(e.Text(), "abc");
  EXPECT_EQ(e.CurPos(), 3);
  EXPECT_FALSE(e.HasSelection());
}

TEST(LineEditor, ScrollingKeepsTheCursorVisibleWithoutBlankRoomAtTheRight) {
  struct Case {
    int text_length;
    int cursor;
    int first_before;
    int first_after;
  };
  // Five visible columns; the cursor may stand on the column after them.
  const Case cases[] = {
      {3, 3, 0, 0},    // short text never scrolls
      {10, 10, 0, 5},  // at the end: the last five characters show
      {10, 0, 5, 0},   // at the start
      {10, 7, 0, 2},   // just beyond the window
      {10, 6, 3, 3},   // already visible: no jump
      {10, 4, 5, 4},   // left of the window: the cursor becomes the first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text_length << " chars, cursor " << c.cursor);
    LineEditor e = Made(std::string(static_cast<std::size_t>(c.text_length), 'x'));
    e.MoveTo(0, false);
    // Sets the starting scroll position before the cursor moves, with the cursor at 0.
    e.ScrollBy(c.first_before, 5);
    e.MoveTo(c.cursor, false);
    e.ScrollToCursor(5);
    EXPECT_EQ(e.FirstPos(), c.first_after);
  }
}

// Direction -1 asks about text hidden on the left, 1 about text hidden on the right. At the end of
// ten characters first is 5, so only the left hides text.
TEST(LineEditor, CanScrollTellsWhetherTextIsHiddenOnEitherSide) {
  LineEditor e = Made("0123456789");
  e.ScrollToCursor(5);
  EXPECT_TRUE(e.CanScroll(-1, 5));
  EXPECT_FALSE(e.CanScroll(1, 5));
  e.MoveTo(0, false);
  e.ScrollToCursor(5);
  EXPECT_FALSE(e.CanScroll(-1, 5));
  EXPECT_TRUE(e.CanScroll(1, 5));
}

}  // namespace
}  // namespace vx::ui

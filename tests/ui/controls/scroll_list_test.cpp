/*
 * Checks the scroll bar and the list viewer. It covers how a bar maps its value to a thumb cell,
 * and how bars draw and answer keys and the mouse inside a shown dialog. It also checks where
 * standard bars sit on a window frame, and how a list's focus, top item and bar keep in step. Each
 * fixture builds a dialog, inserts the controls plus a zero-size ChangeCounter, and passes the
 * dialog to Show. Tests then feed input through the harness, call Run to process it, and compare
 * screen rows, colour runs and control state.
 */
#include <gtest/gtest.h>

#include "harness.h"
#include "ui/controls/list_viewer.h"
#include "ui/controls/scroll_bar.h"
#include "ui/core/commands.h"
#include "ui/core/window.h"

namespace vx::ui::controls_test {
namespace {

using Lines = std::vector<std::string>;

// Counts the cmScrollBarChanged broadcasts its owner receives.
class ChangeCounter : public TView {
 public:
  // Adding evBroadcast to event_mask lets this zero-size view receive the broadcasts that the bars
  // and the list send to their owner.
  ChangeCounter() : TView(TRect(0, 0, 0, 0)) { event_mask |= evBroadcast; }
  void HandleEvent(TEvent& e) override {
    if (e.what == evBroadcast && e.message.command == cmScrollBarChanged) ++changes;
    // Selections are counted apart from bar changes, so list tests can tell a plain focus move
    // from a double click or Space.
    if (e.what == evBroadcast && e.message.command == cmListItemSelected) ++selections;
  }
  int changes = 0;
  int selections = 0;
};

TEST(ScrollBarGeometry, ThumbPositionAndValueAgree) {
  TScrollBar bar(TRect(0, 0, 12, 1));  // horizontal, the thumb on cells 1..10
  // Value 1 in the range 1..20, on a bar with ten thumb cells.
  bar.SetParams(1, 1, 20, 20, 1);
  struct Case {
    int value;
    int pos;
  };
  // Twenty values share ten cells, so neighbours can split: 10 still shows on cell 5 while 11
  // moves to cell 6, and 3 already reaches cell 2.
  for (const Case c : {Case{1, 1}, Case{20, 10}, Case{10, 5}, Case{11, 6}, Case{3, 2}}) {
    SCOPED_TRACE(c.value);
    bar.SetValue(c.value);
    EXPECT_EQ(bar.ThumbPos(), c.pos);
  }
  EXPECT_EQ(bar.ValueAtPos(1), 1);
  EXPECT_EQ(bar.ValueAtPos(10), 20);
  // For each cell, setting the value that cell stands for must put the thumb back on that cell, so
  // a drop never makes the thumb jump.
  for (int pos = 1; pos <= 10; ++pos) {
    bar.SetValue(bar.ValueAtPos(pos));
    EXPECT_EQ(bar.ThumbPos(), pos) << "a dragged thumb stays where it was dropped";
  }
  EXPECT_EQ(bar.ValueAtPos(0), 1) << "before the range";
  EXPECT_EQ(bar.ValueAtPos(42), 20) << "past the range";
  // Value 99 with min 5 and max 3: max is lifted to 5 and the value is held to 5.
  bar.SetParams(99, 5, 3, 1, 1);
  EXPECT_EQ(bar.Max(), 5) << "max is raised to min";
  EXPECT_EQ(bar.Value(), 5);
}

// A selectable horizontal bar like the mouse dialog's (range 1..20, page 20)
// at screen (3, 5)..(31, 5), and a vertical one at screen column 35.
class ScrollBarTest : public ControlsTest {
 public:
  // across is inserted first and made selectable, so it becomes the dialog's current view and gets
  // the keys; down stays unselectable.
  void SetUp() override {
    ControlsTest::SetUp();
    auto d = std::make_unique<TDialog>(TRect(0, 0, 40, 12), "");
    auto bar = std::make_unique<TScrollBar>(TRect(3, 4, 31, 5));
    bar->options |= ofSelectable;
    across = d->Insert(std::move(bar));
    across->SetParams(8, 1, 20, 20, 1);
    down = d->Insert(std::make_unique<TScrollBar>(TRect(35, 1, 36, 8)));
    // Value 0 in 0..10 puts its thumb on the first cell below the up arrow.
    down->SetParams(0, 0, 10, 3, 1);
    counter = d->Insert(std::make_unique<ChangeCounter>());
    dialog = Show(std::move(d));
  }
  TDialog* dialog = nullptr;
  TScrollBar* across = nullptr;
  TScrollBar* down = nullptr;
  ChangeCounter* counter = nullptr;
};

TEST_F(ScrollBarTest, DrawsArrowsPageAreaAndThumb) {
  EXPECT_EQ(Row(5, 3, 31), "◄▒▒▒▒▒▒▒▒▒■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒►");
  // Colour runs of the 28 cells: 5 for each arrow and the thumb, 4 for the page area, with
  // 1+9+1+16+1 = 28.
  EXPECT_EQ(Entries(5, 3, 31), "5x1 4x9 5x1 4x16 5x1");
  const Lines column = {"▲", "■", "▒", "▒", "▒", "▒", "▼"};
  EXPECT_EQ(Rows(35, 2, 36, 9), column);
}

TEST_F(ScrollBarTest, KeysOfAFocusedHorizontalBar) {
  struct Case {
    std::uint16_t key;
    int value;
  };
  // Starting from 8: the arrows step by 1, End and Home jump to 20 and 1, and the Ctrl arrows move
  // a page of 20, clamped to the range.
  const Case cases[] = {{kbRight, 9}, {kbLeft, 8}, {kbEnd, 20}, {kbCtrlLeft, 1}, {kbCtrlRight, 20}, {kbHome, 1}};
  for (const Case& c : cases) {
    Key(c.key);
    Run();
    EXPECT_EQ(across->Value(), c.value);
  }
  EXPECT_EQ(counter->changes, 6);
  Key(kbHome);
  Run();
  EXPECT_EQ(counter->changes, 6) << "no broadcast without a change";
}

TEST_F(ScrollBarTest, MouseOnArrowsPagesAndThumb) {
  Click(30, 5);  // right arrow
  Run();
  EXPECT_EQ(across->Value(), 9);
  // From 9, a page of 20 overshoots and is clamped to 20; the click at column 4 then pages back
  // down to 1.
  Click(25, 5);  // page area right of the thumb
  Run();
  EXPECT_EQ(across->Value(), 20);
  Click(4, 5);  // page area left of the thumb
  Run();
  EXPECT_EQ(across->Value(), 1);
  // At value 1 the thumb is on column 4, just after the left arrow at 3. Dropping it at column 17
  // is bar cell 14, so the value must be what ValueAtPos gives for 14.
  Press(4, 5);  // the thumb at its first cell, dragged to the middle
  Drag(17, 5);
  Release(17, 5);
  Run();
  EXPECT_EQ(across->Value(), across->ValueAtPos(14));
  EXPECT_EQ(Row(5, 17, 18), "■");
  // The vertical bar covers screen rows 2..8, so row 8 is its down arrow; one step takes 0 to 1.
  Click(35, 8);  // the vertical bar's down arrow
  Run();
  EXPECT_EQ(down->Value(), 1);
}

TEST_F(ScrollBarTest, StandardScrollBarsSitOnTheWindowFrame) {
  TWindow w(TRect(0, 0, 20, 10), "w", wnNoNumber);
  TScrollBar* v = StandardScrollBar(w, sbVertical | sbHandleKeyboard);
  TScrollBar* h = StandardScrollBar(w, sbHorizontal);
  // On a 20x10 window the vertical bar takes the right frame column between the corners, and the
  // horizontal bar the bottom row from column 2 to 18.
  EXPECT_EQ(v->GetBounds(), TRect(19, 1, 20, 9));
  EXPECT_EQ(h->GetBounds(), TRect(2, 9, 18, 10));
  // sbHandleKeyboard is what turns on ofPostProcess; the horizontal bar was made without it.
  EXPECT_TRUE(v->options & ofPostProcess);
  EXPECT_FALSE(h->options & ofPostProcess);
}

class Names : public TListViewer {
 public:
  Names(const TRect& r, TScrollBar* v, int count) : TListViewer(r, 1, nullptr, v) { SetRange(count); }
  // Items are named by index, so each screen row shows which item it holds.
  std::string GetText(int item) const override { return "item " + std::to_string(item); }
};

// A list of 20 items, 4 rows visible at screen (3, 3)..(13, 6), with a
// vertical bar at column 13.
class ListViewerTest : public ControlsTest {
 public:
  void SetUp() override {
    ControlsTest::SetUp();
    auto d = std::make_unique<TDialog>(TRect(0, 0, 30, 10), "");
    bar = d->Insert(std::make_unique<TScrollBar>(TRect(13, 2, 14, 6)));
    // The bar is handed to the list, and the tests below expect the bar's value to follow the
    // list's focus.
    list = d->Insert(std::make_unique<Names>(TRect(3, 2, 13, 6), bar, 20));
    counter = d->Insert(std::make_unique<ChangeCounter>());
    dialog = Show(std::move(d));
  }
  TDialog* dialog = nullptr;
  TScrollBar* bar = nullptr;
  Names* list = nullptr;
  ChangeCounter* counter = nullptr;
};

TEST_F(ListViewerTest, DrawsTheItemsWithTheFocusedOneLit) {
  const Lines expected = {" item 0   ▲", " item 1   ■", " item 2   ▒", " item 3   ▼"};
  EXPECT_EQ(Rows(3, 3, 14, 7), expected);
  // The focused item 0 is drawn in colour 27 and the other rows in 26.
  EXPECT_EQ(Entries(3, 3, 13), "27x10");
  EXPECT_EQ(Entries(4, 3, 13), "26x10");
}

TEST_F(ListViewerTest, KeysMoveTheFocusAndScroll) {
  struct Case {
    std::uint16_t key;
    int focused;
    int top;
  };
  // With 4 visible rows, PgDn moves focus from 1 to 5 and scrolls so 5 sits on the last row (top
  // 2). End and Home go to the bottom and top of the visible page, not of the list. Ctrl+PgDn and
  // Ctrl+PgUp reach items 19 (top 16) and 0, and Up at 0 stays.
  const Case cases[] = {
      {kbDown, 1, 0}, {kbPgDn, 5, 2},   {kbEnd, 5, 2},      {kbCtrlPgDn, 19, 16},
      {kbUp, 18, 16}, {kbHome, 16, 16}, {kbCtrlPgUp, 0, 0}, {kbUp, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Key(c.key);
    Run();
    EXPECT_EQ(list->Focused(), c.focused);
    EXPECT_EQ(list->TopItem(), c.top);
    EXPECT_EQ(bar->Value(), c.focused) << "the bar follows";
  }
}

TEST_F(ListViewerTest, MouseFocusesAndDoubleClickOrSpaceSelects) {
  // Screen row 5 is the list's third row, item 2; a single click only focuses it.
  Click(5, 5);
  Run();
  EXPECT_EQ(list->Focused(), 2);
  EXPECT_EQ(counter->selections, 0);
  // Row 6 is item 3; the double click both focuses it and broadcasts a selection.
  DoubleClick(5, 6);
  Run();
  EXPECT_EQ(list->Focused(), 3);
  EXPECT_EQ(counter->selections, 1);
  Key(kbSpace);
  Run();
  EXPECT_EQ(counter->selections, 2);
  // The arrow lifts the bar from 3 to 4. The list follows, focusing item 4 and scrolling its top
  // to 1 so that 4 is on the last row.
  Click(13, 6);  // the bar's down arrow moves the list
  Run();
  EXPECT_EQ(list->Focused(), 4);
  EXPECT_EQ(list->TopItem(), 1);
}

}  // namespace
}  // namespace vx::ui::controls_test

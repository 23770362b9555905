// Windows on the desktop: moving and resizing by mouse and keyboard, zoom,
// close, Tile, Cascade and cycling.

#include "test_app.h"

namespace vx::ui::testing {
namespace {

// Adds a command helper and a window count on top of AppTest.
class WindowTest : public AppTest {
 protected:
  void Command(std::uint16_t command) {
    // The command is posted like any other event, so it takes the same path as a menu or key
    // command; RunOneTurn handles it before Run.
    app->PutEvent(TEvent::Command(command));
    app->RunOneTurn();
    Run();
  }
  // The desktop has one child besides its windows, so closing the last window gives 0 here.
  std::size_t WindowCount() const { return app->DeskTop()->Children().size() - 1; }
};

// Desktop rows are screen rows + 1: a window at desktop (10, 5) has its top
// frame row on screen row 6.

TEST_F(WindowTest, DraggingTheTitleBarMovesTheWindowWithinTheDesktop) {
  TWindow* w = AddWindow(TRect(10, 5, 40, 15));
  // Screen (20, 6) is desktop (20, 5), the title row. The drag of (+5, +3) takes (10,5,40,15) to
  // (15,8,45,18).
  Press(20, 6);
  Drag(22, 7);
  Drag(25, 9);
  Release(25, 9);
  Run();
  EXPECT_EQ(w->GetBounds(), TRect(15, 8, 45, 18));

  Press(20, 9);
  // The move is clamped so origin.y stays 0, and the top frame row is then drawn on screen row 1.
  Drag(20, 0);  // up onto the menu bar: the top stays on the desktop
  Release(20, 0);
  Run();
  EXPECT_EQ(w->origin.y, 0);
  EXPECT_EQ(Row(1, 15, 17), "╔═");
}

TEST_F(WindowTest, DraggingTheCornerResizesDownToTheMinimum) {
  TWindow* w = AddWindow(TRect(10, 5, 40, 15));
  // Screen (39, 15) is desktop (39, 14), the bottom-right frame cell (b - 1). A drag of (+5, +2)
  // gives (10,5,45,17).
  Press(39, 15);
  Drag(44, 17);
  Release(44, 17);
  Run();
  EXPECT_EQ(w->GetBounds(), TRect(10, 5, 45, 17));
  Press(44, 17);
  // The drag goes far past the smallest size, and the size stops at kMinWinSize.
  Drag(11, 7);
  Release(11, 7);
  Run();
  EXPECT_EQ(w->size, kMinWinSize);
}

TEST_F(WindowTest, ResizeCommandMovesWithArrowsGrowsWithShiftAndEscRestores) {
  TWindow* w = AddWindow(TRect(10, 5, 40, 15));
  Key(kbCtrlF5);  // a hidden status key issues cmResize
  // Plain arrows move the window, so two rights and a down give an origin of (12, 6). Shifted
  // arrows grow it, so 30 x 10 becomes 31 x 11, which is (12,6,43,17).
  Key(kbRight);
  Key(kbRight);
  Key(kbDown);
  Key(kbRight, kShiftLeft);
  Key(kbDown, kShiftLeft);
  Key(kbEnter);
  Run();
  EXPECT_EQ(w->GetBounds(), TRect(12, 6, 43, 17));
  EXPECT_FALSE(w->GetState(sfDragging));

  Key(kbCtrlF5);
  Key(kbLeft);
  Key(kbUp, kShiftLeft);
  // Esc restores the bounds the resize started from, undoing both the move and the shrink.
  Key(kbEsc);
  Run();
  EXPECT_EQ(w->GetBounds(), TRect(12, 6, 43, 17));
}

TEST_F(WindowTest, TheFrameIsSingleLinedWhileDragging) {
  AddWindow(TRect(10, 5, 40, 15));
  std::string top_while_dragging;
  // Fires while the resize mode waits for keys: it samples the top-left frame cells, pushes Enter
  // to end the mode, and clears itself so it runs only once.
  app->on_idle = [&] {
    top_while_dragging = Row(6, 10, 12);
    term->PushKey(kbEnter);
    app->on_idle = nullptr;
  };
  Key(kbCtrlF5);
  app->RunOneTurn();
  EXPECT_EQ(top_while_dragging, "┌─");
  EXPECT_EQ(Row(6, 10, 12), "╔═");
}

TEST_F(WindowTest, TheZoomIconAndDoubleClickToggleFullSize) {
  TWindow* w = AddWindow(TRect(10, 5, 40, 15));
  // Column 36 of the title row is the zoom icon. Zooming fills the 80 x 23 desktop and puts the
  // icon at screen (76, 1), and clicking there restores the saved bounds.
  Click(36, 6);
  Run();
  EXPECT_EQ(w->GetBounds(), TRect(0, 0, 80, 23));
  EXPECT_EQ(Row(1, 74, 80), "═[↕]═╗");
  Click(76, 1);
  Run();
  EXPECT_EQ(w->GetBounds(), TRect(10, 5, 40, 15));

  Click(20, 6);
  Click(20, 6);  // at once: a double-click on the title bar
  Run();
  EXPECT_TRUE(w->IsZoomed());
  Command(cmZoom);
  EXPECT_EQ(w->GetBounds(), TRect(10, 5, 40, 15));
}

TEST_F(WindowTest, DoubleClickSpeedAndButtonSwapAreTheFrameworksSettings) {
  TWindow* w = AddWindow(TRect(10, 5, 40, 15));
  // DoubleDelay and MouseReverse are shared settings, so they are put back before the test ends to
  // keep later tests unaffected.
  const std::uint16_t saved_delay = DoubleDelay;
  DoubleDelay = 0;  // no press is ever a double-click
  Click(20, 6);
  Click(20, 6);
  Run();
  EXPECT_FALSE(w->IsZoomed());
  DoubleDelay = saved_delay;

  // With the buttons swapped, the right button drags, so a drag of one column moves origin.x from
  // 10 to 11.
  MouseReverse = true;  // the right button now drags the title bar
  Press(24, 6, kMouseRight);
  Drag(25, 6, kMouseRight);
  Release(25, 6, kMouseRight);
  Run();
  MouseReverse = false;
  EXPECT_EQ(w->origin.x, 11);
}

TEST_F(WindowTest, TheCloseIconClosesOnlyWhenReleasedOnIt) {
  AddWindow(TRect(10, 5, 40, 15));
  // Pressing the close icon and releasing elsewhere keeps the window open.
  Press(13, 6);
  Release(30, 6);
  Run();
  EXPECT_EQ(WindowCount(), 1u) << "released elsewhere: kept";
  Click(13, 6);
  Run();
  EXPECT_EQ(WindowCount(), 0u);
  // After the close, the desktop's background pattern shows where the frame stood.
  EXPECT_EQ(Row(6, 10, 12), "░░");
}

TEST_F(WindowTest, ClosingAWindowDisablesTheWindowCommandsWhenNoneIsLeft) {
  AddWindow(TRect(0, 0, 20, 6));
  // The enabled state is queried through TView, and it goes off for all window commands once no
  // window is left.
  EXPECT_TRUE(TView::CommandEnabled(cmClose));
  Command(cmClose);
  EXPECT_EQ(WindowCount(), 0u);
  EXPECT_FALSE(TView::CommandEnabled(cmClose));
  EXPECT_FALSE(TView::CommandEnabled(cmZoom));
  EXPECT_FALSE(TView::CommandEnabled(cmNext));
}

TEST_F(WindowTest, AClickOnABackWindowBringsItForwardAndCanDragAtOnce) {
  TWindow* back = AddWindow(TRect(0, 0, 30, 10), "Back");
  TWindow* front = AddWindow(TRect(20, 5, 50, 15), "Front");
  // Screen (5, 1) is the back window's top frame, outside the front window. The same press selects
  // the back window and drags it by (+3, +2).
  Press(5, 1);
  Drag(8, 3);
  Release(8, 3);
  Run();
  EXPECT_EQ(app->DeskTop()->Front(), back);
  EXPECT_EQ(back->GetBounds(), TRect(3, 2, 33, 12));
  EXPECT_TRUE(back->GetState(sfActive));
  EXPECT_FALSE(front->GetState(sfActive));
}

TEST_F(WindowTest, NextSendsTheFrontWindowBackAndPrevBringsTheBackOneForward) {
  TWindow* a = AddWindow(TRect(0, 0, 20, 6), "A");
  TWindow* b = AddWindow(TRect(2, 2, 22, 8), "B");
  TWindow* c = AddWindow(TRect(4, 4, 24, 10), "C");
  ASSERT_EQ(app->DeskTop()->Current(), c);
  // The order from front to back starts as c, b, a. Next moves the front window to the back, so
  // the current window becomes b, then a, then c again. Prev brings the rearmost window forward:
  // a, then b.
  const std::vector<TWindow*> after_next = {b, a, c};
  for (TWindow* expected : after_next) {
    Command(cmNext);
    EXPECT_EQ(app->DeskTop()->Current(), expected);
    EXPECT_EQ(app->DeskTop()->Front(), expected);
  }
  Command(cmPrev);
  EXPECT_EQ(app->DeskTop()->Current(), a);
  Command(cmPrev);
  EXPECT_EQ(app->DeskTop()->Current(), b);
}

TEST_F(WindowTest, TileAndCascadeArrangeTheVisibleTileableWindows) {
  TWindow* a = AddWindow(TRect(0, 0, 20, 6), "A");
  TWindow* b = AddWindow(TRect(2, 2, 22, 8), "B");
  TWindow* c = AddWindow(TRect(4, 4, 24, 10), "C");
  TWindow* hidden = AddWindow(TRect(6, 6, 26, 12), "H");
  hidden->Hide();
  // The hidden window is skipped, so three tiles are made: c takes the left half at full height,
  // and b and a split the right half at desktop row 11.
  Command(cmTile);
  EXPECT_EQ(c->GetBounds(), TRect(0, 0, 40, 23)) << "the front window takes the first tile";
  EXPECT_EQ(b->GetBounds(), TRect(40, 0, 80, 11));
  EXPECT_EQ(a->GetBounds(), TRect(40, 11, 80, 23));
  EXPECT_EQ(hidden->GetBounds(), TRect(6, 6, 26, 12));

  // Cascade places the windows from the back: a at (0,0) and c, the front window, at (2,2). Screen
  // row 3 is desktop row 2, where a's and b's left edges and c's corner meet.
  Command(cmCascade);
  EXPECT_EQ(a->GetBounds(), TRect(0, 0, 80, 23));
  EXPECT_EQ(b->GetBounds(), TRect(1, 1, 80, 23));
  EXPECT_EQ(c->GetBounds(), TRect(2, 2, 80, 23));
  EXPECT_EQ(Row(3, 0, 3), "││╔") << "each frame's corner shows one cell apart";
}

TEST_F(WindowTest, OnlyTheSelectedWindowIsActive) {
  TWindow* front = AddWindow(TRect(10, 5, 40, 15), "Front");
  // InsertBefore puts "Behind" behind the front window. The hidden window, inserted through the
  // application, must not take the selection.
  TWindow* back =
      app->DeskTop()->InsertBefore(std::make_unique<TWindow>(TRect(0, 0, 30, 10), "Behind", wnNoNumber), front);
  auto hidden = std::make_unique<TWindow>(TRect(0, 0, 30, 10), "Hidden", wnNoNumber);
  hidden->Hide();
  TWindow* h = app->InsertWindow(std::move(hidden));
  Run();
  EXPECT_EQ(app->DeskTop()->Current(), front);
  EXPECT_TRUE(front->GetState(sfActive));
  EXPECT_TRUE(front->Frame()->GetState(sfActive));
  EXPECT_FALSE(back->GetState(sfActive));
  EXPECT_FALSE(back->Frame()->GetState(sfActive));
  EXPECT_FALSE(h->GetState(sfActive));
  // Screen row 1 is the top of "Behind", drawn single-lined because the window is inactive.
  EXPECT_EQ(Row(1, 0, 2), "┌─");
}

// A window with two selectable views inside.
class Field : public TView {
 public:
  // ofSelectable lets the field take part in Tab focus cycling.
  explicit Field(const TRect& r) : TView(r) { options |= ofSelectable; }
};

TEST_F(WindowTest, TabAndShiftTabMoveTheFocusInsideAWindow) {
  TWindow* w = AddWindow(TRect(0, 0, 30, 8));
  TView* f1 = w->Insert(std::make_unique<Field>(TRect(1, 1, 10, 2)));
  TView* f2 = w->Insert(std::make_unique<Field>(TRect(1, 2, 10, 3)));
  // The first selectable view inserted becomes the current one.
  EXPECT_EQ(w->Current(), f1);
  Key(kbTab);
  Run();
  EXPECT_EQ(w->Current(), f2);
  EXPECT_TRUE(f2->GetState(sfFocused));
  Key(kbShiftTab);
  Run();
  EXPECT_EQ(w->Current(), f1);
}

}  // namespace
}  // namespace vx::ui::testing

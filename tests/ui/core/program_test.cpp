// The program loop: modal execution, dialogs' data, validation, idle
// passes, the command set, resizing and ending.

#include <cstring>

#include "probe.h"
#include "test_app.h"

namespace vx::ui::testing {
namespace {

// A modal box that ends on Enter (cmOK) and Esc (cmCancel) and carries one
// 16-bit value as its data; it can refuse to be used.
class Box : public TWindow {
 public:
  explicit Box(bool valid = true, bool* destroyed = nullptr)
      : TWindow(TRect(0, 0, 30, 8), "Box", wnNoNumber), valid_(valid), destroyed_(destroyed) {
    // Centred on insertion, so on the 23-row desktop the 8-row box starts at desktop row (23-8)/2
    // = 7.
    options |= ofCentered;
  }
  // Lets a test see whether ExecuteDialog or InsertWindow freed the box it was given.
  ~Box() override {
    if (destroyed_ != nullptr) *destroyed_ = true;
  }
  // The base class sees the event first; Enter ends with cmOK, while Esc and a cmCancel command
  // both end with cmCancel.
  void HandleEvent(TEvent& event) override {
    TWindow::HandleEvent(event);
    if (event.what == evKeyDown && event.key_down.key_code == kbEnter) {
      EndModal(cmOK);
      ClearEvent(event);
    } else if (event.what == evKeyDown && event.key_down.key_code == kbEsc) {
      EndModal(cmCancel);
      ClearEvent(event);
    } else if (event.what == evCommand && event.message.command == cmCancel) {
      EndModal(cmCancel);
      ClearEvent(event);
    }
  }
  // Refuses only the cmValid check, and only when built invalid.
  bool Valid(std::uint16_t command) override { return command != cmValid || valid_; }
  // The dialog data is exactly the two bytes of value.
  std::size_t DataSize() const override { return 2; }
  void GetData(void* rec) const override { std::memcpy(rec, &value, 2); }
  void SetData(const void* rec) override { std::memcpy(&value, rec, 2); }
  std::uint16_t value = 0;

 private:
  bool valid_;
  bool* destroyed_;
};

using ProgramTest = AppTest;

TEST_F(ProgramTest, ExecViewRunsANestedLoopThatReturnsTheEndingCommand) {
  struct Case {
    std::uint16_t key;
    std::uint16_t result;
  };
  // The box lives on the stack and its keys are queued before ExecView starts its own loop; the
  // Down key is read first and does nothing.
  for (const Case& c : {Case{kbEnter, cmOK}, Case{kbEsc, cmCancel}}) {
    SCOPED_TRACE(c.key);
    Box box;
    Key(kbDown);  // ignored by the box
    Key(c.key);
    int screen_rows_seen = 0;
    app->on_idle = [&] { screen_rows_seen += Row(8).find("Box") != std::string::npos; };
    EXPECT_EQ(app->DeskTop()->ExecView(&box), c.result);
    // ExecView inserts the view only for the length of its loop and clears the modal state when it
    // ends.
    EXPECT_EQ(box.Owner(), nullptr) << "taken out again";
    EXPECT_FALSE(box.GetState(sfModal));
  }
  Run();
  EXPECT_EQ(Row(8).find("Box"), std::string::npos);
}

TEST_F(ProgramTest, IdleRunsInsideModalLoopsAndTheScreenShowsTheDialog) {
  Box box;
  std::string title_row;
  app->on_idle = [&] {
    if (!title_row.empty()) return;
    // Desktop row 7 plus the one-row menu bar gives screen row 8.
    title_row = Row(8);  // the centred box's top row (desktop row 7)
    term->PushKey(kbEnter);
  };
  EXPECT_EQ(app->DeskTop()->ExecView(&box), cmOK);
  EXPECT_NE(title_row.find("Box"), std::string::npos) << title_row;
}

TEST_F(ProgramTest, ExecuteDialogExchangesDataOnlyWhenNotCancelled) {
  struct Case {
    std::uint16_t key;
    std::uint16_t result;
    std::uint16_t data_after;
  };
  for (const Case& c : {Case{kbEnter, cmOK, 42}, Case{kbEsc, cmCancel, 7}}) {
    SCOPED_TRACE(c.key);
    bool destroyed = false;
    auto box = std::make_unique<Box>(true, &destroyed);
    Box* raw = box.get();
    std::uint16_t data = 7;
    app->on_idle = [&] {
      // SetData has already copied the 7 from data into the box when the nested loop first goes
      // idle.
      EXPECT_EQ(raw->value, 7) << "loaded before running";
      raw->value = 42;
      term->PushKey(c.key);
      app->on_idle = nullptr;
    };
    EXPECT_EQ(app->ExecuteDialog(std::move(box), &data), c.result);
    // Only cmOK copies the changed 42 back; cmCancel leaves the caller's 7.
    EXPECT_EQ(data, c.data_after);
    EXPECT_TRUE(destroyed);
  }
}

TEST_F(ProgramTest, AnInvalidViewIsRefusedAndDestroyed) {
  bool destroyed = false;
  std::uint16_t data = 5;
  // Box(false) fails the cmValid check, so it never runs, the result is cmCancel and the box is
  // still destroyed.
  EXPECT_EQ(app->ExecuteDialog(std::make_unique<Box>(false, &destroyed), &data), cmCancel);
  EXPECT_TRUE(destroyed);
  destroyed = false;
  // InsertWindow applies the same check and returns nullptr for the refused window.
  EXPECT_EQ(app->InsertWindow(std::make_unique<Box>(false, &destroyed)), nullptr);
  EXPECT_TRUE(destroyed);
  EXPECT_NE(app->InsertWindow(std::make_unique<Box>(true)), nullptr);
}

TEST_F(ProgramTest, DisabledCommandsAreGreyedAtOnceAndTheirKeysDoNothing) {
  UseIndexPalette();
  // "F2 Save" is the first status item: entry 4 for its hot key, 2 for its text.
  EXPECT_EQ(Colors(24, 0, 10), "2x1 4x2 2x7");
  std::vector<std::string> heard;
  // A one-cell view that logs every broadcast it receives.
  app->DeskTop()->Insert(std::make_unique<Probe>(TRect(0, 0, 1, 1), "probe", &heard));

  TView::DisableCommand(cmSave);
  app->RunOneTurn();
  // Colors gives runs of palette entry by count: all 9 cells of " F2 Save " turn to entry 3 within
  // that single turn.
  EXPECT_EQ(Colors(24, 0, 10), "3x9 2x1") << "greyed in the same turn";
  // One log entry means the command-set change was broadcast exactly once.
  EXPECT_EQ(heard, (std::vector<std::string>{"probe"})) << "cmCommandSetChanged was broadcast";
  Key(kbF2);
  Run();
  EXPECT_TRUE(app->commands.empty());

  TView::EnableCommand(cmSave);
  Key(kbF2);
  Run();
  EXPECT_EQ(Colors(24, 0, 10), "2x1 4x2 2x7");
  EXPECT_EQ(app->commands, (std::vector<std::uint16_t>{cmSave}));
}

TEST_F(ProgramTest, IdleRunsWhenNoInputWaitsAndAtLeastOnceASecond) {
  const int before = app->idle_count;
  app->RunOneTurn();
  EXPECT_EQ(app->idle_count, before + 1) << "nothing waited";
  // A steady stream of input still lets idle work run every second.
  const int steady = app->idle_count;
  // A key is queued before every turn, so input is always waiting and only the one-second rule can
  // trigger idle work.
  for (int i = 0; i < 30; ++i) {
    Key(kbDown);
    app->RunOneTurn();
    term->AdvanceClock(100);
  }
  // The turns span 2.9 s on the fake clock: idle work runs at 1 s and at 2 s.
  EXPECT_EQ(app->idle_count - steady, 2);
}

TEST_F(ProgramTest, TheStandardViewsAndWindowsFollowATerminalResize) {
  TWindow* zoomed = AddWindow(TRect(0, 0, 80, 23));
  TWindow* small = AddWindow(TRect(40, 10, 60, 20));
  // The 80x23 window filled the whole desktop and follows it fully; the smaller one is scaled.
  term->PushResize(100, 30);
  Run();
  EXPECT_EQ(app->GetBounds(), TRect(0, 0, 100, 30));
  EXPECT_EQ(app->MenuBar()->GetBounds(), TRect(0, 0, 100, 1));
  EXPECT_EQ(app->DeskTop()->GetBounds(), TRect(0, 1, 100, 29));
  EXPECT_EQ(app->StatusLine()->GetBounds(), TRect(0, 29, 100, 30));
  EXPECT_EQ(zoomed->GetBounds(), TRect(0, 0, 100, 28));
  // Desktop 80x23 grows to 100x28: x scales by 100/80, so 40→50 and 60→75; y scales by 28/23, so
  // 10→12 and 20→24.
  EXPECT_EQ(small->GetBounds(), TRect(50, 12, 75, 24)) << "scaled with the desktop";
  EXPECT_EQ(Row(29).substr(0, 8), " F2 Save");

  term->PushResize(40, 12);
  Run();
  // The desktop is now 12-2 = 10 rows high.
  EXPECT_EQ(zoomed->GetBounds(), TRect(0, 0, 40, 10));
  const TRect d = app->DeskTop()->GetExtent();
  EXPECT_LE(small->size.x, d.Width());
  EXPECT_GE(small->size.y, kMinWinSize.y) << "never below the minimum";
}

TEST_F(ProgramTest, AViewThatFollowsNoEdgeKeepsItsLayoutThroughATinyTerminal) {
  // A dialog (grow mode 0) open while the terminal shrinks and grows back:
  // it is clipped meanwhile, never squeezed, so its views stand where they
  // were and nothing of them is drawn over its frame.
  TWindow* dialog = AddWindow(TRect(15, 2, 64, 21), "Dialog");
  // Grow mode 0 ties the dialog to no edge, so resizes must not move or squeeze it.
  dialog->grow_mode = 0;
  std::vector<TRect> before;
  dialog->ForEach([&](TView* v) { before.push_back(v->GetBounds()); });
  for (const TPoint size : {TPoint{20, 8}, TPoint{1, 1}, TPoint{80, 25}}) {
    term->PushResize(size.x, size.y);
    Run();
  }
  EXPECT_EQ(dialog->GetBounds(), TRect(15, 2, 64, 21));
  std::vector<TRect> after;
  dialog->ForEach([&](TView* v) { after.push_back(v->GetBounds()); });
  EXPECT_EQ(after, before);
  // The dialog's top row at desktop row 2 is screen row 3.
  EXPECT_NE(Row(3).find("Dialog"), std::string::npos) << Row(3);
}

TEST_F(ProgramTest, AltDigitSelectsTheWindowWithThatNumber) {
  TWindow* one = AddWindow(TRect(0, 0, 20, 6), "One", 1);
  AddWindow(TRect(5, 2, 25, 8), "Two", 2);
  // Alt+1 reaches window One although Two was inserted after it.
  Key(kbAlt1);
  Run();
  EXPECT_EQ(app->DeskTop()->Current(), one);
  EXPECT_EQ(app->DeskTop()->Front(), one);
}

TEST_F(ProgramTest, QuitEndsTheLoopAndValidCanRefuse) {
  class Stubborn : public TWindow {
   public:
    Stubborn() : TWindow(TRect(0, 0, 20, 6), "S", wnNoNumber) {}
    // Refuses only cmQuit, and only while allow is false.
    bool Valid(std::uint16_t command) override { return command != cmQuit || allow; }
    bool allow = false;
  };
  Stubborn* w = app->InsertWindow(std::make_unique<Stubborn>());
  Key(kbF10);
  // F10 issues cmQuit from the status line; these tests read Run's result as whether the program
  // still runs.
  EXPECT_TRUE(Run()) << "the window refused";
  w->allow = true;
  Key(kbF10);
  EXPECT_FALSE(Run());
}

TEST_F(ProgramTest, ANewDesktopReplacesTheOldOneBehindTheBars) {
  AddWindow(TRect(0, 0, 20, 6), "Old");
  auto desk = std::make_unique<TDeskTop>(TRect(0, 0, 80, 23));
  desk->Insert(std::make_unique<TWindow>(TRect(30, 2, 50, 8), "New", wnNoNumber));
  // The new desktop is built at 0,0 but placed between the bars.
  TDeskTop* d = app->SetDeskTop(std::move(desk));
  Run();
  EXPECT_EQ(app->DeskTop(), d);
  EXPECT_EQ(d->GetBounds(), TRect(0, 1, 80, 24));
  // It becomes the application's first child and its current view.
  EXPECT_EQ(app->Children().front(), d);
  EXPECT_EQ(app->Current(), d);
  EXPECT_EQ(Row(1, 0, 4), "░░░░") << "the old window went with the old desktop";
  EXPECT_NE(Row(3).find("New"), std::string::npos);
  // The menu bar is still drawn on row 0.
  EXPECT_EQ(Row(0, 0, 6), "  Файл");
}

TEST_F(ProgramTest, SuspendHandsTheTerminalBackAndResumeRedrawsEverything) {
  AddWindow(TRect(0, 0, 20, 6), "W");
  app->Suspend();
  EXPECT_TRUE(term->Suspended());
  app->Resume();
  EXPECT_FALSE(term->Suspended());
  EXPECT_EQ(term->SuspendCount(), 1);
  EXPECT_NE(Row(1).find("W"), std::string::npos);
}

// A focused view with a visible cursor.
class Caret : public TView {
 public:
  explicit Caret(const TRect& r) : TView(r) {
    options |= ofSelectable;
    // Cursor position relative to the view: column 2, row 1.
    SetCursor(2, 1);
    ShowCursor();
  }
};

TEST_F(ProgramTest, TheCursorShowsWhereTheFocusedViewPutsItUnlessCovered) {
  TWindow* w = AddWindow(TRect(0, 0, 20, 6));
  w->Insert(std::make_unique<Caret>(TRect(1, 1, 19, 5)));
  Run();
  EXPECT_TRUE(term->Cursor().visible);
  // View (2,1) sits at (3,2) in the window, which is at desktop (0,0), so with the menu bar the
  // screen cell is (3,3).
  EXPECT_EQ(term->Cursor().x, 3);
  EXPECT_EQ(term->Cursor().y, 3);
  EXPECT_FALSE(term->Cursor().block);
  w->Current()->BlockCursor();
  Run();
  EXPECT_TRUE(term->Cursor().block);

  // A window in front covering the cell hides it; the focus stays with the first.
  auto cover = std::make_unique<TWindow>(TRect(0, 0, 10, 5), "C", wnNoNumber);
  // Not selectable, so inserting it does not take the focus from w.
  cover->options &= static_cast<std::uint16_t>(~ofSelectable);
  app->DeskTop()->Insert(std::move(cover));
  Run();
  EXPECT_EQ(app->DeskTop()->Current(), w);
  // The cover spans screen columns 0..9 and rows 1..5, which contains cell (3,3).
  EXPECT_FALSE(term->Cursor().visible);
}

TEST_F(ProgramTest, DestroyedViewsLeaveAtOnceAndAreFreedAfterTheEvent) {
  class Closer : public TWindow {
   public:
    explicit Closer(bool* freed) : TWindow(TRect(0, 0, 20, 6), "C", wnNoNumber), freed_(freed) {}
    ~Closer() override { *freed_ = true; }
    void HandleEvent(TEvent& event) override {
      TWindow::HandleEvent(event);
      if (event.what == evKeyDown && event.key_down.key_code == kbCtrlW) {
        // Destroy takes the window out of its owner at once but does not free it yet.
        Destroy(this);
        left_owner = Owner() == nullptr;
        TEvent next;
        // Reads the queued Down key while the window is already out of its owner.
        KeyEvent(next);  // a nested read: this window must still be alive after it
        still_alive = !*freed_;
        ClearEvent(event);
      }
    }
    bool left_owner = false;
    bool still_alive = false;

   private:
    bool* freed_;
  };
  bool freed = false;
  Closer* c = app->InsertWindow(std::make_unique<Closer>(&freed));
  Key(kbCtrlW);
  Key(kbDown);
  app->RunOneTurn();
  EXPECT_TRUE(c->left_owner);
  EXPECT_TRUE(c->still_alive);
  // Still not freed when the turn that handled Ctrl+W ends.
  EXPECT_FALSE(freed);
  app->RunOneTurn();
  EXPECT_TRUE(freed) << "freed at the next turn";
  EXPECT_EQ(app->DeskTop()->Current(), nullptr);
  // The window was the only other child, so the desktop has no current view left.
  EXPECT_EQ(app->DeskTop()->Children().size(), 1u) << "only the background is left";
}

}  // namespace
}  // namespace vx::ui::testing

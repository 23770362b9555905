// The status line: keys and clicks issue commands, also in modal loops;
// disabled items are greyed and inert; definitions follow the help context.

#include "test_app.h"

namespace vx::ui::testing {
namespace {

using Commands = std::vector<std::uint16_t>;
using StatusLineTest = AppTest;

TEST_F(StatusLineTest, KeysAndClicksIssueTheirCommands) {
  Key(kbF2);
  Click(3, 24);   // " F2 Save " spans columns 0..8
  Click(12, 24);  // " F8 Menu " spans 9..17: opens the bar, Esc leaves it
  Key(kbEsc);
  Run();
  EXPECT_EQ(app->commands, (Commands{cmSave, cmSave}));
}

TEST_F(StatusLineTest, AClickCountsOnlyWhenReleasedOnTheSameItem) {
  UseIndexPalette();
  Press(3, 24);
  std::string while_pressed;
  app->on_idle = [&] {
    while_pressed = Colors(24, 0, 9);
    app->on_idle = nullptr;
    term->PushMouse(TerminalEvent::Kind::kMouseMove, 40, 24, kMouseLeft);
    term->PushMouse(TerminalEvent::Kind::kMouseUp, 40, 24, kMouseLeft);
  };
  Run();
  EXPECT_EQ(while_pressed, "5x1 7x2 5x6") << "the pressed item is highlighted";
  EXPECT_TRUE(app->commands.empty());
  EXPECT_EQ(Colors(24, 0, 9), "2x1 4x2 2x6");
}

TEST_F(StatusLineTest, DisabledItemsIgnoreKeysAndClicks) {
  TView::DisableCommand(cmSave);
  Key(kbF2);
  Click(3, 24);
  Run();
  EXPECT_TRUE(app->commands.empty());
}

TEST_F(StatusLineTest, HiddenKeysWorkWithoutBeingShown) {
  EXPECT_EQ(Row(24), " F2 Save  F8 Menu  F10 Quit" + std::string(53, ' '));
  AddWindow(TRect(0, 0, 20, 6));
  Key(kbCtrlF5);  // cmResize: the window's keyboard move
  Key(kbRight);
  Key(kbEnter);
  Run();
  EXPECT_EQ(app->DeskTop()->Current()->origin.x, 1);
}

// A modal window that records the commands it receives and ends on cmCancel.
class Recorder : public TWindow {
 public:
  Recorder() : TWindow(TRect(0, 0, 20, 6), "R", wnNoNumber) {}
  void HandleEvent(TEvent& event) override {
    TWindow::HandleEvent(event);
    if (event.what != evCommand) return;
    seen.push_back(event.message.command);
    if (event.message.command == cmCancel) EndModal(cmCancel);
    ClearEvent(event);
  }
  Commands seen;
};

TEST_F(StatusLineTest, KeysReachAModalViewAsCommands) {
  Recorder r;
  Key(kbF2);
  Key(kbF10);           // quits nothing: the modal view gets it
  app->on_idle = [&] {  // once the keys are read, close it as its close icon would
    app->PutEvent(TEvent::Command(cmClose));
    app->on_idle = nullptr;
  };
  EXPECT_EQ(app->DeskTop()->ExecView(&r), cmCancel);
  EXPECT_EQ(r.seen, (Commands{cmSave, cmQuit, cmCancel}));
  EXPECT_TRUE(Run()) << "the program still runs";
}

// A status line with a second set of keys for help contexts 10..20 and a hint.
class HintedStatusLine : public TStatusLine {
 public:
  explicit HintedStatusLine(const TRect& r)
      : TStatusLine(r, {TStatusDef(0, 9, {TStatusItem("~F2~ Save", kbF2, cmSave)}),
                        TStatusDef(10, 20, {TStatusItem("~F3~ Open", kbF3, cmOpen)})}) {}
  std::string Hint(std::uint16_t context) const override { return context == 10 ? "Editing" : ""; }
};

class Field : public TView {
 public:
  Field(const TRect& r, std::uint16_t ctx) : TView(r) {
    options |= ofSelectable;
    help_ctx = ctx;
  }
};

TEST_F(StatusLineTest, TheShownKeysFollowTheFocusedViewsHelpContext) {
  Make(80, 25, true, [](const TRect& r) { return std::make_unique<HintedStatusLine>(r); });
  EXPECT_EQ(Row(24, 0, 12), " F2 Save    ");
  TWindow* w = AddWindow(TRect(0, 0, 30, 6));
  w->Insert(std::make_unique<Field>(TRect(1, 1, 5, 2), 10));
  Key(kbF2);
  Run();
  EXPECT_EQ(app->commands, (Commands{cmSave})) << "the keys change only at the next idle pass";
  app->RunOneTurn();
  EXPECT_EQ(Row(24, 0, 20), " F3 Open │ Editing  ");
  Key(kbF3);
  Key(kbF2);
  Run();
  EXPECT_EQ(app->commands, (Commands{cmSave, cmOpen}));
}

}  // namespace
}  // namespace vx::ui::testing

/*
 * Drives TButton inside a dialog through the ControlsTest harness: mouse presses and drags, hot
 * keys in both layouts, Space, disabling through the command set, and bfBroadcast buttons. SetUp
 * builds a dialog with an input line and two buttons and keeps the pointers Insert returns. Each
 * test queues input, calls Run so the event loop handles it, then checks screen rows, Entries
 * strings, the focused view and the commands the application recorded.
 */
#include "ui/controls/button.h"

#include <gtest/gtest.h>

#include "harness.h"
#include "ui/controls/input_line.h"
#include "ui/core/commands.h"

namespace vx::ui::controls_test {
namespace {

using Lines = std::vector<std::string>;
constexpr std::uint16_t cmFind = 300;    // above 255: never disabled
constexpr std::uint16_t cmSwitch = 150;  // can be disabled

// A dialog at the desktop's corner (screen row 1) with an input line and two
// buttons: "~П~оиск" (screen columns 3..12, rows 5..6) and "Вы~х~од".
class ButtonTest : public ControlsTest {
 public:
  void SetUp() override {
    ControlsTest::SetUp();
    auto d = std::make_unique<TDialog>(TRect(0, 0, 30, 8), "");
    line = d->Insert(std::make_unique<TInputLine>(TRect(3, 2, 20, 3), 20));
    find = d->Insert(std::make_unique<TButton>(TRect(3, 4, 13, 6), C("~П~оиск"), cmFind, bfNormal));
    exit = d->Insert(std::make_unique<TButton>(TRect(15, 4, 25, 6), C("Вы~х~од"), cmSwitch, bfNormal));
    dialog = Show(std::move(d));
  }
  // Runs the loop through the steps (see RunSteps).
  void RunThrough(const std::vector<std::function<void()>>& steps) {
    // The steps run during Run, so the test can read the screen and queue the next mouse event
    // while the button is still held.
    RunSteps(
        [&] {
          Run();
          return std::uint16_t{0};
        },
        steps);
  }
  TDialog* dialog = nullptr;
  TInputLine* line = nullptr;
  TButton* find = nullptr;
  TButton* exit = nullptr;
};

TEST_F(ButtonTest, AClickShowsThePressedFaceAndPressesOnReleaseOverIt) {
  // Released face: the text starts two columns in, with the ▄ at the row's end and the ▀ row below
  // forming its shadow.
  EXPECT_EQ(Rows(3, 5, 13, 7), (Lines{"  Поиск  ▄", "  ▀▀▀▀▀▀▀▀"}));
  Lines down, dragged_off;
  Press(6, 5);
  RunThrough({[&] {
                down = Rows(3, 5, 13, 7);
                // Dragging off while held restores the released face, and releasing there sends no
                // command.
                Drag(20, 5);
              },
              [&] {
                dragged_off = Rows(3, 5, 13, 7);
                Release(20, 5);
              }});
  // Pressed: the face moves one column right and the shadow goes.
  EXPECT_EQ(down, (Lines{"   Поиск  ", "          "}));
  EXPECT_EQ(dragged_off, (Lines{"  Поиск  ▄", "  ▀▀▀▀▀▀▀▀"}));
  EXPECT_TRUE(app->commands.empty()) << "released away from the button";
  // Column 10 of row 5 is inside the button's columns 3..12.
  Click(10, 5);
  Run();
  EXPECT_EQ(app->commands, std::vector<std::uint16_t>{cmFind});
  EXPECT_EQ(dialog->Current(), find) << "a click also focuses the button";
}

// Alt follows the key in either layout; a plain letter only the shown letter.
TEST_F(ButtonTest, AltHotKeysFollowTheKeyPlainLettersTheShownLetter) {
  struct Case {
    const char* name;
    bool focus_on_button;
    std::function<void(ControlsTest&)> input;
    std::vector<std::uint16_t> commands;
    std::string line_text;
  };
  // Alt with the key of П (kbAltG) or of Х presses its button even from the input line. A plain
  // letter works only while a button has the focus, and only as the letter shown, in either case.
  // Space presses the focused button, here exit.
  const Case cases[] = {
      {"Alt+П from the input line", false, [](ControlsTest& t) { t.Key(kbAltG); }, {cmFind}, ""},
      {"Alt+Х from the input line", false, [](ControlsTest& t) { t.Key(kbAltLBracket); }, {cmSwitch}, ""},
      {"plain п goes into the input line", false, [](ControlsTest& t) { t.Type("п"); }, {}, C("п")},
      {"plain п with a button focused", true, [](ControlsTest& t) { t.Type("п"); }, {cmFind}, ""},
      {"plain П with a button focused", true, [](ControlsTest& t) { t.Type("П"); }, {cmFind}, ""},
      {"plain G, the key of п, does nothing", true, [](ControlsTest& t) { t.Type("G"); }, {}, ""},
      {"plain [, the key of х, does nothing", true, [](ControlsTest& t) { t.Type("["); }, {}, ""},
      {"Space on the focused button", true, [](ControlsTest& t) { t.Key(kbSpace); }, {cmSwitch}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app->commands.clear();
    line->SetText("");
    (c.focus_on_button ? static_cast<TView*>(exit) : line)->Focus();
    c.input(*this);
    Run();
    EXPECT_EQ(app->commands, c.commands);
    EXPECT_EQ(line->Text(), c.line_text);
  }
}

TEST_F(ButtonTest, ADisabledCommandDisablesItsButton) {
  TView::DisableCommand(cmSwitch);
  Run();
  Key(kbF5);  // any input lets the loop announce the change
  Run();
  EXPECT_TRUE(exit->GetState(sfDisabled));
  EXPECT_EQ(Entries(5, 15, 25), "15x1 13x8 15x1");
  // Neither a click inside the disabled button nor its hot key gives a command.
  Click(19, 5);
  Key(kbAltLBracket);
  Run();
  EXPECT_TRUE(app->commands.empty());
  Key(kbTab);
  Run();
  EXPECT_EQ(dialog->Current(), find) << "Tab skips the disabled button";
  // As with disabling, the change shows only after the next input, so kbF5 is sent again.
  TView::EnableCommand(cmSwitch);
  Key(kbF5);
  Run();
  EXPECT_FALSE(exit->GetState(sfDisabled));
  Key(kbAltLBracket);
  Run();
  EXPECT_EQ(app->commands, std::vector<std::uint16_t>{cmSwitch});
}

TEST_F(ButtonTest, BroadcastButtonsTellTheOwnerDirectly) {
  // This button shares cmFind, yet pressing it records no command. Instead it broadcasts cmFind
  // with itself as info_ptr, which the listener receives.
  auto* b = dialog->Insert(std::make_unique<TButton>(TRect(3, 6, 13, 8), "~Z~", cmFind, bfBroadcast));
  TView* seen = nullptr;
  struct Listener : TView {
    // An empty rectangle keeps the listener off screen; adding evBroadcast to its mask lets it
    // receive the broadcast.
    explicit Listener(TView** out) : TView(TRect(0, 0, 0, 0)), target(out) { event_mask |= evBroadcast; }
    void HandleEvent(TEvent& e) override {
      if (e.what == evBroadcast && e.message.command == cmFind) *target = static_cast<TView*>(e.message.info_ptr);
    }
    TView** target;
  };
  dialog->Insert(std::make_unique<Listener>(&seen));
  Key(kbAltZ);
  Run();
  EXPECT_EQ(seen, b);
  EXPECT_TRUE(app->commands.empty());
}

}  // namespace
}  // namespace vx::ui::controls_test

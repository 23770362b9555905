// Mouse conversion: double-clicks by DoubleDelay ticks, button exchange,
// auto-repeat while a button is held.

#include <gtest/gtest.h>

#include "ui/core/mouse_input.h"

namespace vx::ui {
namespace {

// Builds a terminal mouse report of the given kind, cell and button bits.
TerminalEvent Report(TerminalEvent::Kind kind, int x, int y, std::uint8_t buttons) {
  TerminalEvent e;
  e.kind = kind;
  e.x = x;
  e.y = y;
  e.buttons = buttons;
  return e;
}

// A full click: the press at ms and its release one millisecond later, both on row 3; the press
// event is returned because it is the one that carries the double-click flag.
TEvent PressAt(MouseInput& m, std::int64_t ms, int x, std::uint8_t buttons, std::uint16_t delay) {
  const TEvent down = m.Convert(Report(TerminalEvent::Kind::kMouseDown, x, 3, buttons), ms, delay, false);
  m.Convert(Report(TerminalEvent::Kind::kMouseUp, x, 3, buttons), ms + 1, delay, false);
  return down;
}

TEST(MouseInput, TheSecondPressIsADoubleClickOnlyWithinTheDelayAtTheSamePlace) {
  struct Case {
    const char* what;
    std::uint16_t delay;
    std::int64_t first_ms, second_ms;
    int second_x;
    std::uint8_t second_buttons;
    bool is_double;
  };
  // By these labels, with delay 8 a second press 400 ms after the first still counts and one 440
  // ms after does not; a delay of 0 turns double-clicks off.
  const Case cases[] = {
      {"7 ticks apart, delay 8", 8, 0, 400, 5, kMouseLeft, true},
      {"8 ticks apart, delay 8", 8, 0, 440, 5, kMouseLeft, false},
      {"another cell", 8, 0, 100, 6, kMouseLeft, false},
      {"another button", 8, 0, 100, 5, kMouseRight, false},
      {"delay 0: never", 0, 0, 1, 5, kMouseLeft, false},
      {"delay 1, same tick", 1, 10, 50, 5, kMouseLeft, true},
      {"delay 1, next tick", 1, 50, 60, 5, kMouseLeft, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MouseInput m;
    // Each case starts from a fresh MouseInput, so the first press can never be a double-click.
    EXPECT_FALSE(PressAt(m, c.first_ms, 5, kMouseLeft, c.delay).mouse.double_click);
    EXPECT_EQ(PressAt(m, c.second_ms, c.second_x, c.second_buttons, c.delay).mouse.double_click, c.is_double);
  }
}

TEST(MouseInput, FourQuickPressesAreTwoDoubleClicks) {
  MouseInput m;
  std::vector<bool> doubles;
  // Presses 60 ms apart on one cell: the third press is not chained to the double-click before it
  // but starts a new pair.
  for (int i = 0; i < 4; ++i) doubles.push_back(PressAt(m, i * 60, 5, kMouseLeft, 8).mouse.double_click);
  EXPECT_EQ(doubles, (std::vector<bool>{false, true, false, true}));
}

TEST(MouseInput, ReverseExchangesTheLeftAndRightButtons) {
  MouseInput m;
  // With reverse set, a right press comes out as the left button.
  const TEvent down = m.Convert(Report(TerminalEvent::Kind::kMouseDown, 1, 1, kMouseRight), 0, 8, true);
  EXPECT_EQ(down.what, evMouseDown);
  EXPECT_EQ(down.mouse.buttons, mbLeftButton);
  const TEvent up = m.Convert(Report(TerminalEvent::Kind::kMouseUp, 1, 1, kMouseRight), 5, 8, true);
  EXPECT_EQ(up.what, evMouseUp);
  // A release reports no buttons held.
  EXPECT_EQ(up.mouse.buttons, 0);
  // The middle button is never exchanged.
  EXPECT_EQ(m.Convert(Report(TerminalEvent::Kind::kMouseDown, 1, 1, kMouseMiddle), 9, 8, true).mouse.buttons,
            mbMiddleButton);
}

TEST(MouseInput, AHeldButtonRepeatsUntilReleased) {
  MouseInput m;
  // -1 means no repeat is due because no button is held.
  EXPECT_EQ(m.MsUntilAuto(0), -1);
  m.Convert(Report(TerminalEvent::Kind::kMouseDown, 4, 2, kMouseLeft), 1000, 8, false);
  EXPECT_EQ(m.MsUntilAuto(1000), MouseInput::kAutoFirstMs);
  // The test expects the first repeat at 1400, kAutoFirstMs after the press at 1000, and nothing a
  // millisecond earlier.
  EXPECT_FALSE(m.TakeAuto(1399).has_value());
  const auto first = m.TakeAuto(1400);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->what, evMouseAuto);
  // The repeat carries the cell of the press.
  EXPECT_EQ(first->mouse.where, (TPoint{4, 2}));
  // After the first repeat the spacing becomes kAutoNextMs.
  EXPECT_EQ(m.MsUntilAuto(1400), MouseInput::kAutoNextMs);
  m.Convert(Report(TerminalEvent::Kind::kMouseUp, 4, 2, kMouseLeft), 1450, 8, false);
  // Releasing the button stops the repeats.
  EXPECT_EQ(m.MsUntilAuto(1500), -1);
}

}  // namespace
}  // namespace vx::ui

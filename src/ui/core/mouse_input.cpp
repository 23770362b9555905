/*
 * Keeps the held buttons, the last position and the last press. Convert updates them from each
 * report, and MsUntilAuto and TakeAuto read them to time the auto-repeat.
 */
#include "ui/core/mouse_input.h"

namespace vx::ui {

std::uint16_t DoubleDelay = 8;
bool MouseReverse = false;

namespace {

std::uint8_t Swap(std::uint8_t buttons, bool reverse) {
  if (!reverse) return buttons;
  // Only the left and right bits are exchanged; any other button bits pass through unchanged.
  std::uint8_t out = buttons & ~(kMouseLeft | kMouseRight);
  if (buttons & kMouseLeft) out |= kMouseRight;
  if (buttons & kMouseRight) out |= kMouseLeft;
  return out;
}

}  // namespace

TEvent MouseInput::Convert(const TerminalEvent& report, std::int64_t now_ms, std::uint16_t double_delay, bool reverse) {
  TEvent e;
  where_ = TPoint{report.x, report.y};
  const std::uint8_t b = Swap(report.buttons, reverse);
  switch (report.kind) {
    case TerminalEvent::Kind::kMouseDown: {
      buttons_ |= b;
      e.what = evMouseDown;
      const std::int64_t ticks = TimerTicks(now_ms);
      // Ticks come from absolute times. Presses at 1000 ms and 1400 ms fall on ticks 18 and 25,
      // which are 7 apart, so they make a double-click under the default 8; a second press at 1500
      // ms (tick 27) does not. A double_delay of 0 never matches.
      const bool is_double =
          have_press_ && press_buttons_ == b && press_where_ == where_ && ticks - press_ticks_ < double_delay;
      e.mouse.double_click = is_double;
      // A double-click ends the pair: the next press starts a new one.
      have_press_ = !is_double;
      // Only the buttons pressed in this report are remembered, not the whole held set.
      press_buttons_ = b;
      press_where_ = where_;
      press_ticks_ = ticks;
      // Auto-repeat starts kAutoFirstMs after each press.
      next_auto_ms_ = now_ms + kAutoFirstMs;
      break;
    }
    case TerminalEvent::Kind::kMouseUp:
      buttons_ &= static_cast<std::uint8_t>(~b);
      e.what = evMouseUp;
      break;
    case TerminalEvent::Kind::kMouseMove:
      // Terminals that report the held buttons with moves are believed.
      if (report.buttons != 0) buttons_ = b;
      e.what = evMouseMove;
      break;
    case TerminalEvent::Kind::kMouseWheel:
      e.what = evMouseWheel;
      e.mouse.wheel = report.wheel;
      break;
    default:
      return e;
  }
  e.mouse.where = where_;
  e.mouse.buttons = buttons_;
  e.key_down.shift = report.shift;
  return e;
}

int MouseInput::MsUntilAuto(std::int64_t now_ms) const {
  if (buttons_ == 0) return -1;
  const std::int64_t left = next_auto_ms_ - now_ms;
  // An overdue repeat counts as due.
  return left <= 0 ? 0 : static_cast<int>(left);
}

std::optional<TEvent> MouseInput::TakeAuto(std::int64_t now_ms) {
  // Nothing is produced while no button is held or before the time is due.
  if (MsUntilAuto(now_ms) != 0) return std::nullopt;
  // The next repeat is counted from now, not from when this one was due, so a late poll yields one
  // event instead of a burst.
  next_auto_ms_ = now_ms + kAutoNextMs;
  TEvent e;
  e.what = evMouseAuto;
  e.mouse.where = where_;
  e.mouse.buttons = buttons_;
  return e;
}

}  // namespace vx::ui

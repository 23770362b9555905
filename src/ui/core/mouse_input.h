#pragma once
// Turns the backend's mouse reports into the framework's mouse events: applies
// MouseReverse, detects double-clicks by DoubleDelay (timer ticks of about
// 55 ms) and produces evMouseAuto while a button is held. Pure: fed with
// events and times, so it is tested without a terminal.

#include <cstdint>
#include <optional>

#include "ui/core/event.h"
#include "ui/terminal/backend.h"

namespace vx::ui {

// The framework's mouse settings. A press of the same buttons at the same
// place fewer than DoubleDelay ticks after the previous press is a
// double-click (0: never). MouseReverse exchanges the left and right buttons.
extern std::uint16_t DoubleDelay;  // default 8
extern bool MouseReverse;          // default false

// The PC timer tick count (18.2 per second) of a millisecond clock.
constexpr std::int64_t TimerTicks(std::int64_t ms) { return ms * 182 / 10000; }

class MouseInput {
 public:
  static constexpr int kAutoFirstMs = 400;  // first evMouseAuto after a press
  static constexpr int kAutoNextMs = 55;    // then about once a tick

  // The framework event for a backend mouse report at `now_ms`.
  TEvent Convert(const TerminalEvent& report, std::int64_t now_ms, std::uint16_t double_delay, bool reverse);
  // While a button is held: ms until the next evMouseAuto (0 when due); -1 otherwise.
  int MsUntilAuto(std::int64_t now_ms) const;
  // The evMouseAuto event when one is due, and schedules the next.
  std::optional<TEvent> TakeAuto(std::int64_t now_ms);
  std::uint8_t Buttons() const { return buttons_; }
  TPoint Where() const { return where_; }
  // Forgets held buttons (after the terminal was suspended).
  void Reset() { buttons_ = 0; }

 private:
  std::uint8_t buttons_ = 0;
  TPoint where_;
  std::int64_t next_auto_ms_ = 0;
  // The last press that could start a double-click.
  bool have_press_ = false;
  std::uint8_t press_buttons_ = 0;
  TPoint press_where_;
  std::int64_t press_ticks_ = 0;
};

}  // namespace vx::ui

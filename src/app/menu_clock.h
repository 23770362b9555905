#pragma once
// TMenuClock: the running clock (hour:minute:second) over the last 9 columns
// of the menu line. The application's idle pass calls Tick; the clock redraws
// only when the second it shows is out of date, never on every pass.

#include <array>
#include <cstdint>
#include <string>

#include "ui/core/view.h"

namespace vx {

class TMenuClock : public ui::TView {
 public:
  // The width the clock takes at the right end of the menu line.
  static constexpr int kWidth = 9;

  explicit TMenuClock(const ui::TRect& bounds);

  // Blanks the whole width in the colour of normal menu text (entry 2 of the
  // application palette) and writes TimeText from the first column.
  void Draw() override;
  // Always the last kWidth columns of the owner's first row, whatever sizes
  // the owner went through (a terminal narrower than the clock clips it).
  ui::TRect CalcBounds(ui::TPoint delta) const override;
  // Each value as at least two decimal digits, joined by ':' (09:05:07).
  virtual std::string FormatTime(int hour, int minute, int second) const;
  // Reads the time of day; when the second differs from the one shown by at
  // least MinChange (as an unsigned 16-bit difference), shows the new time.
  virtual void Tick();

  // The least change of the second that causes a redraw.
  std::uint8_t MinChange = 1;
  // The time last drawn: year, month, day, hour, minute, second. Only hour,
  // minute and second are ever written; 65535 means "never drawn".
  std::array<std::uint16_t, 6> ShownTime;
  // The text drawn, at most 10 characters.
  std::string TimeText;
};

// The rectangle of the clock on an application of the given extent: the last
// kWidth columns of the top row.
ui::TRect MenuClockBounds(const ui::TRect& extent);

}  // namespace vx

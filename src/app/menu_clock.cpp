/*
 * Draws a one-row time display pinned to the right end of its owner's top row and refreshes it
 * from Tick, which reads the local time from the global application's backend. Tick compares the
 * new second with the one last drawn and, when it has changed enough, stores hour, minute and
 * second, formats them and redraws; Draw only paints the stored text.
 */
#include "app/menu_clock.h"

#include "ui/core/draw_buffer.h"
#include "ui/core/program.h"

namespace vx {
namespace {

enum TimeField { kYear, kMonth, kDay, kHour, kMinute, kSecond };
constexpr std::size_t kMaxTimeText = 10;

// Pads a single digit with one leading zero, so 7 becomes "07"; two-digit values pass unchanged.
std::string TwoDigits(int value) {
  std::string text = std::to_string(value);
  if (text.size() < 2) text.insert(0, 2 - text.size(), '0');
  return text;
}

}  // namespace

TMenuClock::TMenuClock(const ui::TRect& bounds) : TView(bounds) {
  // With 65535 as the last second, the first Tick always redraws: at second 0 the 16-bit
  // difference 0 - 65535 is 1, which meets the default MinChange of 1.
  ShownTime.fill(0xFFFF);
  // The clock stays at the right end of the menu line when the screen is resized.
  grow_mode = ui::gfGrowLoX | ui::gfGrowHiX;
}

void TMenuClock::Draw() {
  const std::uint8_t color = MapColor(2);
  ui::TDrawBuffer b;
  b.MoveChar(0, ' ', color, size.x);
  b.MoveStr(0, TimeText, color);
  WriteLine(0, 0, size.x, 1, b);
}

ui::TRect TMenuClock::CalcBounds(ui::TPoint delta) const {
  if (Owner() == nullptr) return TView::CalcBounds(delta);
  return MenuClockBounds(Owner()->GetExtent());
}

std::string TMenuClock::FormatTime(int hour, int minute, int second) const {
  return TwoDigits(hour) + ":" + TwoDigits(minute) + ":" + TwoDigits(second);
}

void TMenuClock::Tick() {
  if (ui::Application == nullptr) return;
  int hour = 0, minute = 0, second = 0;
  ui::Application->GetBackend().LocalTime(hour, minute, second);
  const auto change = static_cast<std::uint16_t>(second - ShownTime[kSecond]);
  if (change < MinChange) return;
  ShownTime[kHour] = static_cast<std::uint16_t>(hour);
  ShownTime[kMinute] = static_cast<std::uint16_t>(minute);
  ShownTime[kSecond] = static_cast<std::uint16_t>(second);
  TimeText = FormatTime(hour, minute, second).substr(0, kMaxTimeText);
  DrawView();
}

ui::TRect MenuClockBounds(const ui::TRect& extent) {
  return ui::TRect(extent.b.x - TMenuClock::kWidth, extent.a.y, extent.b.x, extent.a.y + 1);
}

}  // namespace vx

#include "ui/editor/indicator.h"

#include <algorithm>
#include <string>

namespace vx::ui {
namespace {

constexpr std::uint8_t kDoubleLine = 0xCD;  // ═ as the active frame
constexpr std::uint8_t kSingleLine = 0xC4;  // ─ while the window is dragged

}  // namespace

std::string IndicatorText(TPoint location) {
  std::string text(1, ' ');
  text.append(std::to_string(location.y + 1)).append(1, ':');
  text.append(std::to_string(location.x + 1)).append(1, ' ');
  return text;
}

TIndicator::TIndicator(const TRect& bounds) : TView(bounds) { grow_mode = gfGrowLoY | gfGrowHiY; }

const TPalette* TIndicator::GetPalette() const {
  // The window's active frame, and its icons' colour while dragging.
  static const TPalette kPalette{2, 3};
  return &kPalette;
}

void TIndicator::Draw() {
  const bool dragging = GetState(sfDragging);
  const std::uint8_t color = static_cast<std::uint8_t>(GetColor(dragging ? 2 : 1));
  TDrawBuffer b;
  b.MoveChar(0, dragging ? kSingleLine : kDoubleLine, color, size.x);
  if (modified_) b.PutChar(0, kModifiedMark);
  const std::string text = IndicatorText(location_);
  // The colon stands in its column unless the text would then run past the
  // view's end; a long position moves left instead of losing its last digits.
  const int colon = static_cast<int>(text.find(':'));
  const int length = static_cast<int>(text.size());
  b.MoveStr(std::max(1, std::min(kColonColumn - colon, size.x - length)), text, color);
  WriteLine(0, 0, size.x, 1, b);
}

void TIndicator::SetState(std::uint16_t flag, bool enable) {
  TView::SetState(flag, enable);
  if (flag == sfDragging) DrawView();
}

void TIndicator::SetValue(TPoint location, bool modified) {
  if (location == location_ && modified == modified_) return;
  location_ = location;
  modified_ = modified;
  DrawView();
}

}  // namespace vx::ui

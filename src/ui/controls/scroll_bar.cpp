/*
 * Implements the scroll bar's drawing, hit-testing and input. Drawing and hit-testing share one
 * layout along the bar: an arrow at cell 0, an arrow at the last cell, and page areas between them
 * with the thumb at ThumbPos. Mouse presses, the wheel and keys all end in SetValue, which goes
 * through SetParams, the one place the five parameters change. SetParams moves the cursor and
 * redraws, and it calls ScrollDraw to broadcast cmScrollBarChanged to the owner only when the
 * value itself changed.
 */
#include "ui/controls/scroll_bar.h"

#include <algorithm>
#include <memory>

#include "ui/core/commands.h"
#include "ui/core/group.h"
#include "ui/core/window.h"
#include "ui/terminal/keys.h"

namespace vx::ui {
namespace {

struct BarChars {
  std::uint8_t low_arrow, high_arrow, page, thumb;
};
constexpr BarChars kVerticalChars{0x1E, 0x1F, 0xB1, 0xFE};    // ▲ ▼ ▒ ■
constexpr BarChars kHorizontalChars{0x11, 0x10, 0xB1, 0xFE};  // ◄ ► ▒ ■

}  // namespace

TScrollBar::TScrollBar(const TRect& bounds) : TView(bounds) {
  // Vertical() reads the width from `bounds` here, so the grow mode is chosen by the shape the bar
  // is created with.
  grow_mode = Vertical() ? (gfGrowLoX | gfGrowHiX | gfGrowHiY) : (gfGrowLoY | gfGrowHiX | gfGrowHiY);
  options |= ofFirstClick;  // a selectable bar also acts on the click that focuses it
  event_mask |= evMouseWheel;
  // The cursor is kept on the thumb's cell by PlaceCursor after every change.
  SetState(sfCursorVis, true);
}

const TPalette* TScrollBar::GetPalette() const {
  // page area, arrows, thumb
  static const TPalette kPalette{4, 5, 5};
  return &kPalette;
}

// The thumb moves over cells 1..Length()-2, which is Length()-3 steps, and the value maps onto
// them with rounding; e.g. length 12, range 0..100, value 50: (50*9+50)/100 = 5, so cell 6. The
// arithmetic is done in long so that the product does not overflow int.
int TScrollBar::ThumbPos() const {
  const int room = Length() - 3;
  if (max_ == min_ || room <= 0) return 1;
  const long span = static_cast<long>(max_) - min_;
  return static_cast<int>(((static_cast<long>(value_) - min_) * room + span / 2) / span) + 1;
}

// This is the rounded inverse of ThumbPos, with the cell clamped to the thumb's track; e.g. length
// 12, range 0..100, cell 6: (5*100+4)/9 = 56. The result is not always the value that put the
// thumb there.
int TScrollBar::ValueAtPos(int pos) const {
  const int room = Length() - 3;
  if (room <= 0) return min_;
  const long span = static_cast<long>(max_) - min_;
  const long offset = std::clamp(pos - 1, 0, room);
  return static_cast<int>(min_ + (offset * span + room / 2) / room);
}

// The whole bar is built in one buffer. On a one-cell bar the high arrow, written last, covers the
// low one, and the page fill of -1 cells writes nothing.
void TScrollBar::Draw() {
  const BarChars& chars = Vertical() ? kVerticalChars : kHorizontalChars;
  const auto page = static_cast<std::uint8_t>(GetColor(1));
  const auto arrows = static_cast<std::uint8_t>(GetColor(2));
  const auto thumb = static_cast<std::uint8_t>(GetColor(3));
  const int n = Length();
  TDrawBuffer b;
  b.MoveChar(0, chars.low_arrow, arrows, 1);
  b.MoveChar(1, chars.page, page, n - 2);
  if (max_ != min_ && n > 2) b.MoveChar(ThumbPos(), chars.thumb, thumb, 1);
  b.MoveChar(n - 1, chars.high_arrow, arrows, 1);
  if (Vertical()) {
    // A vertical bar takes one buffer cell per row.
    for (int y = 0; y < n; ++y) WriteBuf(0, y, 1, 1, &b.At(y));
  } else {
    WriteLine(0, 0, n, 1, b);
  }
}

void TScrollBar::PlaceCursor() {
  const int pos = ThumbPos();
  if (Vertical()) {
    SetCursor(0, pos);
  } else {
    SetCursor(pos, 0);
  }
}

void TScrollBar::ScrollDraw() { Message(Owner(), evBroadcast, cmScrollBarChanged, this); }

void TScrollBar::SetParams(int value, int min, int max, int page_step, int arrow_step) {
  // The range is fixed before clamping because std::clamp needs min <= max; e.g. SetParams(150, 0,
  // 100, ...) keeps 100 and SetParams(5, 10, 3, ...) gives range 10..10 with value 10.
  max = std::max(max, min);
  value = std::clamp(value, min, max);
  const int old_value = value_;
  // When nothing differs, the bar is neither redrawn nor broadcast.
  if (value == value_ && min == min_ && max == max_ && page_step == page_step_ && arrow_step == arrow_step_) {
    return;
  }
  value_ = value;
  min_ = min;
  max_ = max;
  page_step_ = page_step;
  arrow_step_ = arrow_step;
  PlaceCursor();
  DrawView();
  // A change of range or steps alone redraws but does not notify the owner.
  if (old_value != value_) ScrollDraw();
}

// Keys are routed through this too, so an override changes keyboard steps as well as clicks.
// sbIndicator and unknown parts give 0.
int TScrollBar::ScrollStep(int part) const {
  switch (part) {
    case sbLeftArrow:
    case sbUpArrow:
      return -arrow_step_;
    case sbRightArrow:
    case sbDownArrow:
      return arrow_step_;
    case sbPageLeft:
    case sbPageUp:
      return -page_step_;
    case sbPageRight:
    case sbPageDown:
      return page_step_;
    default:
      return 0;
  }
}

// This depends on the enum order: base + 1 is the arrow towards max and base + 2 and + 3 are the
// page areas. It returns -1 outside the bar. With an empty range ThumbPos is 1, so every inner
// cell counts as the page towards max.
int TScrollBar::PartAt(TPoint local) const {
  if (!GetExtent().Contains(local)) return -1;
  const int at = Vertical() ? local.y : local.x;
  const int base = Vertical() ? sbUpArrow : sbLeftArrow;
  if (at == 0) return base;                 // arrow towards min
  if (at == Length() - 1) return base + 1;  // arrow towards max
  if (max_ != min_ && at == ThumbPos()) return sbIndicator;
  return at < ThumbPos() ? base + 2 : base + 3;  // page areas
}

// Unlisted keys return false, which leaves the event for other views. The target may lie outside
// min..max; SetValue clamps it.
bool TScrollBar::HandleKey(const TEvent& event) {
  int target = value_;
  const std::uint16_t key = event.key_down.key_code;
  if (Vertical()) {
    switch (key) {
      case kbUp:
        target += ScrollStep(sbUpArrow);
        break;
      case kbDown:
        target += ScrollStep(sbDownArrow);
        break;
      case kbPgUp:
        target += ScrollStep(sbPageUp);
        break;
      case kbPgDn:
        target += ScrollStep(sbPageDown);
        break;
      case kbCtrlPgUp:
        target = min_;
        break;
      case kbCtrlPgDn:
        target = max_;
        break;
      default:
        return false;
    }
  } else {
    switch (key) {
      case kbLeft:
        target += ScrollStep(sbLeftArrow);
        break;
      case kbRight:
        target += ScrollStep(sbRightArrow);
        break;
      case kbCtrlLeft:
        target += ScrollStep(sbPageLeft);
        break;
      case kbCtrlRight:
        target += ScrollStep(sbPageRight);
        break;
      case kbHome:
        target = min_;
        break;
      case kbEnd:
        target = max_;
        break;
      default:
        return false;
    }
  }
  SetValue(target);
  return true;
}

// Steps while the button is held over the part first pressed.
void TScrollBar::TrackPart(TEvent& event, int part) {
  // The do-while steps once on the press itself, then once on each evMouseAuto repeat. Steps
  // happen only while the pointer is still over the same part, so a page click stops once the
  // thumb reaches the pointer.
  do {
    if (PartAt(MakeLocal(event.mouse.where)) == part) SetValue(value_ + ScrollStep(part));
  } while (MouseEvent(event, evMouseAuto));
}

void TScrollBar::TrackThumb(TEvent& event) {
  // Each move recomputes the value from the pointer's cell, and ValueAtPos clamps it, so dragging
  // past an end pins the value at min or max.
  while (MouseEvent(event, evMouseMove)) {
    const TPoint p = MakeLocal(event.mouse.where);
    SetValue(ValueAtPos(Vertical() ? p.y : p.x));
  }
}

void TScrollBar::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  switch (event.what) {
    case evMouseDown: {
      // The click is broadcast before any tracking, even when the press falls on no part.
      Message(Owner(), evBroadcast, cmScrollBarClicked, this);
      const int part = PartAt(MakeLocal(event.mouse.where));
      if (part == sbIndicator) {
        TrackThumb(event);
      } else if (part >= 0) {
        TrackPart(event, part);
      }
      // The press is consumed whether or not it hit a part.
      ClearEvent(event);
      break;
    }
    case evMouseWheel:
      // The sign of the wheel count picks the direction, and the move is one arrow step per unit.
      SetValue(value_ + event.mouse.wheel * arrow_step_);
      ClearEvent(event);
      break;
    case evKeyDown:
      if (HandleKey(event)) ClearEvent(event);
      break;
    default:
      break;
  }
}

TScrollBar* StandardScrollBar(TWindow& window, std::uint16_t options) {
  auto bar = std::make_unique<TScrollBar>(window.StandardScrollBarBounds(options));
  // ofPostProcess lets the bar see the keys the focused view left unhandled.
  if ((options & sbHandleKeyboard) != 0) bar->options |= ofPostProcess;
  return window.Insert(std::move(bar));
}

}  // namespace vx::ui

// Moving and resizing a view by mouse or keyboard (window title bar, corner,
// and the cmResize command).

#include <algorithm>

#include "ui/core/group.h"
#include "ui/core/view.h"
#include "ui/terminal/backend.h"
#include "ui/terminal/keys.h"

namespace vx::ui {
namespace {

// The drag's four arguments are bundled so each helper below takes one parameter; the limits are
// in owner coordinates, like the view's origin.
struct DragLimits {
  TRect limits;
  TPoint min, max;
  std::uint8_t mode;
};

// Each axis is kept within [min, max], with max raised to min when it is smaller, so std::clamp
// gets a valid range and min wins: min.x 16 with max.x 10 gives 16 for any width.
TPoint ClampSize(TPoint s, const DragLimits& d) {
  return TPoint{std::clamp(s.x, d.min.x, std::max(d.min.x, d.max.x)),
                std::clamp(s.y, d.min.y, std::max(d.min.y, d.max.y))};
}

// A moved position: at least one cell stays within the limits, and the
// limited sides stay inside them.
TRect Moved(TPoint p, TPoint s, const DragLimits& d) {
  // Without limit flags the view may leave the limits until one cell remains inside: with
  // limits.a.x 0 and width 20, p.x may fall to -19, and it may rise to limits.b.x - 1.
  p.x = std::min(std::max(p.x, d.limits.a.x - s.x + 1), d.limits.b.x - 1);
  p.y = std::min(std::max(p.y, d.limits.a.y - s.y + 1), d.limits.b.y - 1);
  // The limited sides are applied after the loose bounds, and the low sides last, so a view wider
  // than the limits with both dmLimitHiX and dmLimitLoX ends at limits.a.x.
  if (d.mode & dmLimitHiX) p.x = std::min(p.x, d.limits.b.x - s.x);
  if (d.mode & dmLimitHiY) p.y = std::min(p.y, d.limits.b.y - s.y);
  if (d.mode & dmLimitLoX) p.x = std::max(p.x, d.limits.a.x);
  if (d.mode & dmLimitLoY) p.y = std::max(p.y, d.limits.a.y);
  return TRect(p, p + s);
}

// A resized rectangle with its origin kept; the limited far sides hold.
TRect Grown(TPoint p, TPoint s, const DragLimits& d) {
  // The size is clamped first; a limited far side then cuts it back, but never below min, so min
  // outranks the limits.
  s = ClampSize(s, d);
  if (d.mode & dmLimitHiX) s.x = std::max(d.min.x, std::min(s.x, d.limits.b.x - p.x));
  if (d.mode & dmLimitHiY) s.y = std::max(d.min.y, std::min(s.y, d.limits.b.y - p.y));
  return TRect(p, p + s);
}

TPoint OwnerLocal(const TView& v, TPoint global) {
  return v.Owner() != nullptr ? v.Owner()->MakeLocal(global) : global;
}

bool IsShift(const TEvent& e) { return (e.key_down.shift & (kShiftLeft | kShiftRight)) != 0; }

}  // namespace

void TView::DragView(TEvent& event, std::uint8_t mode, const TRect& limits, TPoint min, TPoint max) {
  const DragLimits d{limits, min, max, mode};
  SetState(sfDragging, true);
  if (event.what == evMouseDown) {
    const TPoint start = OwnerLocal(*this, event.mouse.where);
    // With both dmDragMove and dmDragGrow a mouse drag moves; it resizes only when growing is the
    // sole mode. The offset keeps the grabbed point fixed: size (30, 10) pressed at (40, 12) gives
    // offset (-10, -2), and the mouse at (45, 12) then gives size (35, 10).
    const bool grow = (mode & dmDragGrow) && !(mode & dmDragMove);
    const TPoint offset = grow ? size - start : origin - start;
    // MouseEvent returns false on the button release, which ends the drag.
    while (MouseEvent(event, evMouseMove | evMouseAuto)) {
      const TPoint m = OwnerLocal(*this, event.mouse.where);
      Locate(grow ? Grown(origin, m + offset, d) : Moved(m + offset, size, d));
    }
  } else {
    // Kept for Esc, which puts the view back where the keyboard drag began.
    const TRect saved = GetBounds();
    for (bool done = false; !done;) {
      KeyEvent(event);
      TPoint p = origin, s = size;
      // Decided anew for each key: Shift resizes when growing is allowed, and a view that may not
      // move always resizes; t then refers to the size or to the position.
      const bool grow = (IsShift(event) && (mode & dmDragGrow)) || !(mode & dmDragMove);
      TPoint& t = grow ? s : p;
      switch (event.key_down.key_code) {
        case kbLeft:
          --t.x;
          break;
        case kbRight:
          ++t.x;
          break;
        case kbUp:
          --t.y;
          break;
        case kbDown:
          ++t.y;
          break;
        case kbCtrlLeft:
          t.x -= 8;
          break;
        case kbCtrlRight:
          t.x += 8;
          break;
        // These keys set the position p rather than t, so they change the position whether the key
        // would move or resize.
        case kbHome:
          p.x = limits.a.x;
          break;
        case kbEnd:
          p.x = limits.b.x - s.x;
          break;
        case kbPgUp:
          p.y = limits.a.y;
          break;
        case kbPgDn:
          p.y = limits.b.y - s.y;
          break;
        case kbEnter:
          done = true;
          break;
        case kbEsc:
          Locate(saved);
          done = true;
          break;
        default:
          break;
      }
      // Unknown keys also pass through Locate, which does nothing when the bounds are unchanged.
      if (!done) Locate(grow ? Grown(p, s, d) : Moved(p, s, d));
    }
  }
  // The release, Enter or Esc that ended the drag is consumed so the caller does not handle it
  // again.
  ClearEvent(event);
  SetState(sfDragging, false);
}

}  // namespace vx::ui

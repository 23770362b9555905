/*
 * Draws a window's border and turns mouse presses on it into window actions. Draw paints the
 * border, then a title centred on the top row, the icons and the window's number, all read from
 * the owning window. HandleEvent turns a press on the top row into close, zoom or move, and a
 * press on the bottom-right corner into a resize. Both reach the window through Window(); when the
 * owner is not a TWindow, only the border is drawn and presses pass through after TView's
 * handling.
 */
#include "ui/core/frame.h"

#include <algorithm>

#include "ui/core/window.h"

namespace vx::ui {
namespace {

// Code page 866 box-drawing characters: corners, horizontal, vertical.
struct LineSet {
  std::uint8_t tl, tr, bl, br, h, v;
};
constexpr LineSet kSingle{0xDA, 0xBF, 0xC0, 0xD9, 0xC4, 0xB3};
constexpr LineSet kDouble{0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA};
constexpr std::uint8_t kCloseMark = 0xFE;   // ■
constexpr std::uint8_t kZoomMark = 0x18;    // ↑
constexpr std::uint8_t kUnzoomMark = 0x12;  // ↕

}  // namespace

TFrame::TFrame(const TRect& bounds) : TView(bounds) {
  // With both high edges growing, the frame's right and bottom edges follow size changes of its
  // owner.
  grow_mode = gfGrowHiX | gfGrowHiY;
  event_mask |= evBroadcast;
}

// Passive frame, passive title, active frame, active title, icons.
const TPalette* TFrame::GetPalette() const {
  static const TPalette kPalette{1, 1, 2, 2, 3};
  return &kPalette;
}

TWindow* TFrame::Window() const { return dynamic_cast<TWindow*>(Owner()); }

void TFrame::Draw() {
  const bool active = GetState(sfActive);
  const bool dragging = GetState(sfDragging);
  const std::uint8_t frame_attr = MapColor(active ? 3 : 1);
  const std::uint8_t title_attr = MapColor(active ? 4 : 2);
  DrawBorder(active && !dragging, frame_attr);
  TWindow* w = Window();
  if (w == nullptr) return;
  // The 12 columns held back keep the title clear of the corners, icons and number; a 40-wide
  // frame offers the title at most 28 cells.
  const int room = size.x - 12;
  std::string title = w->GetTitle(room);
  if (!title.empty() && room > 0) {
    const bool utf8 = w->TitleIsUtf8();
    // The title's cells plus a blank on each side: a 10-cell title gives len 12, centred from
    // column (40 - 12) / 2 = 14 on a 40-wide frame. For code page 866 text each byte takes one
    // cell, so the byte count serves as the width.
    const int len = (utf8 ? Utf8Width(title) : static_cast<int>(title.size())) + 2;
    TDrawBuffer b;
    b.MoveChar(0, ' ', title_attr, 1);
    if (utf8)
      b.MoveUtf8(1, title, title_attr);
    else
      b.MoveStr(1, title, title_attr);
    b.MoveChar(len - 1, ' ', title_attr, 1);
    WriteBuf((size.x - len) / 2, 0, len, 1, b);
  }
  // Icons are drawn under the same condition as the double border, and only then can they be
  // clicked.
  if (active && !dragging) DrawIcons(*w, MapColor(5));
  // Only one digit fits the single cell, so numbers of 10 and above are not shown; the attribute
  // is the title's palette entry.
  if (w->number != wnNoNumber && w->number < 10)
    WriteChar(NumberX(*w), 0, static_cast<std::uint8_t>('0' + w->number), active ? 4 : 2, 1);
}

// A 40-wide window with a zoom icon puts its number at 33, two columns left of the icon at 35;
// without one, at 37.
int TFrame::NumberX(const TWindow& w) const { return (w.flags & wfZoom) ? ZoomIconX() - 2 : size.x - 3; }

void TFrame::DrawBorder(bool double_line, std::uint8_t attr) {
  const LineSet& l = double_line ? kDouble : kSingle;
  TDrawBuffer b;
  b.MoveChar(0, l.h, attr, size.x);
  // PutChar replaces only the character, so the corners keep the attribute MoveChar gave the row.
  b.PutChar(0, l.tl);
  b.PutChar(size.x - 1, l.tr);
  WriteLine(0, 0, size.x, 1, b);
  b.MoveChar(0, ' ', attr, size.x);
  b.PutChar(0, l.v);
  b.PutChar(size.x - 1, l.v);
  // A single buffer repeated over every row between the top and bottom edges.
  WriteLine(0, 1, size.x, size.y - 2, b);
  b.MoveChar(0, l.h, attr, size.x);
  b.PutChar(0, l.bl);
  b.PutChar(size.x - 1, l.br);
  WriteLine(0, size.y - 1, size.x, 1, b);
}

void TFrame::DrawIcons(const TWindow& w, std::uint8_t attr) {
  TDrawBuffer b;
  if (w.flags & wfClose) {
    // The one buffer is reused: each icon first rewrites cells 0 to 2 before its mark goes in the
    // middle.
    b.MoveStr(0, "[ ]", attr);
    b.PutChar(1, kCloseMark);
    WriteBuf(kCloseIconX, 0, 3, 1, b);
  }
  if (w.flags & wfZoom) {
    b.MoveStr(0, "[ ]", attr);
    b.PutChar(1, w.IsZoomed() ? kUnzoomMark : kZoomMark);
    WriteBuf(ZoomIconX(), 0, 3, 1, b);
  }
  if (w.flags & wfGrow) {
    b.MoveChar(0, kSingle.h, attr, 1);
    b.MoveChar(1, kSingle.br, attr, 1);
    WriteBuf(size.x - 2, size.y - 1, 2, 1, b);
  }
}

bool TFrame::TrackIcon(TEvent& event, int x) {
  auto on_icon = [&](const TEvent& e) {
    const TPoint m = MakeLocal(e.mouse.where);
    return m.y == 0 && m.x >= x && m.x < x + 3;
  };
  bool inside = on_icon(event);
  while (MouseEvent(event, evMouseMove | evMouseAuto)) inside = on_icon(event);
  // True only when both the event that ended tracking and the last tracked position lie on the
  // icon's three cells, so dragging off and releasing elsewhere does nothing.
  return on_icon(event) && inside;
}

void TFrame::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  TWindow* w = Window();
  if (event.what != evMouseDown || w == nullptr) return;
  const TPoint m = MakeLocal(event.mouse.where);
  const bool active = GetState(sfActive);
  if (m.y == 0) {
    if (active && (w->flags & wfClose) && m.x >= kCloseIconX && m.x < kCloseIconX + 3) {
      if (TrackIcon(event, kCloseIconX)) PutEvent(TEvent::Command(cmClose, w));
    } else if ((w->flags & wfZoom) &&
               ((active && m.x >= ZoomIconX() && m.x < ZoomIconX() + 3) || event.mouse.double_click)) {
      if (event.mouse.double_click || TrackIcon(event, ZoomIconX())) PutEvent(TEvent::Command(cmZoom, w));
    } else if (w->flags & wfMove) {
      w->DragWindow(event, dmDragMove);
    }
  } else if ((w->flags & wfGrow) && m.y == size.y - 1 && m.x >= size.x - 2) {
    w->DragWindow(event, dmDragGrow);
  }
  // Every press on a frame that has a window is used up here, even one that triggered nothing.
  ClearEvent(event);
}

}  // namespace vx::ui

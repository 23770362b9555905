/*
 * A window is a group with a frame child that can be moved, resized, zoomed and closed, its flags
 * deciding which. HandleEvent lets the group handle each event first, then acts on window commands
 * addressed to this window or to none, on Tab and Shift+Tab, and on the window-number broadcast.
 * Selecting or deselecting the window also makes it active or inactive and enables or disables its
 * commands for the whole program. Zoom switches between the largest size SizeLimits allows and the
 * bounds saved in zoom_rect.
 */
#include "ui/core/window.h"

#include <algorithm>

#include "text/cp866.h"
#include "ui/terminal/keys.h"

namespace vx::ui {

TWindow::TWindow(const TRect& bounds, std::string_view window_title, int window_number, TextForm form)
    : TGroup(bounds),
      zoom_rect(GetBounds()),
      number(window_number),
      title(form == TextForm::kUtf8 ? std::string(window_title) : Cp866ToUtf8(window_title)) {
  options |= ofSelectable | ofTopSelect | ofFirstClick | ofTileable;
  grow_mode = gfGrowAll | gfGrowRel;
  SetState(sfShadow, true);
  // The frame covers the whole window; frame_ keeps it so the stream code can store its index.
  frame_ = Insert(std::make_unique<TFrame>(GetExtent()));
}

std::string TWindow::GetTitle(int max_size) const { return std::string(Utf8Head(title, max_size)); }

void TWindow::Close() {
  // Destroy is reached only when Valid(cmClose) agrees, and it defers the deletion until the
  // current event is done.
  if (Valid(cmClose)) Destroy(this);
}

bool TWindow::IsZoomed() const {
  TPoint min, max;
  SizeLimits(min, max);
  return size == max;
}

void TWindow::Zoom() {
  TPoint min, max;
  SizeLimits(min, max);
  // Zooming saves the bounds and fills the owner from (0, 0): a 40x10 window at (5, 3) in an 80x25
  // owner becomes (0, 0)-(80, 25), and the next Zoom restores (5, 3)-(45, 13).
  if (size != max) {
    zoom_rect = GetBounds();
    Locate(TRect(TPoint{0, 0}, max));
  } else {
    Locate(zoom_rect);
  }
}

TRect TWindow::StandardScrollBarBounds(std::uint16_t opts) const {
  // The vertical bar takes the right column between the frame's top and bottom rows, (39, 1)-(40,
  // 9) for a 40x10 window; the horizontal bar takes the bottom row, two cells in from each corner.
  if (opts & sbVertical) return TRect(size.x - 1, 1, size.x, size.y - 1);
  return TRect(2, size.y - 1, size.x - 2, size.y);
}

void TWindow::DragWindow(TEvent& event, std::uint8_t mode) {
  // A window without an owner cannot be dragged; the limits are the owner's whole area.
  if (Owner() == nullptr) return;
  TPoint min, max;
  SizeLimits(min, max);
  DragView(event, static_cast<std::uint8_t>(drag_mode | mode), Owner()->GetExtent(), min, max);
}

void TWindow::HandleEvent(TEvent& event) {
  TGroup::HandleEvent(event);
  // A command is handled only when it names this window or no window at all.
  const bool mine = event.message.info_ptr == nullptr || event.message.info_ptr == this;
  if (event.what == evCommand && mine) {
    switch (event.message.command) {
      case cmResize:
        if (flags & (wfMove | wfGrow)) {
          DragWindow(event, static_cast<std::uint8_t>(((flags & wfMove) ? dmDragMove : 0) |
                                                      ((flags & wfGrow) ? dmDragGrow : 0)));
          ClearEvent(event);
        }
        break;
      case cmClose:
        if (flags & wfClose) {
          ClearEvent(event);
          // A modal window is not destroyed while it runs; cmCancel is posted instead.
          if (GetState(sfModal))
            PutEvent(TEvent::Command(cmCancel));
          else
            Close();
        }
        break;
      case cmZoom:
        if (flags & wfZoom) {
          Zoom();
          ClearEvent(event);
        }
        break;
      default:
        break;
    }
  } else if (event.what == evKeyDown) {
    if (event.key_down.key_code == kbTab || event.key_down.key_code == kbShiftTab) {
      FocusNext(event.key_down.key_code == kbShiftTab);
      ClearEvent(event);
    }
  } else if (event.what == evBroadcast && event.message.command == cmSelectWindowNum) {
    // Windows with wnNoNumber never answer the broadcast, nor do windows that cannot be selected.
    if (event.message.info_int == number && number != wnNoNumber && (options & ofSelectable)) {
      Select();
      ClearEvent(event);
    }
  }
}

void TWindow::SetState(std::uint16_t flag, bool enable) {
  TGroup::SetState(flag, enable);
  // The nested SetState(sfActive) returns here, since its flag lacks sfSelected.
  if (!(flag & sfSelected)) return;
  SetState(sfActive, enable);
  // cmNext and cmPrev go with every window; the other commands follow its flags.
  TCommandSet window_commands{cmNext, cmPrev};
  if (flags & (wfGrow | wfMove)) window_commands += cmResize;
  if (flags & wfClose) window_commands += cmClose;
  if (flags & wfZoom) window_commands += cmZoom;
  if (enable)
    EnableCommands(window_commands);
  else
    DisableCommands(window_commands);
}

void TWindow::SizeLimits(TPoint& min, TPoint& max) const {
  TGroup::SizeLimits(min, max);
  min = kMinWinSize;
}

const TPalette* TWindow::GetPalette() const { return &WindowPaletteOf(palette); }

}  // namespace vx::ui

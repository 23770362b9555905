/*
 * Draws and drives a pushbutton. Draw paints the face rows with a shadow column at the right and a
 * shadow row beneath. While down_ is set, it shifts the face one column right and drops the
 * shadow. HandleEvent turns a mouse release over the face, Space with focus, the hot letter or the
 * cmDefault broadcast into Press. Default status passes between buttons through cmGrabDefault and
 * cmReleaseDefault broadcasts to the owner, which MakeDefault sends when a button gains or loses
 * the focus.
 */
#include "ui/controls/button.h"

#include "ui/controls/label.h"
#include "ui/core/commands.h"
#include "ui/core/group.h"
#include "ui/terminal/keys.h"

namespace vx::ui {
namespace {

constexpr std::uint8_t kShadowLower = 0xDC;  // ▄ beside the first face row
constexpr std::uint8_t kShadowFull = 0xDB;   // █ beside further face rows
constexpr std::uint8_t kShadowUpper = 0xDF;  // ▀ under the face

}  // namespace

TButton::TButton(const TRect& bounds, std::string_view title, std::uint16_t command, std::uint8_t flags)
    : TView(bounds), title_(title), command_(command), flags_(flags), am_default_((flags & bfDefault) != 0) {
  // Pre- and post-processing let the button see keys both before and after the focused view, so
  // its hot letter works in either phase. The broadcast mask lets it receive cmDefault, the
  // default hand-over and command-set changes.
  options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
  event_mask |= evBroadcast;
  if (!CommandEnabled(command)) SetState(sfDisabled, true);
}

const TPalette* TButton::GetPalette() const {
  // normal, default, focused, disabled, hot letters (3), shadow
  static const TPalette kPalette{10, 11, 12, 13, 14, 14, 14, 15};
  return &kPalette;
}

void TButton::DrawTitle(TDrawBuffer& b, int left, int face_width, std::uint16_t color) const {
  const int length = CStrLen(title_);
  const int offset = (flags_ & bfLeftJust) != 0 ? 1 : std::max(0, (face_width - length) / 2);
  b.MoveCStr(left + offset, title_, color);
}

void TButton::Draw() {
  // Each pair's low byte picks the face colour from the palette (1 normal, 2 default, 3 focused, 4
  // disabled), and its high byte picks the hot-letter colour (5 to 7). A disabled button uses 4
  // for both, so its hot letter is not set apart.
  std::uint16_t pair = 0x0501;
  if (GetState(sfDisabled)) {
    pair = 0x0404;
  } else if (GetState(sfFocused)) {
    pair = 0x0703;
  } else if (am_default_) {
    pair = 0x0602;
  }
  const std::uint16_t color = GetColor(pair);
  const auto shadow = static_cast<std::uint8_t>(GetColor(8));
  const int right = size.x - 1;  // the shadow column
  // Example: a 12×3 button has its shadow in column 11, a 10-column face and its title in row 0.
  // Its face rows are 0 and 1, and row 2 is the shadow beneath.
  const int title_row = std::max(0, size.y / 2 - 1);
  const int face_left = down_ ? 2 : 1;
  const int face_width = right - 1;
  for (int y = 0; y + 1 < size.y; ++y) {
    TDrawBuffer b;
    b.MoveChar(0, ' ', shadow, size.x);
    b.MoveChar(face_left, ' ', static_cast<std::uint8_t>(color), face_width);
    if (y == title_row) DrawTitle(b, face_left, face_width, color);
    if (!down_) b.MoveChar(right, y == 0 ? kShadowLower : kShadowFull, shadow, 1);
    WriteLine(0, y, size.x, 1, b);
  }
  TDrawBuffer last;
  last.MoveChar(0, ' ', shadow, size.x);
  if (!down_) last.MoveChar(2, kShadowUpper, shadow, size.x - 2);
  WriteLine(0, size.y - 1, size.x, 1, last);
}

void TButton::DrawState(bool down) {
  if (down != down_) {
    down_ = down;
    DrawView();
  }
}

void TButton::Press() {
  Message(Owner(), evBroadcast, cmRecordHistory, nullptr);
  if ((flags_ & bfBroadcast) != 0) {
    Message(Owner(), evBroadcast, command_, this);
  } else {
    PutEvent(TEvent::Command(command_, this));
  }
}

void TButton::MakeDefault(bool enable) {
  if ((flags_ & bfDefault) != 0) return;
  Message(Owner(), evBroadcast, enable ? cmGrabDefault : cmReleaseDefault, this);
  am_default_ = enable;
  DrawView();
}

void TButton::SetState(std::uint16_t flag, bool enable) {
  TView::SetState(flag, enable);
  if ((flag & (sfSelected | sfActive | sfDisabled)) != 0) DrawView();
  if ((flag & sfFocused) != 0) MakeDefault(enable);
}

// Shows the button pressed while the pointer is over its face and presses
// it when the button is released there.
void TButton::TrackMouse(TEvent& event) {
  const TRect face(0, 0, size.x - 1, std::max(1, size.y - 1));
  bool inside = face.Contains(MakeLocal(event.mouse.where));
  DrawState(inside);
  while (MouseEvent(event, evMouseMove | evMouseAuto)) {
    inside = face.Contains(MakeLocal(event.mouse.where));
    DrawState(inside);
  }
  // The position of the event that ended the loop decides whether the button is pressed. The face
  // is drawn up again either way.
  inside = face.Contains(MakeLocal(event.mouse.where));
  DrawState(false);
  if (inside) Press();
}

void TButton::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  switch (event.what) {
    case evMouseDown:
      if (!GetState(sfDisabled)) TrackMouse(event);
      ClearEvent(event);
      break;
    case evKeyDown: {
      const bool post = Owner() != nullptr && Owner()->CurrentPhase() == Phase::kPostProcess;
      const bool space = GetState(sfFocused) && event.key_down.key_code == kbSpace;
      if (!GetState(sfDisabled) && (space || IsHotKeyEvent(event, HotLetter(title_), post))) {
        Press();
        ClearEvent(event);
      }
      break;
    }
    case evBroadcast:
      switch (event.message.command) {
        case cmDefault:
          if (am_default_ && !GetState(sfDisabled)) {
            Press();
            ClearEvent(event);
          }
          break;
        case cmGrabDefault:
        case cmReleaseDefault:
          if ((flags_ & bfDefault) != 0) {
            // The bfDefault button gives up the role while another button holds it and takes it
            // back on release.
            am_default_ = event.message.command == cmReleaseDefault;
            DrawView();
          }
          break;
        case cmCommandSetChanged:
          // A disabled flag equal to the command's enabled flag means the state is out of step
          // with the command. Only then is it changed, which avoids a redraw on every broadcast.
          if (GetState(sfDisabled) == CommandEnabled(command_)) {
            SetState(sfDisabled, !CommandEnabled(command_));
          }
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

}  // namespace vx::ui

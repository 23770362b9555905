/*
 * Lets a caption move the focus to the view it is linked to and light up while that view has the
 * focus. The label asks for key events both before and after the focused view, and IsHotKey reads
 * the owner's phase to allow the plain hot letter only afterwards, so that letter reaches the
 * focused view first. Focus changes anywhere arrive as broadcasts, and the label redraws only when
 * its link's focus state actually changed.
 */
#include "ui/controls/label.h"

#include "ui/core/commands.h"
#include "ui/core/group.h"
#include "ui/terminal/backend.h"
#include "ui/terminal/keys.h"

namespace vx::ui {

bool IsHotKeyEvent(const TEvent& event, std::uint8_t hot, bool plain_allowed) {
  if (event.what != evKeyDown || hot == 0) return false;
  const KeyDownEvent& key = event.key_down;
  // Checking against kbNoKey stops a letter that has no Alt code from matching every key event
  // whose code is kbNoKey.
  if (key.key_code == GetAltCode(hot) && key.key_code != kbNoKey) return true;
  const bool plain = key.char_code != 0 && (key.shift & (kAltShift | kCtrlShift)) == 0;
  return plain_allowed && plain && HotLetterShown(hot, key.char_code);
}

TLabel::TLabel(const TRect& bounds, std::string_view text, TView* link)
    : TStaticText(bounds, text), caption_(text), link_(link) {
  // Pre- and post-processing let the hot key work while another view has the focus; IsHotKey tells
  // the two phases apart.
  options |= ofPreProcess | ofPostProcess;
  event_mask |= evBroadcast;
}

const TPalette* TLabel::GetPalette() const {
  // normal text, lit text, hot letter, lit hot letter
  static const TPalette kPalette{7, 8, 9, 9};
  return &kPalette;
}

void TLabel::SetText(std::string_view text) {
  caption_ = text;
  TStaticText::SetText(text);
}

void TLabel::Draw() {
  // Each code is a pair of palette entries, in the order listed above: lit text with its lit hot
  // letter, or normal text with its hot letter.
  const std::uint16_t color = GetColor(light_ ? 0x0402 : 0x0301);
  TDrawBuffer b;
  // The whole width is blanked first, and the caption starts one cell in.
  b.MoveChar(0, ' ', static_cast<std::uint8_t>(color), size.x);
  b.MoveCStr(1, caption_, color);
  WriteLine(0, 0, size.x, 1, b);
}

bool TLabel::IsHotKey(const TEvent& event) const {
  const bool post = Owner() != nullptr && Owner()->CurrentPhase() == Phase::kPostProcess;
  return IsHotKeyEvent(event, HotLetter(caption_), post);
}

void TLabel::FocusLink() {
  if (link_ != nullptr && (link_->options & ofSelectable) && !link_->GetState(sfDisabled)) link_->Focus();
}

void TLabel::HandleEvent(TEvent& event) {
  TStaticText::HandleEvent(event);
  if (link_ == nullptr) return;
  if (event.what == evMouseDown) {
    FocusLink();
    // The click is used up even when the link cannot take the focus.
    ClearEvent(event);
  } else if (IsHotKey(event)) {
    FocusLink();
    ClearEvent(event);
  } else if (event.what == evBroadcast &&
             (event.message.command == cmReceivedFocus || event.message.command == cmReleasedFocus)) {
    // Any view's focus change is broadcast, so the light is recomputed from the link itself.
    const bool lit = link_->GetState(sfFocused);
    if (lit != light_) {
      light_ = lit;
      DrawView();
    }
  }
}

}  // namespace vx::ui

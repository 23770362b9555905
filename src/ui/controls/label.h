#pragma once
// TLabel: the caption of another view. A click on it, its hot letter with
// Alt, or the plain hot letter while the focused view leaves it, moves the
// focus to the linked view; the label lights up while that view has the focus.

#include <string>
#include <string_view>

#include "ui/controls/static_text.h"

namespace vx::ui {

class TLabel : public TStaticText {
 public:
  // `text` is code page 866 with the hot letter between tildes; `link` may be
  // nullptr for a caption that only shows text (tildes then mark a highlight).
  TLabel(const TRect& bounds, std::string_view text, TView* link);

  void Draw() override;
  const TPalette* GetPalette() const override;
  void HandleEvent(TEvent& event) override;

  TView* Link() const { return link_; }
  // The text as given: code page 866 with its tildes (Text() is its UTF-8).
  const std::string& Caption() const { return caption_; }
  // Replaces the caption (code page 866) and redraws.
  void SetText(std::string_view text);
  bool Lit() const { return light_; }

 private:
  bool IsHotKey(const TEvent& event) const;
  void FocusLink();

  std::string caption_;  // the code page 866 text, tildes included
  TView* link_;
  bool light_ = false;
};

// True when a key event chooses the hot letter `hot`: Alt with the letter's
// key in either keyboard layout, or — when `plain_allowed` — the shown letter
// itself (either case) typed without Alt or Ctrl; a letter on the same key in
// the other layout does not count, so no answer is given by a letter unseen.
bool IsHotKeyEvent(const TEvent& event, std::uint8_t hot, bool plain_allowed);

}  // namespace vx::ui

#pragma once
// TButton: a pushbutton with a shadow. Pressing it — a click released over
// it, Space while it has the focus, its hot letter (with Alt, or plain while
// the focused view leaves the key), or Enter when it is the default button —
// sends its command to its owner. It is disabled while its command is.

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/core/view.h"

namespace vx::ui {

enum ButtonFlag : std::uint8_t {
  bfNormal = 0x00,
  bfDefault = 0x01,    // pressed by Enter unless another button has the focus
  bfLeftJust = 0x02,   // title at the left instead of centred
  bfBroadcast = 0x04,  // sends its command as a broadcast to the owner
};

class TButton : public TView {
 public:
  // `title` is code page 866 with the hot letter between tildes.
  TButton(const TRect& bounds, std::string_view title, std::uint16_t command, std::uint8_t flags);

  void Draw() override;
  const TPalette* GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t flag, bool enable) override;

  // Sends the command: as an evCommand event put into the queue (info_ptr =
  // this button), or with bfBroadcast straight to the owner. The owner is
  // first told cmRecordHistory so input lines store their text.
  virtual void Press();
  // A normal button that gets the focus becomes the default for Enter and
  // takes that role from the bfDefault button until it loses the focus.
  void MakeDefault(bool enable);

  const std::string& Title() const { return title_; }
  std::uint16_t Command() const { return command_; }
  std::uint8_t Flags() const { return flags_; }
  bool IsDefault() const { return am_default_; }
  bool IsDown() const { return down_; }

 private:
  void DrawState(bool down);
  void TrackMouse(TEvent& event);
  void DrawTitle(TDrawBuffer& b, int left, int face_width, std::uint16_t color) const;

  std::string title_;
  std::uint16_t command_;
  std::uint8_t flags_;
  bool am_default_;
  bool down_ = false;
};

}  // namespace vx::ui

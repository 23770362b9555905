#pragma once
// TWindow: a framed group on the desktop that can be moved, resized, zoomed
// and closed, with a title and an optional number (Alt+1..Alt+9 selects it).
// Its palette is blue, cyan or grey; its interior views are inserted after
// the frame, so they lie above it.

#include <string>

#include "ui/core/app_palette.h"
#include "ui/core/frame.h"
#include "ui/core/group.h"

namespace vx::ui {

enum WindowFlag : std::uint8_t { wfMove = 0x01, wfGrow = 0x02, wfClose = 0x04, wfZoom = 0x08 };
inline constexpr int wnNoNumber = 0;
inline constexpr TPoint kMinWinSize{16, 6};

// Options of the standard scroll bars: which edge, and whether it takes keys.
enum ScrollBarOption : std::uint16_t { sbHorizontal = 0x0000, sbVertical = 0x0001, sbHandleKeyboard = 0x0002 };

class TWindow : public TGroup {
 public:
  // `title` is code page 866 text.
  TWindow(const TRect& bounds, std::string title, int number);

  std::uint8_t flags = wfMove | wfGrow | wfClose | wfZoom;
  TRect zoom_rect;
  int number;
  int palette = wpBlueWindow;
  std::string title;

  TFrame* Frame() const { return frame_; }
  // The title the frame shows, at most `max_size` characters long.
  virtual std::string GetTitle(int max_size) const;
  // True when GetTitle gives UTF-8 (a file's name) instead of code page 866;
  // `max_size` then counts screen cells.
  virtual bool TitleIsUtf8() const { return false; }
  // Closes the window if Valid(cmClose) allows: it leaves its owner and is
  // destroyed after the current event.
  virtual void Close();
  // Toggles between the owner's full size and the size before zooming.
  virtual void Zoom();
  bool IsZoomed() const;
  // The rectangle of a standard scroll bar along the right (sbVertical) or
  // the bottom edge, inside the frame; the controls' TScrollBar is made on it.
  TRect StandardScrollBarBounds(std::uint16_t options) const;

  // Moves (dmDragMove) or resizes (dmDragGrow) the window within its owner,
  // by mouse when `event` is a press, otherwise by keyboard.
  void DragWindow(TEvent& event, std::uint8_t mode);

  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t flag, bool enable) override;
  void SizeLimits(TPoint& min, TPoint& max) const override;
  const TPalette* GetPalette() const override;
  void Store(TStream& stream) const override;
  void Load(TStream& stream) override;

 private:
  TFrame* frame_ = nullptr;
};

}  // namespace vx::ui

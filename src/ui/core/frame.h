#pragma once
// TFrame: the border of a window, with its title, close icon, zoom icon,
// number and resize corner; mouse presses on it move, resize, zoom or close
// the window. Double lines when the window is active, single otherwise.

#include "ui/core/view.h"

namespace vx::ui {

class TWindow;

class TFrame : public TView {
 public:
  explicit TFrame(const TRect& bounds);
  void Draw() override;
  void HandleEvent(TEvent& event) override;
  const TPalette* GetPalette() const override;

  // Columns of the icons on the top row (first column of the three cells).
  static constexpr int kCloseIconX = 2;
  int ZoomIconX() const { return size.x - 5; }

 private:
  TWindow* Window() const;
  int NumberX(const TWindow& w) const;
  void DrawBorder(bool double_line, std::uint8_t frame_attr);
  void DrawIcons(const TWindow& w, std::uint8_t icon_attr);
  // Follows the mouse until release; true when it is released on the icon at x.
  bool TrackIcon(TEvent& event, int x);
};

}  // namespace vx::ui

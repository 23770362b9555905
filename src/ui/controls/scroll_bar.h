#pragma once
// TScrollBar: a vertical (one column wide) or horizontal bar with arrows at
// both ends, page areas and a thumb that shows the value within min..max.
// Clicks on the arrows step by the arrow step and on the page areas by the
// page step, repeating while the button is held; the thumb can be dragged.
// A selectable bar also takes keys. Every change of the value is broadcast to
// the owner as cmScrollBarChanged (info: the bar).

#include <cstdint>

#include "ui/core/view.h"

namespace vx::ui {

class TWindow;

enum ScrollBarPart : std::uint8_t {
  sbLeftArrow,
  sbRightArrow,
  sbPageLeft,
  sbPageRight,
  sbUpArrow,
  sbDownArrow,
  sbPageUp,
  sbPageDown,
  sbIndicator,
};

class TScrollBar : public TView {
 public:
  explicit TScrollBar(const TRect& bounds);

  void Draw() override;
  const TPalette* GetPalette() const override;
  void HandleEvent(TEvent& event) override;

  // Sets all five at once: max is raised to min, value kept within them.
  void SetParams(int value, int min, int max, int page_step, int arrow_step);
  void SetValue(int value) { SetParams(value, min_, max_, page_step_, arrow_step_); }
  void SetRange(int min, int max) { SetParams(value_, min, max, page_step_, arrow_step_); }
  void SetStep(int page_step, int arrow_step) { SetParams(value_, min_, max_, page_step, arrow_step); }

  int Value() const { return value_; }
  int Min() const { return min_; }
  int Max() const { return max_; }
  int PageStep() const { return page_step_; }
  int ArrowStep() const { return arrow_step_; }
  bool Vertical() const { return size.x == 1; }

  // Tells the owner that the value changed.
  virtual void ScrollDraw();
  // The change of value that a click on `part` makes.
  virtual int ScrollStep(int part) const;

  // The thumb's cell along the bar (1 .. length-2) and the value a thumb
  // cell stands for; both exposed for tests and drawing.
  int ThumbPos() const;
  int ValueAtPos(int pos) const;

  // The five parameters after the view's own data (scroll_bar_stream.cpp).
  void Store(TStream& stream) const override;
  void Load(TStream& stream) override;

 private:
  int Length() const { return Vertical() ? size.y : size.x; }
  int PartAt(TPoint local) const;
  bool HandleKey(const TEvent& event);
  void TrackPart(TEvent& event, int part);
  void TrackThumb(TEvent& event);
  void PlaceCursor();

  int value_ = 0;
  int min_ = 0;
  int max_ = 0;
  int page_step_ = 1;
  int arrow_step_ = 1;
};

// Inserts a scroll bar along the window's right edge (sbVertical) or bottom
// edge (sbHorizontal), on its frame; with sbHandleKeyboard it also takes the
// keys that the focused view leaves. Returns the bar, owned by the window.
TScrollBar* StandardScrollBar(TWindow& window, std::uint16_t options);

}  // namespace vx::ui

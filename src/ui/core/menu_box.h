#pragma once
// TMenuBox: a pull-down menu in a single-line frame with a shadow. It runs
// modally while open; its exit (MenuExit) tells the view that opened it why
// it closed.

#include "ui/core/menu_view.h"

namespace vx::ui {

class TMenuBox : public TMenuView {
 public:
  TMenuBox(const TRect& bounds, TMenu* menu, TMenuView* parent);

  // The bounds of a box for `menu` with its corner at `anchor`, moved left or
  // up to stay within `limits`.
  static TRect BoundsFor(const TMenu& menu, TPoint anchor, const TRect& limits);

  std::uint16_t Execute() override;
  void Draw() override;
  int ItemAt(TPoint local) const override;

 private:
  // Acts on the item: opens its submenu or chooses its command. True when
  // the box is done (exit_ and the result are set).
  bool Choose(int index, std::uint16_t& result);
  bool OnKey(TEvent& event, std::uint16_t& result);
  bool OnMouse(TEvent& event, std::uint16_t& result);
};

}  // namespace vx::ui

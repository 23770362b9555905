#pragma once
// TMenuBar: the top row of the program. F8 (cmMenu) activates it, Alt+hot
// letter opens a menu from anywhere, a click opens the menu under the mouse;
// shortcut keys of its items issue their commands from anywhere. The chosen
// command is put into the event queue.

#include "ui/core/menu_view.h"

namespace vx::ui {

class TMenuBar : public TMenuView {
 public:
  TMenuBar(const TRect& bounds, TMenu menu);

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  std::uint16_t Execute() override;
  int ItemAt(TPoint local) const override;
  // The bar's cells taken by item `index` (its text with a blank on each side).
  TRect ItemRect(int index) const;
  bool Dropped() const { return dropped_; }

 private:
  // Runs the bar modally and queues the chosen command.
  void Activate(TEvent& event, int item, bool dropped);
  bool OnKey(const TEvent& event, std::uint16_t& result);
  bool OnMouse(const TEvent& event, std::uint16_t& result);
  bool Pick(int index, std::uint16_t& result);
  void Move(int delta);

  TMenu owned_menu_;
  bool dropped_ = false;
  bool active_ = false;
};

}  // namespace vx::ui

#pragma once
// The common part of the menu bar and the pull-down boxes: the menu they
// show, the highlighted item, colours and the lookup of hot letters and
// shortcuts. A menu view runs modally (ExecView) while the user is in it.

#include "ui/core/menu.h"
#include "ui/core/view.h"

namespace vx::ui {

// How a pull-down box was left.
enum class MenuExit : std::uint8_t {
  kCommand,  // an item was chosen; Execute returned its command
  kCancel,   // Esc: close this box only
  kLeft,     // Left/Right in a box of the bar: the bar moves on
  kRight,
  kRedispatch,  // the event (put back) belongs to a menu view above this one
  kCloseAll,    // leave the menus altogether
};

class TMenuView : public TView {
 public:
  // Colours (menu palette): 1 normal, 2 disabled, 3 hot letter, 4 selected,
  // 5 selected disabled, 6 selected hot letter.
  TMenuView(const TRect& bounds, TMenu* menu, TMenuView* parent);

  TMenu* Menu() const { return menu_; }
  TMenuView* ParentMenu() const { return parent_; }
  int CurrentIndex() const { return current_; }
  MenuExit Exit() const { return exit_; }

  // Enabled: not marked disabled and, for a command, its command is enabled.
  static bool ItemEnabled(const TMenuItem& item);
  // The enabled item anywhere in the menu tree whose shortcut is `key_code`.
  static const TMenuItem* FindShortcut(const TMenu& menu, std::uint16_t key_code);
  // The item whose hot letter is typed as `ch` (either keyboard layout), -1 if none.
  int FindHotLetter(std::uint8_t ch) const;
  // The item whose hot letter lies on the key of Alt+key `key_code`, -1 if none.
  int FindAltLetter(std::uint16_t key_code) const;
  // The item under a point in view coordinates, -1 if none.
  virtual int ItemAt(TPoint local) const = 0;

  const TPalette* GetPalette() const override;
  std::uint16_t GetHelpCtx() const override;

 protected:
  // The root of the tree (the bar's menu), for shortcut lookup.
  const TMenu& RootMenu() const;
  // True when a parent menu view lies under the screen point.
  bool InParentMenus(TPoint global) const;
  // The colour pair (normal | hot << 8) of an item in its state.
  std::uint16_t ItemColors(const TMenuItem& item, bool selected) const;
  // Runs the submenu of item `index` in a box at `anchor` (owner coordinates);
  // returns the chosen command (0 for none) with the box's exit in `exit`.
  std::uint16_t RunSubMenu(int index, TPoint anchor, MenuExit& exit);
  void StepCurrent(int delta);  // next non-separator item, wrapping

  TMenu* menu_;
  TMenuView* parent_;
  int current_ = -1;
  MenuExit exit_ = MenuExit::kCancel;
};

}  // namespace vx::ui

#pragma once
// Menu data: items with a tilde-marked hot letter, the command they issue,
// the shortcut key that issues it from anywhere, a help context and the
// shortcut's text shown at the right ("F3"); separators; submenus.
//
//   TMenu menu{{
//       TSubMenu("~Ф~айл", hcNoContext, {
//           TMenuItem("~О~ткрыть...", cmOpen, kbF3, hcNoContext, "F3"),
//           TMenuItem::Line(),
//           TMenuItem("В~ы~ход", cmQuit, kbF10, hcNoContext, "F10"),
//       }),
//   }};
//
// Texts are code page 866.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/core/commands.h"

namespace vx::ui {

struct TMenu;

struct TMenuItem {
  TMenuItem(std::string item_text, std::uint16_t item_command, std::uint16_t item_key_code,
            std::uint16_t item_help_ctx = hcNoContext, std::string item_param = {})
      : text(std::move(item_text)),
        command(item_command),
        key_code(item_key_code),
        help_ctx(item_help_ctx),
        param(std::move(item_param)) {}
  // A separator line.
  static TMenuItem Line() { return TMenuItem({}, 0, 0); }

  bool IsLine() const { return text.empty() && submenu == nullptr; }
  bool IsSubMenu() const { return submenu != nullptr; }

  std::string text;
  std::uint16_t command = 0;
  std::uint16_t key_code = 0;
  std::uint16_t help_ctx = hcNoContext;
  std::string param;
  bool disabled = false;  // always greyed, whatever the command set says
  std::shared_ptr<TMenu> submenu;
};

struct TMenu {
  TMenu() = default;
  TMenu(std::vector<TMenuItem> menu_items) : items(std::move(menu_items)) {}
  std::vector<TMenuItem> items;
  int default_index = 0;  // the item highlighted when the menu opens
};

// An item that opens a submenu of `items`.
struct TSubMenu : TMenuItem {
  TSubMenu(std::string item_text, std::uint16_t item_help_ctx, std::vector<TMenuItem> items,
           std::uint16_t item_key_code = 0)
      : TMenuItem(std::move(item_text), 0, item_key_code, item_help_ctx) {
    submenu = std::make_shared<TMenu>(std::move(items));
  }
};

}  // namespace vx::ui

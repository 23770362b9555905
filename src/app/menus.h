#pragma once
// The menu bar and the status line of the working environment.

#include <memory>

#include "ui/core/menu_bar.h"
#include "ui/core/status_line.h"

namespace vx {

// The six menus "Файл", "Редактирование", "Поиск", "Утилиты", "Настройки",
// "Окна" with their items, shortcut keys and shortcut texts, on `bounds`
// (the top row of the application).
std::unique_ptr<ui::TMenuBar> MakeMenuBar(const ui::TRect& bounds);

// One status definition for every help context: F1 Help (nothing acts on
// it), F2 Save, F3 Open, Alt+F3 Close, F8 Menu, F10 Quit, and the unshown
// Ctrl+F5 for Resize, on `bounds` (the bottom row of the application).
std::unique_ptr<ui::TStatusLine> MakeStatusLine(const ui::TRect& bounds);

}  // namespace vx

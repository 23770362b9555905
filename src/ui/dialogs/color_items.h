#pragma once
// The colour dialog's groups and items: each item names one entry of the
// application palette that it edits.

#include <cstdint>
#include <string>
#include <vector>

namespace vx::ui {

struct TColorItem {
  std::string name;    // code page 866
  std::uint8_t index;  // application palette entry, 1-based
};

struct TColorGroup {
  std::string name;  // code page 866
  std::vector<TColorItem> items;
  std::uint8_t index = 0;  // the item last chosen in this group
};

// "Цвет" -> 1.
std::vector<TColorItem> DesktopColorItems();
// The six colours of menus and the status line, entries 2..7.
std::vector<TColorItem> MenuColorItems();
// The 30 colours of a dialog palette (dpBlueDialog, dpCyanDialog,
// dpGrayDialog): item k (1..29) edits entry base + k, the base being 64, 96
// or 32; item 30, "Сегодня в календаре", the kind's marked-day entry
// (128, 129 or 130).
std::vector<TColorItem> DialogColorItems(int dialog_palette);
// The six colours of a window palette (wpBlueWindow, wpCyanWindow,
// wpGrayWindow): entries base .. base + 5, the base being 8, 16 or 24.
std::vector<TColorItem> WindowColorItems(int window_palette);

// The program's four groups: "Панель экрана", "Меню", "Диалоговые окна"
// (grey dialogs) and "Редактор" (blue windows).
std::vector<TColorGroup> StandardColorGroups();

}  // namespace vx::ui

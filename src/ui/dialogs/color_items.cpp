/*
 * Builds the colour dialog's lists of named palette entries, with names converted to code page
 * 866. Most lists map position to consecutive entries through Run. The desktop list is a single
 * item. The dialog list adds a last item whose entry comes from DialogMarkPaletteEntry instead.
 */
#include "ui/dialogs/color_items.h"

#include "text/cp866.h"
#include "ui/core/app_palette.h"

namespace vx::ui {
namespace {

std::string T(std::string_view utf8) { return std::string(Cp866Text(utf8).view()); }

// The order fixes the entries: the k-th name (from 1) edits base + k.
constexpr std::string_view kDialogItems[] = {
    "Рамка/фон",
    "Кнопка закрытия",
    "Полоса скроллинга",
    "Индикатор полосы",
    "Статический текст",
    "Метка обычная",
    "Метка выбранная",
    "Первая буква метки",
    "Обычная кнопка",
    "Кнопка по умолчанию",
    "Выбранная кнопка",
    "Отключенная кнопка",
    "Первая буква кнопки",
    "Тень кнопки",
    "Кластер обычный",
    "Кластер выбранный",
    "Первая буква кластера",
    "Строка ввода обычная",
    "Строка ввода выделенная",
    "Стрелки строки ввода",
    "Кнопка списка истории",
    "Края кнопки",
    "Полоса скроллинга списка",
    "Индикатор полосы списка",
    "Обычный элемент списка",
    "Выделенный элемент",
    "Выбранный элемент",
    "Разделитель списка",
    "Информационная панель",
};

constexpr std::string_view kWindowItems[] = {
    "Рамка пассивная", "Рамка активная", "Кнопки рамки", "Полоса скроллинга", "Индикатор полосы", "Обычный текст",
};

constexpr std::string_view kMenuItems[] = {
    "Обычный", "Отключенный", "Первая буква", "Выбранный", "Выбранный отключенный", "Первая буква выбранного",
};

// Items named from `names`, editing consecutive entries from `first`.
template <std::size_t N>
std::vector<TColorItem> Run(const std::string_view (&names)[N], int first) {
  std::vector<TColorItem> items;
  for (std::size_t i = 0; i < N; ++i)
    items.push_back({T(names[i]), static_cast<std::uint8_t>(first + static_cast<int>(i))});
  return items;
}

}  // namespace

std::vector<TColorItem> DesktopColorItems() { return {{T("Цвет"), 1}}; }

std::vector<TColorItem> MenuColorItems() { return Run(kMenuItems, 2); }

std::vector<TColorItem> DialogColorItems(int dialog_palette) {
  // The + 1 starts after the base: base 32 gives entries 33..61.
  std::vector<TColorItem> items = Run(kDialogItems, DialogPaletteBase(dialog_palette) + 1);
  items.push_back({T("Сегодня в календаре"), DialogMarkPaletteEntry(dialog_palette)});
  return items;
}

std::vector<TColorItem> WindowColorItems(int window_palette) {
  // No + 1 here; the base is the first entry: base 8 gives entries 8..13.
  return Run(kWindowItems, WindowPaletteBase(window_palette));
}

std::vector<TColorGroup> StandardColorGroups() {
  // The group order is the list's order and the order of TColorIndexes.color_index. Reordering
  // groups would therefore give a recorded choice to other groups.
  return {
      {T("Панель экрана"), DesktopColorItems()},
      {T("Меню"), MenuColorItems()},
      {T("Диалоговые окна"), DialogColorItems(dpGrayDialog)},
      {T("Редактор"), WindowColorItems(wpBlueWindow)},
  };
}

}  // namespace vx::ui

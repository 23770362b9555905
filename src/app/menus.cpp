/*
 * Builds the menu bar and the status line from fixed tables of items, converting each UTF-8 label
 * to code page 866 through T. Every item uses hcNoContext. Each keyed item names its key code and
 * its shown key text separately, so the two must be changed together. Several of the commands
 * listed here are switched on and off as the groups defined in app_commands.h, which decide when
 * an item can be chosen.
 */
#include "app/menus.h"

#include <string>
#include <string_view>

#include "app/app_commands.h"
#include "text/cp866.h"
#include "ui/editor/file_editor.h"
#include "ui/terminal/keys.h"

namespace vx {
namespace {

using ui::hcNoContext;
using ui::TMenuItem;
using ui::TSubMenu;

// Menu texts are written in UTF-8 here and shown in code page 866.
std::string T(std::string_view utf8) { return Cp866Text(utf8).str(); }

// An item given no key passes kbNoKey and an empty shortcut text.
TMenuItem Item(std::string_view text, std::uint16_t command, std::uint16_t key = ui::kbNoKey,
               std::string shortcut = {}) {
  return TMenuItem(T(text), command, key, hcNoContext, std::move(shortcut));
}

// Save, Save as and Encoding belong to WindowCommands, so they are enabled only while a visible
// edit window is on the desktop; "Вызов DOS" sends cmRunShell, one of the environment's own
// commands.
TSubMenu FileMenu() {
  return TSubMenu(T("~Ф~айл"), hcNoContext,
                  {
                      Item("~Н~овый", ui::cmNew),
                      Item("~О~ткрыть...", ui::cmOpen, ui::kbF3, "F3"),
                      Item("~С~охранить", ui::cmSave, ui::kbF2, "F2"),
                      Item("Сохранить ~к~ак...", ui::cmSaveAs),
                      Item("Код~и~ровка...", ui::cmEncoding),
                      TMenuItem::Line(),
                      Item("Сменить ~д~иск...", ui::cmChangeDir),
                      Item("~В~ызов DOS", cmRunShell),
                      Item("В~ы~ход", ui::cmQuit, ui::kbF10, "F10"),
                  });
}

// Undo, Cut, Copy, Paste and Clear form EditingCommands, disabled at start and enabled by the
// editors; "Буфер обмена" sends cmShowClipboard, which is in WindowCommands instead.
TSubMenu EditMenu() {
  return TSubMenu(T("~Р~едактирование"), hcNoContext,
                  {
                      Item("~О~тменить", ui::cmUndo, ui::kbAltBack, "Alt+BkSp"),
                      TMenuItem::Line(),
                      Item("~В~ырезать", ui::cmCut, ui::kbShiftDel, "Shift+Del"),
                      Item("~С~копировать", ui::cmCopy, ui::kbCtrlIns, "Ctrl+Ins"),
                      Item("Вс~т~авить", ui::cmPaste, ui::kbShiftIns, "Shift+Ins"),
                      Item("О~ч~истить", ui::cmClear, ui::kbCtrlDel, "Ctrl+Del"),
                      TMenuItem::Line(),
                      Item("~Б~уфер обмена", cmShowClipboard),
                  });
}

// All three search commands are in WindowCommands, enabled only while an edit window is visible.
TSubMenu SearchMenu() {
  return TSubMenu(T("~П~оиск"), hcNoContext,
                  {
                      Item("~П~оиск...", ui::cmFind),
                      Item("~З~амена...", ui::cmReplace),
                      Item("П~о~вторить поиск", ui::cmSearchAgain, ui::kbShiftF3, "Shift+F3"),
                  });
}

// The Alt shortcuts are the Latin key positions, so they work in either layout.
TSubMenu UtilitiesMenu() {
  // Calculator, calendar and dictionary are opened by the environment's own command numbers, not
  // by framework commands.
  return TSubMenu(T("~У~тилиты"), hcNoContext,
                  {
                      Item("~К~алькулятор...", cmCalculatorDialog, ui::kbAltK, "Alt+K"),
                      Item("Ка~л~ендарь...", cmCalendarDialog, ui::kbAltL, "Alt+L"),
                      Item("~С~ловарь...", cmDictionaryDialog, ui::kbAltD, "Alt+D"),
                  });
}

TSubMenu SettingsMenu() {
  // This "~К~алькулятор..." sends cmCalculatorSettings, not the calculator's command; Shift+F9
  // sends cmSaveSettings, which asks before writing the files.
  return TSubMenu(T("~Н~астройки"), hcNoContext,
                  {
                      Item("~К~алькулятор...", cmCalculatorSettings),
                      TMenuItem::Line(),
                      Item("~Ц~вета...", cmColorSettings),
                      Item("~М~ышь...", cmMouseSettings),
                      TMenuItem::Line(),
                      Item("~С~охранить", cmSaveSettings, ui::kbShiftF9, "Shift+F9"),
                  });
}

// "~C~ледующее" carries a Latin C as its hot letter (the key C, not С).
TSubMenu WindowsMenu() {
  // Tile and Cascade are in WindowCommands; the other window items send the framework's standard
  // commands.
  return TSubMenu(T("~О~кна"), hcNoContext,
                  {
                      Item("~Ч~ерепицей", ui::cmTile),
                      Item("~К~аскадом", ui::cmCascade),
                      TMenuItem::Line(),
                      Item("~Р~азмер/положение", ui::cmResize, ui::kbCtrlF5, "Ctrl+F5"),
                      Item("Р~а~спахнуть", ui::cmZoom, ui::kbF5, "F5"),
                      Item("~C~ледующее", ui::cmNext, ui::kbF6, "F6"),
                      Item("~П~редыдующее", ui::cmPrev, ui::kbShiftF6, "Shift+F6"),
                      Item("~З~акрыть", ui::cmClose, ui::kbAltF3, "Alt+F3"),
                  });
}

}  // namespace

// The menus appear left to right in the order listed here.
std::unique_ptr<ui::TMenuBar> MakeMenuBar(const ui::TRect& bounds) {
  return std::make_unique<ui::TMenuBar>(
      bounds, ui::TMenu{{FileMenu(), EditMenu(), SearchMenu(), UtilitiesMenu(), SettingsMenu(), WindowsMenu()}});
}

// The single definition covers contexts 0 through 0xFFFF, so the same items show in every help
// context; the last item has no text and binds Ctrl+F5 to cmResize without showing it.
std::unique_ptr<ui::TStatusLine> MakeStatusLine(const ui::TRect& bounds) {
  return std::make_unique<ui::TStatusLine>(
      bounds,
      std::vector<ui::TStatusDef>{ui::TStatusDef(0, 0xFFFF,
                                                 {
                                                     ui::TStatusItem(T("~F1~ Помощь"), ui::kbF1, ui::cmHelp),
                                                     ui::TStatusItem(T("~F2~ Сохранить"), ui::kbF2, ui::cmSave),
                                                     ui::TStatusItem(T("~F3~ Открыть"), ui::kbF3, ui::cmOpen),
                                                     ui::TStatusItem(T("~Alt+F3~ Закрыть"), ui::kbAltF3, ui::cmClose),
                                                     ui::TStatusItem(T("~F8~ Меню"), ui::kbF8, ui::cmMenu),
                                                     ui::TStatusItem(T("~F10~ Выход"), ui::kbF10, ui::cmQuit),
                                                     ui::TStatusItem({}, ui::kbCtrlF5, ui::cmResize),
                                                 })});
}

}  // namespace vx

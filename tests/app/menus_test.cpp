// The menu bar, the status line and the keys that reach them.

#include <string>
#include <vector>

#include "app/app_commands.h"
#include "harness.h"
#include "text/cp866.h"
#include "ui/core/menu_bar.h"
#include "ui/core/menu_box.h"
#include "ui/core/program.h"

namespace vx::app_test {
namespace {

using namespace ui;

// One row of the menu table. The test flattens the real menus into these rows, so one table
// comparison checks each item's menu title, text, shortcut text, key and command together.
struct ItemRow {
  std::string menu;      // UTF-8; empty on the rows after the menu's first
  std::string text;      // UTF-8; "-" for a separator line
  std::string shortcut;  // the text shown at the right
  // The key the item answers to outside the menu. It is kbNoKey for items without one, and 0
  // together with command 0 on separator rows.
  std::uint16_t key;
  std::uint16_t command;
};

// Every menu and item, top to bottom, as the program must offer them.
const std::vector<ItemRow> kMenuTable = {
    {"~Ф~айл", "~Н~овый", "", kbNoKey, cmNew},
    {"", "~О~ткрыть...", "F3", kbF3, cmOpen},
    {"", "~С~охранить", "F2", kbF2, cmSave},
    {"", "Сохранить ~к~ак...", "", kbNoKey, cmSaveAs},
    {"", "Код~и~ровка...", "", kbNoKey, cmEncoding},
    {"", "-", "", 0, 0},
    {"", "Сменить ~д~иск...", "", kbNoKey, cmChangeDir},
    {"", "~В~ызов DOS", "", kbNoKey, cmRunShell},
    {"", "В~ы~ход", "F10", kbF10, cmQuit},
    {"~Р~едактирование", "~О~тменить", "Alt+BkSp", kbAltBack, cmUndo},
    {"", "-", "", 0, 0},
    {"", "~В~ырезать", "Shift+Del", kbShiftDel, cmCut},
    {"", "~С~копировать", "Ctrl+Ins", kbCtrlIns, cmCopy},
    {"", "Вс~т~авить", "Shift+Ins", kbShiftIns, cmPaste},
    {"", "О~ч~истить", "Ctrl+Del", kbCtrlDel, cmClear},
    {"", "-", "", 0, 0},
    {"", "~Б~уфер обмена", "", kbNoKey, cmShowClipboard},
    {"~П~оиск", "~П~оиск...", "", kbNoKey, cmFind},
    {"", "~З~амена...", "", kbNoKey, cmReplace},
    {"", "П~о~вторить поиск", "Shift+F3", kbShiftF3, cmSearchAgain},
    {"~У~тилиты", "~К~алькулятор...", "Alt+K", kbAltK, cmCalculatorDialog},
    {"", "Ка~л~ендарь...", "Alt+L", kbAltL, cmCalendarDialog},
    {"", "~С~ловарь...", "Alt+D", kbAltD, cmDictionaryDialog},
    {"~Н~астройки", "~К~алькулятор...", "", kbNoKey, cmCalculatorSettings},
    {"", "-", "", 0, 0},
    {"", "~Ц~вета...", "", kbNoKey, cmColorSettings},
    {"", "~М~ышь...", "", kbNoKey, cmMouseSettings},
    {"", "-", "", 0, 0},
    {"", "~С~охранить", "Shift+F9", kbShiftF9, cmSaveSettings},
    {"~О~кна", "~Ч~ерепицей", "", kbNoKey, cmTile},
    {"", "~К~аскадом", "", kbNoKey, cmCascade},
    {"", "-", "", 0, 0},
    {"", "~Р~азмер/положение", "Ctrl+F5", kbCtrlF5, cmResize},
    {"", "Р~а~спахнуть", "F5", kbF5, cmZoom},
    {"", "~C~ледующее", "F6", kbF6, cmNext},  // a Latin C between the tildes
    {"", "~П~редыдующее", "Shift+F6", kbShiftF6, cmPrev},
    {"", "~З~акрыть", "Alt+F3", kbAltF3, cmClose},
};

// Each menu test starts from a freshly made program, so the menus, windows and screen are in their
// starting state.
class MenuTest : public WorkspaceTest {
 protected:
  void SetUp() override {
    WorkspaceTest::SetUp();
    Make();
  }
};

// Walks the bar's submenus in order and rebuilds kMenuTable from them. Separators are included,
// and neither the menus nor their items may carry a help context.
TEST_F(MenuTest, MenusHoldEveryItemWithItsKeyAndCommand) {
  const TMenu& bar = *app->MenuBar()->Menu();
  std::vector<ItemRow> actual;
  for (const TMenuItem& menu : bar.items) {
    // ASSERT rather than EXPECT, because the inner loop dereferences submenu.
    ASSERT_TRUE(menu.IsSubMenu());
    EXPECT_EQ(menu.help_ctx, hcNoContext);
    bool first = true;
    for (const TMenuItem& item : menu.submenu->items) {
      // The menu title is filled only on a submenu's first row, to match the table's empty menu
      // column after it. Separator text is replaced by "-". param is the shortcut text drawn at
      // the right.
      ItemRow row{first ? Cp866ToUtf8(menu.text) : "", item.IsLine() ? "-" : Cp866ToUtf8(item.text), item.param,
                  item.key_code, item.command};
      EXPECT_EQ(item.help_ctx, hcNoContext);
      actual.push_back(row);
      first = false;
    }
  }
  // Compare the counts first; with different lengths the index loop below would read past the end
  // of one vector.
  ASSERT_EQ(actual.size(), kMenuTable.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    // Failures are labelled with the expected item text, so the output names the row that differs.
    SCOPED_TRACE(kMenuTable[i].text);
    EXPECT_EQ(actual[i].menu, kMenuTable[i].menu);
    EXPECT_EQ(actual[i].text, kMenuTable[i].text);
    EXPECT_EQ(actual[i].shortcut, kMenuTable[i].shortcut);
    EXPECT_EQ(actual[i].key, kMenuTable[i].key);
    EXPECT_EQ(actual[i].command, kMenuTable[i].command);
  }
}

// The Windows menu is bar item 5. Counting its separator, "Следующее" is item 5 of that menu, as
// in the table.
TEST_F(MenuTest, NextWindowItemHasTheLatinHotLetterC) {
  const TMenu& windows = *app->MenuBar()->Menu()->items[5].submenu;
  EXPECT_EQ(HotLetter(windows.items[5].text), 'C');
  // C() gives the text in the form the menu stores it, so the raw item text must equal it byte for
  // byte.
  EXPECT_EQ(C("~C~ледующее"), windows.items[5].text);
  // The key C selects it in either layout (Latin c, and the Cyrillic с on that key).
  TMenuBox probe(TRect(0, 0, 30, 10), const_cast<TMenu*>(&windows), nullptr);
  EXPECT_EQ(probe.FindHotLetter('c'), 5);
  // The single byte of the Cyrillic "с" as the menu stores it must find the same item 5 as the
  // Latin 'c'.
  EXPECT_EQ(probe.FindHotLetter(static_cast<std::uint8_t>(C("с")[0])), 5);
}

TEST_F(MenuTest, ScreenRowsShowMenuBarClockAndStatusLine) {
  // Row 0 holds the menu bar, with the clock at its right; row 24 holds the status line.
  EXPECT_EQ(Row(0), "  Файл  Редактирование  Поиск  Утилиты  Настройки  Окна                09:05:07 ");
  EXPECT_EQ(Row(24), " F1 Помощь  F2 Сохранить  F3 Открыть  Alt+F3 Закрыть  F8 Меню  F10 Выход        ");
  // With no desktop file, one untitled edit window fills the desktop.
  EXPECT_EQ(Row(1), "╔═[■]═════════════════════════════ Новый файл ═════════════════════════════[↕]═╗");
  // Row(23, 0, 2) takes only the first two cells of row 23. That is the window's bottom-left
  // corner, so the frame reaches the last desktop row above the status line.
  EXPECT_EQ(Row(23, 0, 2), "╚═");
}

TEST_F(MenuTest, AltHotLetterOpensTheMenuInBothLayouts) {
  // Cyrillic and Latin letters on the same key, in either case, must open the same menu: ф/a for
  // Файл, у/e for Утилиты, о/j for Окна.
  const std::vector<std::pair<char32_t, std::string>> cases = {{U'ф', "Файл"}, {U'a', "Файл"},    {U'Ф', "Файл"},
                                                               {U'A', "Файл"}, {U'у', "Утилиты"}, {U'e', "Утилиты"},
                                                               {U'о', "Окна"}, {U'j', "Окна"}};
  for (const auto& [ch, title] : cases) {
    SCOPED_TRACE(title);
    std::string box_row;
    bool modal_bar = false;
    AltCharThen(ch, {[&] {
                  // While the menu is open, the bar runs modally, so ModalTop is not the
                  // application. The first Esc closes the box and the second leaves the bar, which
                  // the check after the step confirms.
                  modal_bar = app->ModalTop() != app.get();
                  box_row = Row(2);
                  Key(kbEsc);
                  Key(kbEsc);
                }});
    EXPECT_TRUE(modal_bar);
    // The title maps to its bar index (Файл 0, Утилиты 3, Окна 5) and then to the first item that
    // box must show on screen row 2.
    const int item = title == "Файл" ? 0 : title == "Утилиты" ? 3 : 5;
    const std::string first_item = item == 0 ? "Новый" : item == 3 ? "Калькулятор..." : "Черепицей";
    EXPECT_NE(box_row.find(first_item), std::string::npos) << box_row;
    EXPECT_EQ(app->ModalTop(), app.get());
  }
}

TEST_F(MenuTest, FileMenuBoxShowsItemsAndGreysSaveWithoutAWindow) {
  std::vector<std::string> box;
  // The attributes are read at column 4 of the box rows. With the top border on row 1, row 3 is
  // Открыть, 4 Сохранить, 5 Сохранить как, 6 Кодировка and 9 Вызов DOS.
  std::uint8_t open_attr = 0, save_attr = 0, save_as_attr = 0, encoding_attr = 0, shell_attr = 0;
  auto look_at_file_menu = [&] {
    AltCharThen(U'ф', {[&] {
                  // Rows(1, 1, 26, 12) yields 11 rows of 25 cells, the exact size of the expected
                  // box below.
                  box = Rows(1, 1, 26, 12);
                  open_attr = AttrAt(4, 3);
                  save_attr = AttrAt(4, 4);
                  save_as_attr = AttrAt(4, 5);
                  encoding_attr = AttrAt(4, 6);
                  shell_attr = AttrAt(4, 9);
                  Key(kbEsc);
                  Key(kbEsc);
                }});
  };
  look_at_file_menu();
  const std::vector<std::string> expected = {
      "┌───────────────────────┐", "│ Новый                 │", "│ Открыть...         F3 │",
      "│ Сохранить          F2 │", "│ Сохранить как...      │", "│ Кодировка...          │",
      "├───────────────────────┤", "│ Сменить диск...       │", "│ Вызов DOS             │",
      "│ Выход             F10 │", "└───────────────────────┘",
  };
  EXPECT_EQ(box, expected);
  const TPalette& palette = app->AppPalette();
  // The test expects palette entry 2 for an item that can be chosen and entry 3 for a greyed one.
  EXPECT_EQ(save_attr, palette[2]);  // the untitled window is shown
  // Without a visible edit window Save, Save As and Encoding are greyed; the others are not.
  Key(kbAltF3);
  Run();
  IdlePass();
  look_at_file_menu();
  // Greying changes only colours; the box text stays the same.
  EXPECT_EQ(box, expected);
  EXPECT_EQ(open_attr, palette[2]);
  EXPECT_EQ(shell_attr, palette[2]);
  EXPECT_EQ(save_attr, palette[3]);
  EXPECT_EQ(save_as_attr, palette[3]);
  EXPECT_EQ(encoding_attr, palette[3]);
}

TEST_F(MenuTest, F8ActivatesTheMenuBar) {
  // Column 3 of row 0 lies inside "Файл", which starts at column 2.
  std::uint8_t normal = AttrAt(3, 0);
  std::uint8_t during = 0;
  KeyThen(kbF8, {[&] {
            EXPECT_EQ(app->ModalTop(), app->MenuBar());
            during = AttrAt(3, 0);
            Key(kbEsc);
          }});
  EXPECT_NE(during, normal);  // "Файл" is highlighted while the bar is active
  EXPECT_EQ(app->ModalTop(), app.get());
  // F8 then Enter drops "Файл".
  std::string box;
  // The first step runs while the bar is active and presses Enter to drop the Файл box. The second
  // step reads row 2, where that box shows its first item.
  KeyThen(kbF8, {[&] { Key(kbEnter); },
                 [&] {
                   box = Row(2);
                   Key(kbEsc);
                   Key(kbEsc);
                 }});
  EXPECT_NE(box.find("Новый"), std::string::npos) << box;
}

// Each utility letter, typed in either layout or case with Alt, must send exactly one command and
// open a window with the matching title.
TEST_F(MenuTest, UtilityShortcutsOpenTheirDialogsInBothLayouts) {
  const struct {
    char32_t ch;
    std::uint16_t command;
    const char* title;
  } cases[] = {
      {U'k', cmCalculatorDialog, "Калькулятор"},
      {U'л', cmCalculatorDialog, "Калькулятор"},
      {U'K', cmCalculatorDialog, "Калькулятор"},
      {U'Л', cmCalculatorDialog, "Калькулятор"},
      {U'l', cmCalendarDialog, "Календарь"},
      {U'д', cmCalendarDialog, "Календарь"},
      {U'd', cmDictionaryDialog, "Словарь английских слов"},
      {U'в', cmDictionaryDialog, "Словарь английских слов"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // The command log is cleared every round, so the comparison after the step sees only this
    // round's command.
    app->commands.clear();
    std::string title;
    AltCharThen(c.ch, {[&] {
                  // The title is taken only when the modal view is a window; otherwise it stays
                  // empty and the title check fails.
                  if (auto* dialog = dynamic_cast<TWindow*>(app->ModalTop())) title = Cp866ToUtf8(dialog->title);
                  Key(kbEsc);
                }});
    EXPECT_EQ(app->commands, std::vector<std::uint16_t>{c.command});
    EXPECT_EQ(title, c.title);
    EXPECT_EQ(app->ModalTop(), app.get());
  }
}

// Columns 0 to 69 of every row must match their earlier state after Esc, so the help window leaves
// nothing behind on the screen.
TEST_F(MenuTest, FunctionKeysOfTheStatusLine) {
  // F1: cmHelp reaches the application, which runs the help window.
  const std::vector<std::string> before = Rows(0, 0, 70, 25);
  bool help_shown = false;
  KeyThen(kbF1, {[&] {
            help_shown = app->ModalTop() != app.get();
            Key(kbEsc);
          }});
  EXPECT_TRUE(help_shown);
  EXPECT_EQ(app->commands, std::vector<std::uint16_t>{cmHelp});
  EXPECT_EQ(Rows(0, 0, 70, 25), before);
  EXPECT_EQ(app->ModalTop(), app.get());
}

TEST_F(MenuTest, F10EndsTheProgram) {
  Key(kbF10);
  // Run returning false means the program has ended.
  EXPECT_FALSE(Run());
}

TEST_F(MenuTest, QuitFromTheFileMenu) {
  AltChar(U'ф');
  // With the Файл box open, the hot letter typed as plain text picks its item.
  term->PushText("ы");  // В~ы~ход, typed in the Russian layout
  EXPECT_FALSE(Run());
}

}  // namespace
}  // namespace vx::app_test

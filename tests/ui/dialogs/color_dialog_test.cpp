/*
 * These tests drive the colour dialog over the application palette. They start it either through
 * RunColorDialog or through Open, which builds a TColorDialog with the standard groups and keeps
 * it in shown so the steps can read its selected entry and selectors. Steps read rows or single
 * cell attributes and then send keys or clicks. Afterwards the tests check the result, the
 * application palette and the ColorIndexes() record. A derived fixture rebuilds the application so
 * that it shows markers and checks the monochrome looks.
 */
#include "ui/dialogs/color_dialog.h"

#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "ui/core/program.h"
#include "ui/dialogs/color_views.h"
#include "ui/dialogs/standard_dialogs.h"

namespace vx::ui::dialogs_test {
namespace {

// The dialog is 69 x 18, centred: screen columns 5..73, rows 3..20.
constexpr int kLeft = 5;
constexpr int kTop = 3;
// Screen cells: the top-left of the item list, the first foreground and background colour blocks,
// the sample text, and the "Установить" button.
constexpr TPoint kItems{28, 6};
constexpr TPoint kFore{58, 6};
constexpr TPoint kBack{58, 12};
constexpr TPoint kSample{57, 15};
constexpr TPoint kApply{43, 18};

class ColorDialogTest : public DialogTest {
 public:
  // Runs the dialog on the application palette, keeping a pointer to it for the steps.
  std::uint16_t Open(const std::vector<std::function<void()>>& steps) {
    // The dialog gets an empty palette; the application palette reaches it through ExecuteDialog.
    auto dialog = std::make_unique<TColorDialog>(TPalette{}, StandardColorGroups());
    shown = dialog.get();
    const std::uint16_t result = RunSteps(
        [&] {
          const std::uint16_t r = app->ExecuteDialog(std::move(dialog), &app->AppPalette());
          // After a result other than cancel the whole screen is redrawn, so views show the new
          // palette.
          if (r != cmCancel) app->Redraw();
          return r;
        },
        steps);
    // Reset after the run, so the pointer is used only while the steps run.
    shown = nullptr;
    return result;
  }
  Lines Items() const {
    Lines out;
    // Reads up to 11 rows of the item list and drops blank ones.
    for (int y = kItems.y; y < kItems.y + 11; ++y) {
      std::string s = Row(y, kItems.x + 1, kItems.x + 25);
      s.erase(s.find_last_not_of(' ') + 1);
      if (!s.empty()) out.push_back(s);
    }
    return out;
  }
  // Attributes hold the background in the high nibble and the foreground in the low nibble, so
  // 0x6E is yellow (14) on brown (6).
  int SampleAttr() const { return term->Screen().At(kSample.x, kSample.y).attr; }

  TColorDialog* shown = nullptr;
};

TEST_F(ColorDialogTest, LayoutOnAColourScreen) {
  Lines rows;
  const auto result = RunSteps([&] { return RunColorDialog(); }, {[&] {
                                 rows = DialogRows(69, 18);
                                 Key(kbEsc);
                               }});
  EXPECT_EQ(result, cmCancel);
  // Entry 1 ("Цвет" of "Панель экрана") is attribute 0x01 here: blue on
  // black, so the foreground marker stands on blue and the background one on
  // black (shown on grey).
  const Lines expected = {
      "╔═[■]══════════════════════════ Цвета ══════════════════════════════╗",
      "║                                                                   ║",
      "║  Группа              Элемент                        Основной      ║",
      "║   Панель экрана   ▲   Цвет                     ▲   ████◘███████   ║",
      "║   Меню            ■                            ▒   ████████████   ║",
      "║   Диалоговые окна ▒                            ▒   ████████████   ║",
      "║   Редактор        ▒                            ▒   ████████████   ║",
      "║                   ▒                            ▒                  ║",
      "║                   ▒                            ▒    Фоновый       ║",
      "║                   ▒                            ▒   █◘██████████   ║",
      "║                   ▒                            ▒   ████████████   ║",
      "║                   ▒                            ▒                  ║",
      "║                   ▒                            ▒   Текст  Текст   ║",
      "║                   ▼                            ▼   Текст  Текст   ║",
      "║                                                                   ║",
      "║                                       Установить ▄    Отмена   ▄  ║",
      "║                                       ▀▀▀▀▀▀▀▀▀▀▀▀  ▀▀▀▀▀▀▀▀▀▀▀▀  ║",
      "╚═══════════════════════════════════════════════════════════════════╝",
  };
  EXPECT_EQ(rows, expected);
  // The blocks are drawn in their own colours; the sample in entry 1's.
  const ScreenBuffer& s = term->Screen();
  for (int c = 0; c < 16; ++c) {
    SCOPED_TRACE(c);
    // Colour c sits in block row c / 4 and column (c % 4) * 3 of the 4 x 4 grid, e.g. colour 14 at
    // (64, 9).
    EXPECT_EQ(s.At(kFore.x + (c % 4) * 3, kFore.y + c / 4).attr, c);
  }
  // Column +4 belongs to block 1, so the marker is drawn in colour 1's attribute.
  EXPECT_EQ(s.At(kFore.x + 4, kFore.y).attr, 0x01);  // marker on colour 1
  // Column +1 is block 0, which is black; its marker is drawn on grey (0x70) so it can be seen.
  EXPECT_EQ(s.At(kBack.x + 1, kBack.y).attr, 0x70);  // marker on black
  EXPECT_EQ(s.At(kSample.x, kSample.y).attr, 0x01);
}

TEST_F(ColorDialogTest, KeysChooseAnItemAndItsColoursAndConfirmingKeepsThem) {
  Lines menu_items;
  int sample_after_fore = 0;
  int sample_after_back = 0;
  std::uint8_t entry = 0;
  const auto result = Open({
      [&] { Key(kbDown); },  // "Меню"
      [&] {
        // Item i of "Меню" edits entry 2 + i, so Down to the second item selects entry 3.
        menu_items = Items();
        Key(kbTab);   // the item list
        Key(kbDown);  // "Отключенный": entry 3, attribute 0x03
      },
      [&] {
        entry = shown->Entry();
        Key(kbTab);    // the foreground colours
        // Right moves one block and Down one row of four, so 3 becomes 4 and then 8; the
        // background is still 0, which gives 0x08.
        Key(kbRight);  // 3 -> 4
        Key(kbDown);   // 4 -> 8
      },
      [&] {
        sample_after_fore = SampleAttr();
        Key(kbAltA);  // "~Ф~оновый": Ф is on the A key
        // Left from background 0 wraps to 7, which gives 0x78.
        Key(kbLeft);  // 0 -> 7 (round the end)
      },
      [&] {
        sample_after_back = SampleAttr();
        Key(kbEnter);
      },
  });
  EXPECT_EQ(menu_items, (Lines{"Обычный", "Отключенный", "Первая буква", "Выбранный", "Выбранный отключенный",
                               "Первая буква выбранного"}));
  EXPECT_EQ(entry, 3);
  EXPECT_EQ(sample_after_fore, 0x08);
  EXPECT_EQ(sample_after_back, 0x78);
  EXPECT_EQ(result, cmOK);
  EXPECT_EQ(app->AppPalette()[3], 0x78);
  EXPECT_EQ(app->AppPalette()[2], 0x02);  // nothing else changed
  // The record keeps the group last shown, 1, and the item chosen in each group; only "Меню"
  // moved, to item 1.
  EXPECT_EQ(ColorIndexes(), (TColorIndexes{1, {0, 1, 0, 0}}));
}

TEST_F(ColorDialogTest, MouseEditsTheDesktopColourAndTheWholeScreenFollows) {
  int sample = 0;
  const auto result = RunSteps([&] { return RunColorDialog(); }, {
                                                                     [&] {
                                                                       // Colour 14 is block column 2, row 3, and colour 6
                                                                       // is column 2, row 1 of the background grid, so the
                                                                       // sample becomes 0x6E.
                                                                       Click(kFore.x + 7, kFore.y + 3);  // colour 14
                                                                       Click(kBack.x + 6, kBack.y + 1);  // colour 6
                                                                     },
                                                                     [&] {
                                                                       sample = SampleAttr();
                                                                       Click(kApply.x + 2, kApply.y);
                                                                     },
                                                                 });
  EXPECT_EQ(sample, 0x6E);
  EXPECT_EQ(result, cmOK);
  EXPECT_EQ(app->AppPalette()[1], 0x6E);
  // The redraw shows the desktop background in the new colour at both ends of the screen, away
  // from any window.
  Run();
  // The desktop's background is drawn in the new colour.
  EXPECT_EQ(term->Screen().At(0, 2).attr, 0x6E);
  EXPECT_EQ(term->Screen().At(79, 23).attr, 0x6E);
}

TEST_F(ColorDialogTest, CancelChangesNothing) {
  const TPalette before = app->AppPalette();
  const auto result = Open({
      [&] {
        // A colour is changed, but Esc discards it and leaves nothing recorded.
        Key(kbAltJ);  // "~О~сновной": О is on the J key
        Key(kbRight);
      },
      [&] { Key(kbEsc); },
  });
  EXPECT_EQ(result, cmCancel);
  EXPECT_EQ(app->AppPalette(), before);
  EXPECT_EQ(ColorIndexes(), std::nullopt);
}

TEST_F(ColorDialogTest, OpensOnTheRecordedChoice) {
  // Group 3 starts at entry 8, so its recorded item 2 opens the dialog on entry 10. Going back to
  // group 2 restores its item 12, which is entry 33 + 12.
  ColorIndexes() = TColorIndexes{3, {0, 4, 12, 2}};
  std::uint8_t entry = 0;
  Lines items;
  std::uint8_t fore = 0xFF;
  const auto result = Open({[&] {
                              entry = shown->Entry();
                              items = Items();
                              // The foreground selector opens on the entry's current foreground,
                              // 10.
                              fore = shown->ForeSelector()->Color();
                              Key(kbUp);  // back to "Диалоговые окна", which kept its item
                            },
                            [&] {
                              EXPECT_EQ(shown->Entry(), 33 + 12);
                              Key(kbEsc);
                            }});
  EXPECT_EQ(result, cmCancel);
  EXPECT_EQ(entry, 10);  // "Кнопки рамки" of the blue window
  EXPECT_EQ(fore, 10);
  EXPECT_EQ(items.front(), "Рамка пассивная");
}

TEST_F(ColorDialogTest, ARecordForOtherGroupsIsKeptWithinTheDialogsGroups) {
  // Group 9 is beyond the four groups, so the last group is shown at its first item, entry 8. On
  // OK the record is rewritten with group 3 and every item at 0.
  ColorIndexes() = TColorIndexes{9, {200}};
  std::uint8_t entry = 0;
  const auto result = Open({[&] {
    entry = shown->Entry();
    Key(kbEnter);
  }});
  EXPECT_EQ(result, cmOK);
  EXPECT_EQ(entry, 8);  // the last group, its first item
  EXPECT_EQ(ColorIndexes(), (TColorIndexes{3, {0, 0, 0, 0}}));
}

class MonoColorDialogTest : public ColorDialogTest {
 public:
  void SetUp() override {
    ColorDialogTest::SetUp();
    // Rebuilds the application at 80 x 25 with false as the third argument; the test then expects
    // ShowMarkers() to be true.
    MakeApp(80, 25, false).InitViews();
    Run();
  }
};

TEST_F(MonoColorDialogTest, ShowsTheMonochromeLooksInsteadOfColours) {
  ASSERT_TRUE(app->ShowMarkers());
  Lines rows;
  const auto result = Open({
      [&] {
        rows = Rows(kLeft, kTop + 1, kLeft + 69, kTop + 8);
        // In this mode a list of looks replaces the colour blocks. Choosing "Выделенный" and
        // confirming stores 0x0F in entry 1.
        Key(kbAltW);  // "~Ц~вет": Ц is on the W key
        Key(kbDown);  // "Выделенный"
      },
      [&] { Key(kbEnter); },
  });
  const Lines expected = {
      "║                                                                   ║",
      "║  Группа              Элемент                     Цвет             ║",
      "║   Панель экрана   ▲   Цвет                     ▲  (•) Обычный     ║",
      "║   Меню            ■                            ▒  ( ) Выделенный  ║",
      "║   Диалоговые окна ▒                            ▒  ( ) Подчеркнутый║",
      "║   Редактор        ▒                            ▒  ( ) Обратный    ║",
      "║                   ▒                            ▒                  ║",
  };
  EXPECT_EQ(rows, expected);
  EXPECT_EQ(result, cmOK);
  EXPECT_EQ(app->AppPalette()[1], 0x0F);
}

}  // namespace
}  // namespace vx::ui::dialogs_test

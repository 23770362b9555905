/*
 * Opens message boxes modally through RunModal. While each is up, screen rows and palette entries
 * are read, then a key or click answers it. The tests cover the centred 49 x 9 layout, wrapping of
 * long text, UTF-8 messages, the fixed button order, the kind's title, the command each input
 * returns, and boxes placed by MessageBoxRect in desktop or program coordinates.
 */
#include "ui/controls/message_box.h"

#include <gtest/gtest.h>

#include "harness.h"
#include "ui/core/commands.h"

namespace vx::ui::controls_test {
namespace {

using Lines = std::vector<std::string>;

// The box of MessageBox: 49 x 9, centred on the 80 x 23 desktop (screen rows
// 8..16, columns 15..63), with its shadow beside and below.
TEST_F(ControlsTest, MessageBoxLayoutIsFortyNineByNineCentredOnTheDesktop) {
  Lines rows;
  Lines colors;
  const auto result = RunModal(
      [&] {
        // The path does not fit on the first text row of 44 columns, so the text breaks at the
        // space before it.
        return MessageBox(C("Ошибка чтения файла C:\\TEXTS\\ОЧЕНЬ\\ДЛИННОЕ\\ИМЯ\\ФАЙЛА.TXT."), mfError | mfOKButton);
      },
      [&] {
        // One row and column of desktop around the box are kept so the shadow, two columns right
        // and one row below, shows. (80 - 49) / 2 = 15 and (23 - 9) / 2 = 7 put the box at screen
        // columns 15..63, rows 8..16.
        rows = Rows(14, 7, 66, 18);
        for (int y = 8; y < 17; ++y) colors.push_back(Entries(y, 15, 64));
        Key(kbEnter);
      });
  // Enter presses the only button, focused from the start, so the box answers cmOK.
  EXPECT_EQ(result, cmOK);
  const Lines expected = {
      "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
      "░╔═[■]═══════════════ Ошибка ════════════════════╗░░",
      "░║                                               ║░░",
      "░║  Ошибка чтения файла                          ║░░",
      "░║  C:\\TEXTS\\ОЧЕНЬ\\ДЛИННОЕ\\ИМЯ\\ФАЙЛА.TXT.        ║░░",
      "░║                                               ║░░",
      "░║                                               ║░░",
      "░║                      OK   ▄                   ║░░",
      "░║                    ▀▀▀▀▀▀▀▀                   ║░░",
      "░╚═══════════════════════════════════════════════╝░░",
      "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
  };
  EXPECT_EQ(rows, expected);
  // Frame and background (2), close icon (3), static text (6), the focused
  // button (12) with its hot letter (14) and shadow (15).
  const Lines expected_colors = {
      "2x2 3x3 2x44",
      "2x49",
      "2x3 6x44 2x2",
      "2x3 6x44 2x2",
      "2x3 6x44 2x2",
      "2x3 6x44 2x2",
      "2x19 15x1 12x4 14x1 12x3 15x1 2x20",
      "2x19 15x10 2x20",
      "2x49",
  };
  EXPECT_EQ(colors, expected_colors);
}

// A message that carries the user's data (a file name) is UTF-8; the box's
// own texts stay the framework's.
TEST_F(ControlsTest, AUtf8MessageShowsAnyCharacter) {
  Lines rows;
  // mfUtf8Text makes the message text UTF-8, so Ukrainian, Chinese and € all show. Both Chinese
  // characters take two cells each.
  RunModal([&] { return MessageBox("Файл «Робочий стіл/中文.txt» — €5", mfError | mfOKButton | mfUtf8Text); },
           [&] {
             rows = Rows(16, 10, 64, 11);
             Key(kbEnter);
           });
  EXPECT_EQ(rows, (Lines{"  Файл «Робочий стіл/中文.txt» — €5            ║"}));
}

TEST_F(ControlsTest, MessageBoxButtonsStandInARowInTheirFixedOrder) {
  Lines rows;
  // Buttons appear as Yes, No, OK, Cancel whatever the order of the flags. Only the layout is
  // checked, so Esc just closes the box.
  RunModal([&] { return MessageBox(C("Сохранить?"), mfConfirmation | mfYesNoCancel | mfOKButton); },
           [&] {
             rows = Rows(15, 14, 64, 16);
             Key(kbEsc);
           });
  const Lines expected = {
      "║    Да   ▄     Нет   ▄      OK   ▄    Отмена ▄ ║",
      "║  ▀▀▀▀▀▀▀▀    ▀▀▀▀▀▀▀▀    ▀▀▀▀▀▀▀▀    ▀▀▀▀▀▀▀▀ ║",
  };
  EXPECT_EQ(rows, expected);
}

TEST_F(ControlsTest, MessageBoxTitleComesFromTheKind) {
  const std::pair<std::uint16_t, std::string> kinds[] = {
      {mfWarning, "═ Предупреждение ═"},
      {mfError, "═ Ошибка ═"},
      {mfInformation, "═ Информация ═"},
      {mfConfirmation, "═ Подтверждение ═"},
  };
  for (const auto& [each_kind, title] : kinds) {
    SCOPED_TRACE(title);
    const auto kind = each_kind;  // clang 14 cannot capture a structured binding
    std::string top;
    RunModal([&] { return MessageBox("x", kind | mfOKButton); },
             [&] {
               // Screen row 8 is the box's top frame row, which carries the title.
               top = Row(8, 15, 64);
               Key(kbEsc);
             });
    EXPECT_NE(top.find(title), std::string::npos) << top;
  }
}

TEST_F(ControlsTest, MessageBoxAnswersWithTheCommandOfThePressedButton) {
  struct Case {
    const char* name;
    std::function<void(ControlsTest&)> input;
    std::uint16_t result;
  };
  // Buttons of a Yes/No/Cancel box: "Да" at columns 23..30 of row 14, "Нет"
  // at 35..42, "Отмена" at 47..54.
  const Case cases[] = {
      {"Enter on the first button", [](ControlsTest& t) { t.Key(kbEnter); }, cmYes},
      {"Space on the first button", [](ControlsTest& t) { t.Key(kbSpace); }, cmYes},
      {"Tab then Enter",
       [](ControlsTest& t) {
         t.Key(kbTab);
         t.Key(kbEnter);
       },
       cmNo},
      {"Alt+Н", [](ControlsTest& t) { t.Key(kbAltY); }, cmNo},
      {"plain н", [](ControlsTest& t) { t.Type("н"); }, cmNo},
      {"plain Н", [](ControlsTest& t) { t.Type("Н"); }, cmNo},
      // A letter on the key of н in the other layout answers nothing.
      {"plain y, then Esc",
       [](ControlsTest& t) {
         t.Type("y");
         t.Key(kbEsc);
       },
       cmCancel},
      {"Alt+Д", [](ControlsTest& t) { t.Key(kbAltL); }, cmYes},
      {"click on Отмена", [](ControlsTest& t) { t.Click(50, 14); }, cmCancel},
      {"click on Нет", [](ControlsTest& t) { t.Click(38, 14); }, cmNo},
      {"Esc", [](ControlsTest& t) { t.Key(kbEsc); }, cmCancel},
      {"the close icon", [](ControlsTest& t) { t.Click(18, 8); }, cmCancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RunModal([&] { return MessageBox("?", mfInformation | mfYesNoCancel); }, [&] { c.input(*this); }),
              c.result);
  }
}

TEST_F(ControlsTest, MessageBoxRectUsesTheGivenDesktopRectangle) {
  Lines rows;
  RunModal(
      [&] {
        // The rectangle is in desktop coordinates: its top row 7 is screen row 8, so the 30 x 8
        // box covers screen rows 8..15.
        return MessageBoxRect(TRect(25, 7, 55, 15), C("Сохранить настройки?"),
                              mfInformation | mfYesButton | mfNoButton);
      },
      [&] {
        rows = Rows(25, 8, 55, 16);
        Key(kbEsc);
      });
  const Lines expected = {
      "╔═[■]════ Информация ════════╗", "║                            ║", "║  Сохранить настройки?      ║",
      "║                            ║", "║                            ║", "║       Да   ▄     Нет   ▄   ║",
      "║     ▀▀▀▀▀▀▀▀    ▀▀▀▀▀▀▀▀   ║", "╚════════════════════════════╝",
  };
  EXPECT_EQ(rows, expected);
}

TEST_F(ControlsTest, MessageBoxInAppIsPlacedInProgramCoordinates) {
  std::string top;
  // With mfInsertInApp the rectangle counts from the screen's top-left corner, so the frame starts
  // on screen row 0, not below the menu row.
  RunModal([&] { return MessageBoxRect(TRect(0, 0, 30, 8), "x", mfInsertInApp | mfOKButton); },
           [&] {
             top = Row(0, 0, 6);
             Key(kbEsc);
           });
  EXPECT_EQ(top, "╔═[■]═");
}

}  // namespace
}  // namespace vx::ui::controls_test

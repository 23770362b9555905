/*
 * Drives the calculator settings dialog through the test harness and checks its layout, colours,
 * cursor, tab order and the global CalcOptions it reads and writes. Each lambda passed to RunSteps
 * acts on the open modal dialog by keys and screen reads. The test body then checks CalcOptions
 * once the dialog has closed. CalcOptions is shared by every test here, so tests that depend on it
 * set it before opening the dialog. Calculate opens the calculator itself, which shows how the
 * stored radix and number system change evaluation.
 */
#include "utilities/calc_settings_dialog.h"

#include <string>
#include <vector>

#include "harness.h"
#include "numeric/calc_options.h"
#include "utilities/calculator_dialog.h"
#include "utilities/utilities.h"

namespace vx::utilities_test {
namespace {

using Lines = std::vector<std::string>;

// The dialog is centred on the 80 x 23 desktop: its (0, 0) is screen (15, 4).
constexpr int kLeft = 15;
constexpr int kTop = 4;

// Calculate types the expression and presses Enter in one step. The next step reads the result
// line and closes the calculator with Esc.
class CalcSettingsTest : public UtilitiesTest {
 public:
  // Evaluates one expression in a calculator dialog and returns its result line.
  std::string Calculate(const std::string& expression) {
    std::string result;
    RunSteps(RunCalculator, {[&] {
                               Type(expression);
                               Key(ui::kbEnter);
                             },
                             [&] {
                               result = dynamic_cast<TCalculatorDialog*>(Modal())->ResultLine()->Text();
                               Key(ui::kbEsc);
                             }});
    return result;
  }
};

TEST_F(CalcSettingsTest, ShowsTheSettingsWithTheRadixOverTheFirstRadioButton) {
  // Set before opening, so the radix line shows "16" over the first radio item.
  CalcOptions.Radix = 16;
  const Lines expected = {
      "╔═[■]═══════ Настройки калькулятора ════════════╗", "║                                               ║",
      "║  Система счисления     Углы                   ║", "║   (•)  16 -чная         (•) Градусы           ║",
      "║   ( ) Римские цифры     ( ) Радианы           ║", "║   ( ) Определить        ( ) Определить        ║",
      "║                                               ║", "║   [ ] Информация об ошибках                   ║",
      "║   [ ] Использовать сокращения                 ║", "║   [ ] Коррекция выражения                     ║",
      "║                                               ║", "║  Количество значащих цифр:  5                 ║",
      "║                                               ║", "║                                               ║",
      "║           Установить ▄    Отмена   ▄          ║", "║           ▀▀▀▀▀▀▀▀▀▀▀▀  ▀▀▀▀▀▀▀▀▀▀▀▀          ║",
      "╚═══════════════════════════════════════════════╝",
  };
  RunSteps(RunCalculatorSettings, {[&] {
             EXPECT_EQ(Rows(kLeft, kTop, kLeft + 49, kTop + 17), expected);
             // The focused number-system buttons (17) with the radix line (19)
             // over the first item's blanks; the lit label "Система счисления".
             EXPECT_EQ(Entries(kTop + 2, kLeft, kLeft + 49), "2x2 8x1 9x1 8x17 2x3 7x1 9x1 7x4 2x19");
             EXPECT_EQ(Entries(kTop + 3, kLeft, kLeft + 49), "2x3 17x5 19x4 17x10 2x3 16x5 18x1 16x10 2x8");
             EXPECT_EQ(Entries(kTop + 11, kLeft, kLeft + 49), "2x2 7x12 9x1 7x14 19x5 2x15");
             // The cursor is on the marker of the first item.
             EXPECT_EQ(Cursor().x, kLeft + 5);
             EXPECT_EQ(Cursor().y, kTop + 3);
             Key(ui::kbEsc);
           }});
}

TEST_F(CalcSettingsTest, TabVisitsTheControlsInInsertionOrder) {
  std::vector<ui::TRect> visited;
  std::vector<std::function<void()>> steps;
  // Seven Tabs, with the focused view's bounds noted before each one. The eighth note equals the
  // first, which shows focus wraps after seven controls. Bounds are in dialog coordinates. The
  // radix line {8,3,12,4} sits on row 3 over the first radio item.
  for (int i = 0; i < 7; ++i) {
    steps.push_back([&] {
      visited.push_back(static_cast<ui::TGroup*>(Modal())->Current()->GetBounds());
      Key(ui::kbTab);
    });
  }
  steps.push_back([&] {
    visited.push_back(static_cast<ui::TGroup*>(Modal())->Current()->GetBounds());
    Key(ui::kbEsc);
  });
  RunSteps(RunCalculatorSettings, steps);
  const std::vector<ui::TRect> expected = {
      {3, 3, 22, 6},    {8, 3, 12, 4},    {25, 3, 41, 6},   {3, 7, 32, 10},
      {29, 11, 34, 12}, {10, 14, 24, 16}, {24, 14, 38, 16}, {3, 3, 22, 6},
  };
  EXPECT_EQ(visited, expected);
}

TEST_F(CalcSettingsTest, OpensWithTheRecordAndTheRadixCutToTwoDigits) {
  // The radix 100 has three digits, but the dialog shows only its first two, "10".
  CalcOptions = {1, 100, 2, 5, 12, 1};
  const CalcSettingsData data = CalcSettingsDataFrom(CalcOptions);
  EXPECT_EQ(data.NumberSystem, 1);
  EXPECT_EQ(data.Radix.str(), "10");
  EXPECT_EQ(data.AngleUnit, 2);
  EXPECT_EQ(data.CalcFlags, 5);
  EXPECT_EQ(data.SignificantDigits.str(), "12");
  // Confirming without a change stores the two digits shown.
  RunSteps(RunCalculatorSettings, {[&] { Key(ui::kbEnter); }});
  EXPECT_EQ(CalcOptions.Radix, 10);
  EXPECT_EQ(CalcOptions.NumberSystem, 1);
  EXPECT_EQ(CalcOptions.AngleUnit, 2);
  EXPECT_EQ(CalcOptions.CalcFlags, 5);
  EXPECT_EQ(CalcOptions.SignificantDigits, 12);
  EXPECT_EQ(CalcOptions.WorkRadix, 1);
}

// A confirmed record and what CalcOptions holds afterwards.
struct Applied {
  std::uint16_t number_system;
  const char* radix;
  const char* digits;
  int stored_radix;
  int work_radix;
  int stored_digits;
};

TEST_F(CalcSettingsTest, StoresTheTextsAsTheLowBitsOfTheirNumbers) {
  // The texts are read as numbers whose low eight bits are stored: "300" gives 300-256=44, "-1"
  // gives 255 and "-2" gives 254. Leading zeros are ignored, and empty or non-numeric text gives
  // 0. In this table WorkRadix is 1 for number system 1, is the radix for radix 1, 2 and 16, and
  // is 10 for radix 0, 44 and 255.
  const Applied cases[] = {
      {0, "16", "5", 16, 16, 5}, {0, "0016", "005", 16, 16, 5}, {0, "2", "11", 2, 2, 11}, {0, "300", "300", 44, 10, 44},
      {0, "", "", 0, 10, 0},     {0, "ab", "x1", 0, 10, 0},     {0, "1", "5", 1, 1, 5},   {1, "16", "5", 16, 1, 5},
      {2, "16", "5", 16, 16, 5}, {0, "-1", "-2", 255, 10, 254},
  };
  for (const Applied& c : cases) {
    SCOPED_TRACE(std::string(c.radix) + " / " + c.digits);
    CalcSettingsData data;
    data.NumberSystem = c.number_system;
    data.Radix = c.radix;
    data.SignificantDigits = c.digits;
    ApplyCalcSettingsData(data);
    EXPECT_EQ(CalcOptions.NumberSystem, c.number_system);
    EXPECT_EQ(CalcOptions.Radix, c.stored_radix);
    EXPECT_EQ(CalcOptions.WorkRadix, c.work_radix);
    EXPECT_EQ(CalcOptions.SignificantDigits, c.stored_digits);
  }
}

TEST_F(CalcSettingsTest, Radix16MakesTheCalculatorReadAndWriteHexadecimal) {
  RunSteps(RunCalculatorSettings, {[&] {
             // Typing replaces the selected text, so the line reads "16" whatever it held.
             Key(ui::kbTab);  // the radix line, its text selected
             Type("16");
             Key(ui::kbEnter);
           }});
  EXPECT_EQ(CalcOptions.Radix, 16);
  EXPECT_EQ(CalcOptions.WorkRadix, 16);
  // In hexadecimal FF+1 is 100 and A*2 is 14, so both input and output use base 16.
  EXPECT_EQ(Calculate("FF+1"), "100");
  EXPECT_EQ(Calculate("A*2"), "14");
  // Roman numerals: the second item, whatever the radix.
  RunSteps(RunCalculatorSettings, {[&] {
             Key(ui::kbDown);
             Key(ui::kbEnter);
           }});
  // Radix stays 16 and only WorkRadix changes. Going back to the first item brings 16 back.
  EXPECT_EQ(CalcOptions.WorkRadix, 1);
  EXPECT_EQ(Calculate("XII+III"), "XV");
  // Back to the first item: the radix again.
  RunSteps(RunCalculatorSettings, {[&] {
             Key(ui::kbUp);
             Key(ui::kbEnter);
           }});
  EXPECT_EQ(CalcOptions.WorkRadix, 16);
}

TEST_F(CalcSettingsTest, StoresTheButtonsAndAllThreeSwitches) {
  RunSteps(RunCalculatorSettings, {[&] {
                                     Key(ui::kbTab);
                                     // Two Downs reach the third angle item, stored 0-based as
                                     // AngleUnit 2. Space toggles the focused switch and Down
                                     // moves to the next one.
                                     Key(ui::kbTab);  // the angle units
                                     Key(ui::kbDown);
                                     Key(ui::kbDown);  // "Определить"
                                     Key(ui::kbTab);   // the switches
                                     Key(ui::kbSpace);
                                     Key(ui::kbDown);
                                     Key(ui::kbSpace);
                                     Key(ui::kbDown);
                                     Key(ui::kbSpace);
                                   },
                                   [&] {
                                     // Checked in a later step, before Enter, so the third toggle
                                     // is visible on screen.
                                     EXPECT_EQ(Row(kTop + 9, kLeft + 3, kLeft + 29), " [X] Коррекция выражения  ");
                                     Key(ui::kbEnter);
                                   }});
  EXPECT_EQ(CalcOptions.AngleUnit, 2);
  EXPECT_EQ(CalcOptions.CalcFlags, ErrorInfo | UseAbbreviations | CorrectExpression);
}

TEST_F(CalcSettingsTest, CancellingAfterEditingEveryControlChangesNothing) {
  // Every control is edited and then Esc pressed. Each field must equal the copy taken before.
  const CalcOptionsRecord before = CalcOptions;
  RunSteps(RunCalculatorSettings, {[&] {
                                     Key(ui::kbDown);
                                     Key(ui::kbTab);
                                     Type("8");
                                     Key(ui::kbTab);
                                     Key(ui::kbDown);
                                     Key(ui::kbTab);
                                     Key(ui::kbSpace);
                                     Key(ui::kbTab);
                                     Type("9");
                                   },
                                   [&] { Key(ui::kbEsc); }});
  EXPECT_EQ(CalcOptions.NumberSystem, before.NumberSystem);
  EXPECT_EQ(CalcOptions.Radix, before.Radix);
  EXPECT_EQ(CalcOptions.AngleUnit, before.AngleUnit);
  EXPECT_EQ(CalcOptions.CalcFlags, before.CalcFlags);
  EXPECT_EQ(CalcOptions.SignificantDigits, before.SignificantDigits);
  EXPECT_EQ(CalcOptions.WorkRadix, before.WorkRadix);
}

}  // namespace
}  // namespace vx::utilities_test

// The calculator, its settings and the calendar in the real program: the
// worked example, division by zero with the cursor at the fault, radix 16
// from the settings dialog (also after a restart), February 2024.

#include <ctime>
#include <string>

#include "utilities_e2e.h"

namespace vx::e2e {
namespace {

TEST_F(UtilitiesE2E, CalculatorEvaluatesAndPlacesTheCursorAtAFault) {
  Start();
  Open(
      "\x1b"
      "k",
      "Калькулятор");
  const Dialog& d = kCalculator;
  Rows rows = tmux_->Screen();
  ExpectFrame(rows, d, "Калькулятор");
  ExpectTexts(rows, d,
              {
                  {3, 2, "Выражения:"},
                  {45, 3, "▐↓▌"},
                  {3, 5, "Результаты:"},
                  {14, 10, "Вычислить ▄"},
                  {29, 10, "Выход   ▄"},
              });
  // The focus is on the expression line, whose text starts one column in.
  EXPECT_TRUE(WaitForCursor(d.At(4, 3))) << tmux_->Dump();

  tmux_->Type("2*(3+4)-sin 30");
  tmux_->Keys({"Enter"});
  EXPECT_TRUE(WaitForTextAt(d.At(4, 6), "13.5 ")) << tmux_->Dump();
  EXPECT_TRUE(WaitForCursor(d.At(4 + 14, 3))) << tmux_->Dump();  // left where it was

  Close("Калькулятор");
  Open("\x1bл", "Калькулятор");  // the same key in the Cyrillic layout
  rows = tmux_->Screen();
  EXPECT_EQ(TextAt(rows, d.At(4, 3), "              "), "              ") << "the lines start empty";
  EXPECT_EQ(TextAt(rows, d.At(4, 6), "      "), "      ");
  tmux_->Type("1/0");
  tmux_->Keys({"Enter"});
  ASSERT_TRUE(tmux_->WaitForText(" Ошибка ")) << tmux_->Dump();
  EXPECT_TRUE(tmux_->WaitForText("Деление на 0.")) << tmux_->Dump();
  tmux_->Keys({"Enter"});
  ASSERT_TRUE(tmux_->WaitForText(" Ошибка ", false)) << tmux_->Dump();
  EXPECT_TRUE(WaitForTextAt(d.At(4, 6), "ошибка ")) << tmux_->Dump();
  EXPECT_TRUE(WaitForTextAt(d.At(4, 3), "1/0 ")) << "kept as typed\n" << tmux_->Dump();
  EXPECT_TRUE(WaitForCursor(d.At(4 + 1, 3))) << "on the '/'\n" << tmux_->Dump();
  Close("Калькулятор");
  Quit();
}

TEST_F(UtilitiesE2E, SettingsSwitchTheCalculatorToHexadecimal) {
  Start();
  OpenSetting("к", "Настройки калькулятора");
  const Dialog& d = kCalcSettings;
  Rows rows = tmux_->Screen();
  ExpectFrame(rows, d, "Настройки калькулятора");
  ExpectTexts(rows, d,
              {
                  {3, 2, "Система счисления"},
                  {25, 2, "Углы"},
                  // The radix line lies over the first item's leading blanks: "10 -чная".
                  {3, 3, " (•)  10 -чная"},
                  {3, 4, " ( ) Римские цифры"},
                  {25, 3, " (•) Градусы"},
                  {3, 9, " [ ] Коррекция выражения"},
                  {3, 11, "Количество значащих цифр:  5"},
              });
  EXPECT_TRUE(WaitForCursor(d.At(5, 3))) << "focus on the number-system buttons\n" << tmux_->Dump();

  tmux_->Keys({"Tab"});  // to the radix line, its text selected
  ASSERT_TRUE(WaitForCursor(d.At(8 + 3, 3))) << tmux_->Dump();
  tmux_->Type("16");
  tmux_->Keys({"Enter"});
  ASSERT_TRUE(tmux_->WaitForText(" Настройки калькулятора ", false)) << tmux_->Dump();

  Open(
      "\x1b"
      "k",
      "Калькулятор");
  tmux_->Type("FF+1");
  tmux_->Keys({"Enter"});
  EXPECT_TRUE(WaitForTextAt(kCalculator.At(4, 6), "100 ")) << tmux_->Dump();
  Close("Калькулятор");

  OpenSetting("к", "Настройки калькулятора");
  EXPECT_TRUE(WaitForTextAt(d.At(3, 3), " (•)  16 -чная")) << tmux_->Dump();
  Close("Настройки калькулятора");

  // Saved with Shift+F9, the radix is there at the next start.
  tmux_->Keys({"S-F9"});
  ASSERT_TRUE(tmux_->WaitForText("Сохранить настройки?")) << tmux_->Dump();
  tmux_->Keys({"Enter"});
  ASSERT_TRUE(tmux_->WaitForText("Сохранить настройки?", false)) << tmux_->Dump();
  Quit();
  tmux_->Command("clear");
  Start();
  Open(
      "\x1b"
      "k",
      "Калькулятор");
  tmux_->Type("FF+1");
  tmux_->Keys({"Enter"});
  EXPECT_TRUE(WaitForTextAt(kCalculator.At(4, 6), "100 ")) << tmux_->Dump();
  Close("Калькулятор");
  Quit();
}

TEST_F(UtilitiesE2E, CalendarShowsFebruary2024) {
  Start();
  Open("\x1bд", "Календарь");  // Alt+L in the Cyrillic layout
  const Dialog& d = kCalendar;
  // It opens on today's month and year.
  const std::time_t now = std::time(nullptr);
  std::tm today{};
  localtime_r(&now, &today);
  const int month = today.tm_mon + 1;
  Rows rows = tmux_->Screen();
  ExpectFrame(rows, d, "Календарь");
  ExpectTexts(rows, d,
              {
                  {4, 2, "Месяц:"},
                  {26, 2, "Год:"},
                  {32, 2, std::to_string(today.tm_year + 1900)},
                  {5, 2 + month, "(•)"},
                  {26, 4, "пн вт ср чт пт сб вс"},
                  {31, 12, "Показать ▄"},
                  {32, 14, "Выход   ▄"},
              });
  EXPECT_TRUE(WaitForCursor(d.At(36, 2))) << "focus on the selected year\n" << tmux_->Dump();

  tmux_->Type("2024");  // replaces the selected year
  tmux_->Type(
      "\x1b"
      "v");  // Alt+М: the month buttons
  ASSERT_TRUE(WaitForCursor(d.At(6, 2 + month))) << tmux_->Dump();
  for (int m = month; m > 2; --m) tmux_->Keys({"Up"});
  if (month == 1) tmux_->Keys({"Down"});
  tmux_->Keys({"Enter"});
  // Each cell is a blank and two columns of the day, Monday first.
  const Rows february = {
      "           1  2  3  4", "  5  6  7  8  9 10 11", " 12 13 14 15 16 17 18",
      " 19 20 21 22 23 24 25", " 26 27 28 29         ", "                     ",
  };
  ASSERT_TRUE(WaitForTextAt(d.At(25, 5), february[0])) << tmux_->Dump();
  rows = tmux_->Screen();
  for (int week = 0; week < 6; ++week) {
    SCOPED_TRACE(week);
    EXPECT_EQ(TextAt(rows, d.At(25, 5 + week), february[static_cast<std::size_t>(week)]),
              february[static_cast<std::size_t>(week)]);
  }
  ExpectTexts(rows, d,
              {
                  {4, 4, " (•) Февраль"},
                  {32, 2, "2024"},
              });

  // A year before the calendar's first one blanks the grid.
  tmux_->Type("\x1bг");  // Alt+Г: the year, selected so that typing replaces it
  tmux_->Type("1581");
  tmux_->Keys({"Enter"});
  EXPECT_TRUE(WaitForTextAt(d.At(25, 5), "                     ")) << tmux_->Dump();
  EXPECT_TRUE(WaitForTextAt(d.At(25, 9), "                     ")) << tmux_->Dump();
  EXPECT_TRUE(WaitForTextAt(d.At(32, 2), "1581 ")) << tmux_->Dump();
  Close("Календарь");
  Quit();
}

}  // namespace
}  // namespace vx::e2e

// The calculator, its settings and the calendar in the real program: the
// worked example, division by zero with the cursor at the fault, radix 16
// from the settings dialog (also after a restart), February 2024.

#include "utilities_e2e.h"

namespace vx::e2e {
namespace {

TEST_F(UtilitiesE2E, CalculatorEvaluatesAndPlacesTheCursorAtAFault) {
  Start();
  Open("\x1b" "k", "Калькулятор");
  const Dialog& d = kCalculator;
  Rows rows = tmux_->Screen();
  ExpectFrame(rows, d, "Калькулятор");
  EXPECT_EQ(TextAt(rows, d.At(3, 2), "Выражения:"), "Выражения:");
  EXPECT_EQ(TextAt(rows, d.At(45, 3), "▐↓▌"), "▐↓▌");
  EXPECT_EQ(TextAt(rows, d.At(3, 5), "Результаты:"), "Результаты:");
  EXPECT_EQ(TextAt(rows, d.At(14, 10), "Вычислить ▄"), "Вычислить ▄");
  EXPECT_EQ(TextAt(rows, d.At(29, 10), "Выход   ▄"), "Выход   ▄");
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
  EXPECT_EQ(TextAt(rows, d.At(3, 2), "Система счисления"), "Система счисления");
  EXPECT_EQ(TextAt(rows, d.At(25, 2), "Углы"), "Углы");
  // The radix line lies over the first item's leading blanks: "10 -чная".
  EXPECT_EQ(TextAt(rows, d.At(3, 3), " (•)  10 -чная"), " (•)  10 -чная");
  EXPECT_EQ(TextAt(rows, d.At(3, 4), " ( ) Римские цифры"), " ( ) Римские цифры");
  EXPECT_EQ(TextAt(rows, d.At(25, 3), " (•) Градусы"), " (•) Градусы");
  EXPECT_EQ(TextAt(rows, d.At(3, 9), " [ ] Коррекция выражения"), " [ ] Коррекция выражения");
  EXPECT_EQ(TextAt(rows, d.At(3, 11), "Количество значащих цифр:  5"), "Количество значащих цифр:  5");
  EXPECT_TRUE(WaitForCursor(d.At(5, 3))) << "focus on the number-system buttons\n" << tmux_->Dump();

  tmux_->Keys({"Tab"});  // to the radix line, its text selected
  ASSERT_TRUE(WaitForCursor(d.At(8 + 3, 3))) << tmux_->Dump();
  tmux_->Type("16");
  tmux_->Keys({"Enter"});
  ASSERT_TRUE(tmux_->WaitForText(" Настройки калькулятора ", false)) << tmux_->Dump();

  Open("\x1b" "k", "Калькулятор");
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
  Open("\x1b" "k", "Калькулятор");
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
  Rows rows = tmux_->Screen();
  ExpectFrame(rows, d, "Календарь");
  EXPECT_EQ(TextAt(rows, d.At(4, 2), "Месяц:"), "Месяц:");
  EXPECT_EQ(TextAt(rows, d.At(26, 2), "Год:"), "Год:");
  EXPECT_EQ(TextAt(rows, d.At(4, 3), " (•) Январь"), " (•) Январь");
  EXPECT_EQ(TextAt(rows, d.At(4, 14), " ( ) Декабрь"), " ( ) Декабрь");
  EXPECT_EQ(TextAt(rows, d.At(26, 4), "пн вт ср чт пт сб вс"), "пн вт ср чт пт сб вс");
  EXPECT_EQ(TextAt(rows, d.At(31, 12), "Показать ▄"), "Показать ▄");
  EXPECT_EQ(TextAt(rows, d.At(32, 14), "Выход   ▄"), "Выход   ▄");
  EXPECT_TRUE(WaitForCursor(d.At(32, 2))) << "focus on the year\n" << tmux_->Dump();

  tmux_->Type("2024");
  tmux_->Type("\x1b" "v");  // Alt+М: the month buttons
  ASSERT_TRUE(WaitForCursor(d.At(6, 3))) << tmux_->Dump();
  tmux_->Keys({"Down"});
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
  EXPECT_EQ(TextAt(rows, d.At(4, 4), " (•) Февраль"), " (•) Февраль");
  EXPECT_EQ(TextAt(rows, d.At(32, 2), "2024"), "2024");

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

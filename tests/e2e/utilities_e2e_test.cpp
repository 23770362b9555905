// The utilities in the real program, in an 80 x 25 tmux pane: the calculator
// (the worked example, division by zero, hexadecimal after the settings
// dialog), the calendar, the dictionary with a real english.dic and its
// not-found bell, and the mouse settings. Each dialog is also checked where
// its views stand: it is centred on the 80 x 23 desktop below the menu bar.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tmux_session.h"

namespace vx::e2e {
namespace {

namespace fs = std::filesystem;
using Rows = std::vector<std::string>;
using Point = std::pair<int, int>;

// Where a dialog of the given size stands on the screen: centred on the
// desktop, which fills rows 1 to 23.
struct Dialog {
  int width, height;
  int Left() const { return (80 - width) / 2; }
  int Top() const { return 1 + (23 - height) / 2; }
  // The screen point of a point in the dialog's coordinates.
  Point At(int x, int y) const { return {Left() + x, Top() + y}; }
};

constexpr Dialog kCalculator{51, 13};
constexpr Dialog kCalcSettings{49, 17};
constexpr Dialog kCalendar{50, 18};
constexpr Dialog kDictionary{59, 16};
constexpr Dialog kMouse{34, 12};

// The text at a screen point, as wide as `text`.
std::string TextAt(const Rows& rows, Point at, const std::string& text) {
  if (at.second < 0 || at.second >= static_cast<int>(rows.size())) return {};
  const int width = static_cast<int>(Columns(text).size());
  return ColumnSlice(rows[static_cast<std::size_t>(at.second)], at.first, at.first + width);
}

// The column of the first `glyph` in a row between two columns, or -1.
int ColumnOf(const std::string& row, char32_t glyph, int from, int to) {
  const std::u32string cols = Columns(row);
  for (int x = from; x < to && x < static_cast<int>(cols.size()); ++x)
    if (cols[static_cast<std::size_t>(x)] == glyph) return x;
  return -1;
}

class UtilitiesE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
    std::string pattern = (fs::temp_directory_path() / "vx_e2e_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    tmux_ = std::make_unique<TmuxSession>(dir_.string(), 80, 25);
  }
  void TearDown() override {
    tmux_.reset();
    std::error_code ignored;
    if (!dir_.empty()) fs::remove_all(dir_, ignored);
  }

  // Starts the program (its output recorded in `log` when one is named),
  // closes the greeting and waits for the empty desktop.
  void Start(const std::string& log = {}) {
    const std::string program = VX_BINARY;
    tmux_->Command((log.empty() ? program : "script -qfec " + program + " " + log) + "; echo \"exit=$?\"");
    ASSERT_TRUE(tmux_->WaitForText("Добро пожаловать")) << tmux_->Dump();
    tmux_->Keys({"Escape"});
    ASSERT_TRUE(tmux_->WaitForText("Добро пожаловать", false)) << tmux_->Dump();
  }
  // Ends the program with F10 and expects a clean exit (under the sanitizers
  // this also means no leak and no fault on the way out).
  void Quit() {
    tmux_->Keys({"F10"});
    EXPECT_TRUE(tmux_->WaitForText("exit=0")) << tmux_->Dump();
  }
  // Sends keys that open a dialog and waits until its title shows.
  void Open(const std::string& keys, const std::string& title) {
    tmux_->Type(keys);
    ASSERT_TRUE(tmux_->WaitForText(" " + title + " ")) << tmux_->Dump();
  }
  // Closes the dialog with Esc and waits until its title is gone.
  void Close(const std::string& title) {
    tmux_->Keys({"Escape"});
    ASSERT_TRUE(tmux_->WaitForText(" " + title + " ", false)) << tmux_->Dump();
  }
  // Opens a dialog of the Settings menu by its hot letter.
  void OpenSetting(const std::string& letter, const std::string& title) {
    tmux_->Type("\x1b" "y");  // Alt+Н: the Settings menu
    ASSERT_TRUE(tmux_->WaitForText("Мышь...")) << tmux_->Dump();
    Open(letter, title);
  }
  bool WaitForTextAt(Point at, const std::string& text) const {
    return tmux_->WaitFor([&](const Rows& rows) { return TextAt(rows, at, text) == text; });
  }
  bool WaitForCursor(Point at) const {
    return tmux_->WaitFor([&](const Rows&) { return tmux_->Cursor() == at; });
  }
  // The frame's corners and the centred title.
  void ExpectFrame(const Rows& rows, const Dialog& d, const std::string& title) const {
    const int right = d.width - 1, bottom = d.height - 1;
    EXPECT_EQ(TextAt(rows, d.At(0, 0), "╔═[■]"), "╔═[■]");
    EXPECT_EQ(TextAt(rows, d.At(right, 0), "╗"), "╗");
    EXPECT_EQ(TextAt(rows, d.At(0, bottom), "╚"), "╚");
    EXPECT_EQ(TextAt(rows, d.At(right, bottom), "╝"), "╝");
    const int title_width = static_cast<int>(Columns(title).size());
    EXPECT_EQ(TextAt(rows, d.At((d.width - title_width) / 2 - 1, 0), " " + title + " "), " " + title + " ")
        << tmux_->Dump();
  }

  fs::path dir_;
  std::unique_ptr<TmuxSession> tmux_;
};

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

// The mouse dialog: its test field answers double-clicks; the bar changes
// DoubleDelay while the dialog is open and Esc restores it; the check box
// changes only on confirmation. Reopening shows both.
TEST_F(UtilitiesE2E, MouseSettingsTryEscRestoresAndConfirmKeeps) {
  Start();
  OpenSetting("м", "Настройки мыши");
  const Dialog& d = kMouse;
  Rows rows = tmux_->Screen();
  ExpectFrame(rows, d, "Настройки мыши");
  EXPECT_EQ(TextAt(rows, d.At(3, 2), "Двойное нажатие мыши"), "Двойное нажатие мыши");
  EXPECT_EQ(TextAt(rows, d.At(3, 3), "Быстро    Средне    Медленно"), "Быстро    Средне    Медленно");
  EXPECT_EQ(TextAt(rows, d.At(3, 4), "◄"), "◄");
  EXPECT_EQ(TextAt(rows, d.At(30, 4), "►"), "►");
  EXPECT_EQ(TextAt(rows, d.At(3, 6), " [ ] Инверсия кнопок"), " [ ] Инверсия кнопок");
  EXPECT_EQ(TextAt(rows, d.At(5, 9), "Установить ▄"), "Установить ▄");
  const auto thumb = [&](const Rows& r) {
    return ColumnOf(r[static_cast<std::size_t>(d.Top() + 4)], U'■', d.Left() + 4, d.Left() + 30);
  };
  const int start = thumb(rows);
  ASSERT_GT(start, d.Left() + 4) << tmux_->Dump();
  EXPECT_TRUE(WaitForCursor({start, d.Top() + 4})) << "focus on the bar\n" << tmux_->Dump();

  // A double-click on the test field (the four mouse reports in one burst, as
  // a busy program reads them) switches its colour; a second one switches back.
  const int field_row = d.Top() + 3;
  const std::string plain = tmux_->StyledRow(field_row);
  const std::string press = "\x1b[<0;" + std::to_string(d.Left() + 11) + ";" + std::to_string(field_row + 1);
  const std::string click = press + "M" + press + "m";
  tmux_->Type(click + click);
  EXPECT_TRUE(tmux_->WaitFor([&](const Rows&) { return tmux_->StyledRow(field_row) != plain; }))
      << tmux_->StyledRow(field_row);
  tmux_->Type(click + click);
  EXPECT_TRUE(tmux_->WaitFor([&](const Rows&) { return tmux_->StyledRow(field_row) == plain; }))
      << tmux_->StyledRow(field_row);

  tmux_->Keys({"Left", "Left", "Left"});
  ASSERT_TRUE(tmux_->WaitFor([&](const Rows& r) { return thumb(r) < start; })) << tmux_->Dump();
  const int moved = thumb(tmux_->Screen());
  tmux_->Keys({"Tab"});
  tmux_->Keys({"Space"});  // ticks the swap box
  ASSERT_TRUE(WaitForTextAt(d.At(3, 6), " [X]")) << tmux_->Dump();
  Close("Настройки мыши");

  OpenSetting("м", "Настройки мыши");
  rows = tmux_->Screen();
  EXPECT_EQ(thumb(rows), start) << "Esc restores the interval\n" << tmux_->Dump();
  EXPECT_EQ(TextAt(rows, d.At(3, 6), " [ ]"), " [ ]") << "and leaves the buttons";

  tmux_->Keys({"Left", "Left", "Left"});
  ASSERT_TRUE(tmux_->WaitFor([&](const Rows& r) { return thumb(r) == moved; })) << tmux_->Dump();
  tmux_->Keys({"Tab"});
  tmux_->Keys({"Space"});
  ASSERT_TRUE(WaitForTextAt(d.At(3, 6), " [X]")) << tmux_->Dump();
  tmux_->Keys({"Enter"});
  ASSERT_TRUE(tmux_->WaitForText(" Настройки мыши ", false)) << tmux_->Dump();

  OpenSetting("м", "Настройки мыши");
  rows = tmux_->Screen();
  EXPECT_EQ(thumb(rows), moved) << "confirming keeps the interval\n" << tmux_->Dump();
  EXPECT_EQ(TextAt(rows, d.At(3, 6), " [X]"), " [X]") << "and the swap";
  Close("Настройки мыши");
  Quit();
}

// How many bells the program has rung into the recorded output so far.
long Bells(const fs::path& log) {
  std::ifstream in(log, std::ios::binary);
  return std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\a');
}

// A word from the real dictionary, then one that is not in it: the memo
// empties and the terminal's bell rings (a pane has no speaker).
TEST_F(UtilitiesE2E, DictionaryTranslatesFromTheRealDictionary) {
  const fs::path dictionary = VX_E2E_DICTIONARY;
  if (dictionary.empty() || !fs::exists(dictionary)) {
    GTEST_SKIP() << "no english.dic: the build makes it from Debian's mueller7-dict "
                    "(or dict-freedict-eng-rus), and neither is installed";
  }
  int status = -1;
  RunProgram({"script", "--version"}, &status, false);
  if (status != 0) GTEST_SKIP() << "script(1), which records the program's output for the bell, is not installed";
  fs::create_symlink(dictionary, dir_ / "english.dic");
  const fs::path log = dir_ / "output.log";
  Start(log.filename().string());
  Open("\x1b" "d", "Словарь английских слов");
  const Dialog& d = kDictionary;
  Rows rows = tmux_->Screen();
  ExpectFrame(rows, d, "Словарь английских слов");
  EXPECT_EQ(TextAt(rows, d.At(3, 2), "Слово:"), "Слово:");
  EXPECT_EQ(TextAt(rows, d.At(53, 3), "▐↓▌"), "▐↓▌");
  EXPECT_EQ(TextAt(rows, d.At(3, 5), "Перевод:"), "Перевод:");
  EXPECT_EQ(TextAt(rows, d.At(55, 6), "▲"), "▲");
  EXPECT_EQ(TextAt(rows, d.At(55, 10), "▼"), "▼");
  EXPECT_EQ(TextAt(rows, d.At(17, 13), "Перевести ▄"), "Перевести ▄");
  EXPECT_EQ(TextAt(rows, d.At(32, 13), "Выход   ▄"), "Выход   ▄");
  EXPECT_TRUE(WaitForCursor(d.At(4, 3))) << "focus on the word\n" << tmux_->Dump();

  const std::string blank_memo(52, ' ');
  const auto memo = [&](const Rows& r) {
    return ColumnSlice(r[static_cast<std::size_t>(d.Top() + 6)], d.Left() + 3, d.Left() + 55);
  };
  tmux_->Type("  House ");
  tmux_->Keys({"Enter"});
  ASSERT_TRUE(tmux_->WaitFor([&](const Rows& r) { return memo(r).find("дом") != std::string::npos; }))
      << tmux_->Dump();
  EXPECT_EQ(TextAt(tmux_->Screen(), d.At(4, 3), "  House  "), "  House  ") << "the word stays as typed";
  const long bells = Bells(log);

  tmux_->Type("qzxwv");  // replaces the selected word
  tmux_->Keys({"Enter"});
  EXPECT_TRUE(tmux_->WaitFor([&](const Rows& r) { return memo(r) == blank_memo; })) << tmux_->Dump();
  EXPECT_TRUE(WaitForTextAt(d.At(4, 3), "qzxwv ")) << tmux_->Dump();
  EXPECT_TRUE(tmux_->WaitFor([&](const Rows&) { return Bells(log) > bells; })) << "no bell for a missing word";

  Close("Словарь английских слов");
  Quit();
}

}  // namespace
}  // namespace vx::e2e

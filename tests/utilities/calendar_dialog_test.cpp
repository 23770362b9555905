#include "utilities/calendar_dialog.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "harness.h"
#include "ui/controls/input_line.h"
#include "ui/core/desktop.h"
#include "utilities/utilities.h"

namespace vx::utilities_test {
namespace {

using Lines = std::vector<std::string>;

// The dialog is centred on the 80 x 23 desktop: its (0, 0) is screen (15, 3).
constexpr int kLeft = 15;
constexpr int kTop = 3;

class CalendarTest : public UtilitiesTest {
 public:
  // The tests that type a year and choose a month start from January.
  void SetUp() override {
    UtilitiesTest::SetUp();
    term->SetLocalDate(2024, 1, 31);
  }
  // A dialog on the desktop (not modal) showing month 1..12 of a year text.
  TCalendarDialog* ShowMonth(int month, std::string_view year) {
    if (dialog_ == nullptr) dialog_ = app->DeskTop()->Insert(std::make_unique<TCalendarDialog>());
    CalendarData data;
    data.Month = static_cast<std::uint16_t>(month - 1);
    data.Year = year;
    dialog_->SetData(&data);
    ui::TEvent show = ui::TEvent::Command(cmShowMonth);
    dialog_->HandleEvent(show);
    EXPECT_EQ(show.what, ui::evNothing);
    return dialog_;
  }
  // The texts of the 42 cells, joined with "|".
  std::string CellTexts() const {
    std::string out;
    for (int cell = 1; cell <= TCalendarDialog::kCells; ++cell) {
      out += (cell > 1 ? "|" : "") + dialog_->Cell(cell)->Text();
    }
    return out;
  }
  // The expected cell texts of a month whose day 1 falls in cell `first` and
  // that has `days` days: weekend cells (columns 5 and 6) wrapped in tildes.
  static std::string Grid(int first, int days) {
    std::string out;
    for (int cell = 1; cell <= TCalendarDialog::kCells; ++cell) {
      const int day = cell - first + 1;
      std::string text = "  ";
      if (day >= 1 && day <= days) text = (day < 10 ? " " : "") + std::to_string(day);
      if (text != "  " && (cell % 7 == 6 || cell % 7 == 0)) text = "~" + text + "~";
      out += (cell > 1 ? "|" : "") + text;
    }
    return out;
  }

 private:
  TCalendarDialog* dialog_ = nullptr;
};

// Today is 31 January 2024 (a Wednesday) on the terminal's clock.
TEST_F(CalendarTest, OpensOnTodaysMonthWithTodayMarkedAndTheYearSelected) {
  const Lines expected = {
      "╔═[■]══════════════ Календарь ═══════════════════╗", "║                                                ║",
      "║   Месяц:                Год:  2024             ║", "║    (•) Январь                                  ║",
      "║    ( ) Февраль          пн вт ср чт пт сб вс   ║", "║    ( ) Март              1  2  3  4  5  6  7   ║",
      "║    ( ) Апрель            8  9 10 11 12 13 14   ║", "║    ( ) Май              15 16 17 18 19 20 21   ║",
      "║    ( ) Июнь             22 23 24 25 26 27 28   ║", "║    ( ) Июль             29 30 31               ║",
      "║    ( ) Август                                  ║", "║    ( ) Сентябрь                                ║",
      "║    ( ) Октябрь               Показать ▄        ║", "║    ( ) Ноябрь                ▀▀▀▀▀▀▀▀▀▀        ║",
      "║    ( ) Декабрь                Выход   ▄        ║", "║                              ▀▀▀▀▀▀▀▀▀▀        ║",
      "║                                                ║", "╚════════════════════════════════════════════════╝",
  };
  RunSteps(RunCalendar, {[&] {
                           EXPECT_EQ(Rows(kLeft, kTop, kLeft + 50, kTop + 18), expected);
                           // The lit year label and the focused year line with its
                           // text selected; the weekend heads in the label's
                           // highlight colour; day 31 in the marked-day colour.
                           EXPECT_EQ(Entries(kTop + 2, kLeft, kLeft + 50),
                                     "2x3 7x1 9x1 7x6 2x14 8x1 9x1 8x4 19x1 20x4 19x1 2x13");
                           EXPECT_EQ(Entries(kTop + 4, kLeft, kLeft + 50), "2x4 16x14 2x7 7x16 9x2 7x1 9x2 2x4");
                           EXPECT_EQ(Entries(kTop + 9, kLeft + 25, kLeft + 46), "7x6 33x3 7x12");
                           Type("1999");  // replaces the selected year
                           Key(ui::kbEnter);
                         },
                         [&] {
                           EXPECT_EQ(Row(kTop + 2, kLeft + 31, kLeft + 37), " 1999 ");
                           // 25..31 January 1999: the weekend lit, no day marked.
                           EXPECT_EQ(Row(kTop + 9, kLeft + 26, kLeft + 46), "25 26 27 28 29 30 31");
                           EXPECT_EQ(Entries(kTop + 9, kLeft + 25, kLeft + 46), "7x16 9x2 7x1 9x2");
                           Key(ui::kbEsc);
                         }});
}

// Today is shown only in its own month and year, and without a clock
// the dialog starts on January with an empty year and a blank grid.
TEST_F(CalendarTest, MarksTodayOnlyInItsOwnMonth) {
  auto* dialog = app->DeskTop()->Insert(std::make_unique<TCalendarDialog>(CalendarDate{2024, 9, 1}));
  EXPECT_EQ(dialog->MarkedCell(), 7);  // 1 September 2024 is a Sunday
  for (const auto& [month, year, cell] : {std::tuple{9, "2024", 7}, {9, "2023", 0}, {8, "2024", 0}, {9, "x", 0}}) {
    CalendarData data;
    data.Month = static_cast<std::uint16_t>(month - 1);
    data.Year = year;
    dialog->SetData(&data);
    ui::TEvent show = ui::TEvent::Command(cmShowMonth);
    dialog->HandleEvent(show);
    EXPECT_EQ(dialog->MarkedCell(), cell) << month << "/" << year;
  }
  TCalendarDialog plain;
  CalendarData data;
  plain.GetData(&data);
  EXPECT_EQ(data.Month, 0);
  EXPECT_EQ(data.Year.str(), "");
  EXPECT_EQ(plain.Cell(1)->Text(), "  ");
  EXPECT_EQ(plain.MarkedCell(), 0);
}

TEST_F(CalendarTest, ShowsFebruary2024WithTheWeekendHighlighted) {
  const Lines grid = {
      "пн вт ср чт пт сб вс", "          1  2  3  4", " 5  6  7  8  9 10 11", "12 13 14 15 16 17 18",
      "19 20 21 22 23 24 25", "26 27 28 29         ", "                    ",
  };
  RunSteps(RunCalendar, {[&] {
                           Type("2024");
                           Key(ui::kbAltV);  // "~М~есяц" is on the V key
                           Key(ui::kbDown);  // February
                           Key(ui::kbEnter);
                         },
                         [&] {
                           EXPECT_EQ(Rows(kLeft + 26, kTop + 4, kLeft + 46, kTop + 11), grid);
                           // Days 3 and 4 (cells 6 and 7) are highlighted, 1 and 2 are not.
                           EXPECT_EQ(Entries(kTop + 5, kLeft + 25, kLeft + 46), "7x16 9x2 7x1 9x2");
                           EXPECT_EQ(Entries(kTop + 9, kLeft + 25, kLeft + 46), "7x21");
                           Key(ui::kbEsc);
                         }});
}

// A month to show and where its days fall.
struct MonthCase {
  int month;
  const char* year;
  int first_cell;  // the cell of day 1; 0 for a blank grid
  int days;
};

TEST_F(CalendarTest, FillsTheGridForCalendarYearsAndBlanksItOtherwise) {
  const MonthCase cases[] = {
      {2, "2024", 4, 29}, {9, "2024", 7, 30},  {2, "1900", 4, 28}, {3, "1900", 4, 31}, {2, "2000", 2, 29},
      {1, "1582", 5, 31}, {12, "4903", 6, 31}, {1, "20 4", 0, 0},  {1, "1581", 0, 0},  {12, "4904", 0, 0},
      {1, "", 0, 0},      {1, "abcd", 0, 0},   {1, "0", 0, 0},     {1, "-158", 0, 0},
  };
  for (const MonthCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.month) + "/" + c.year);
    ShowMonth(c.month, c.year);
    EXPECT_EQ(CellTexts(), Grid(c.first_cell, c.days));
  }
}

TEST_F(CalendarTest, ShowingAgainRewritesTheWholeGrid) {
  ShowMonth(1, "2024");
  const std::string january = CellTexts();
  ShowMonth(2, "2023");  // starts on a Wednesday, 28 days
  EXPECT_EQ(CellTexts(), Grid(3, 28));
  ShowMonth(1, "2024");
  EXPECT_EQ(CellTexts(), january);
  ShowMonth(1, "19");
  EXPECT_EQ(CellTexts(), Grid(0, 0));
}

TEST_F(CalendarTest, ShowingKeepsTheMonthAndSelectsTheYearText) {
  TCalendarDialog* dialog = ShowMonth(5, "2024");
  CalendarData data;
  dialog->GetData(&data);
  EXPECT_EQ(data.Month, 4);
  EXPECT_EQ(data.Year.str(), "2024");
  const ui::TInputLine* year = nullptr;
  for (ui::TView* v : dialog->Children()) {
    if (auto* line = dynamic_cast<ui::TInputLine*>(v)) year = line;
  }
  ASSERT_NE(year, nullptr);
  EXPECT_EQ(year->Editor().SelStart(), 0);
  EXPECT_EQ(year->Editor().SelEnd(), 4);
}

TEST_F(CalendarTest, TypingAfterShowingReplacesTheYear) {
  RunSteps(RunCalendar, {[&] {
                           Type("2024");
                           Key(ui::kbEnter);
                         },
                         [&] {
                           Type("2025");
                           Key(ui::kbEnter);
                         },
                         [&] {
                           // 1 January 2025 is a Wednesday.
                           EXPECT_EQ(Row(kTop + 5, kLeft + 26, kLeft + 46), "       1  2  3  4  5");
                           Click(kLeft + 30, kTop + 14);  // "Выход"
                         }});
  EXPECT_EQ(Modal(), nullptr);
}

}  // namespace
}  // namespace vx::utilities_test

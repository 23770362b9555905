#pragma once
// Gregorian date arithmetic and the six-week month grid of the calendar.
// Pure logic: no text module, no framework. Texts are code page 866 bytes.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vx {

// The years the calendar shows, both ends included.
inline constexpr int kFirstCalendarYear = 1582;
inline constexpr int kLastCalendarYear = 4903;

// A date of the Gregorian calendar (month 1..12, day 1..31).
struct CalendarDate {
  int Year = 0;
  int Month = 0;
  int Day = 0;
};

// True when year lies within kFirstCalendarYear..kLastCalendarYear.
bool IsCalendarYear(int year);

// Weekday of a Gregorian date: 0 = Sunday, 1 = Monday, ..., 6 = Saturday.
// Exact for the calendar's years; the arithmetic stays within 16 bits there.
int DayOfWeek(int day, int month, int year);

// 28, 29, 30 or 31 for month 1..12; 0 for a month outside 1..12.
int DaysInMonth(int month, int year);

bool IsLeapYear(int year);

// The 42 cells of a month, six weeks of seven days, Monday first. Cells are
// numbered 1..42 row by row; cell i lies in row (i - 1) / 7 and column
// (i - 1) % 7, column 5 being Saturday and column 6 Sunday.
struct MonthGrid {
  static constexpr int kCells = 42;
  static constexpr int kRows = 6;
  static constexpr int kColumns = 7;

  int Month = 0;  // 1..12
  int Year = 0;
  std::array<std::uint8_t, kCells> Days{};  // day number per cell, 0 for a blank cell

  // The day in cell 1..42, 0 when the cell is blank.
  int DayAt(int cell) const { return Days[static_cast<std::size_t>(cell - 1)]; }
  int DayAt(int row, int column) const { return DayAt(row * kColumns + column + 1); }
  // True when no cell of the row 0..5 holds a day.
  bool RowIsBlank(int row) const;
};

// True for the cells of the Saturday and Sunday columns.
bool IsWeekendCell(int cell);

// The grid of month 1..12 of a calendar year; nothing when the month or the
// year is out of range (the dialog then blanks all its cells).
std::optional<MonthGrid> BuildMonthGrid(int month, int year);

// The dialog's label text of a cell: two blanks for a blank cell, the day
// right-aligned in two columns (" 3", "17"), and wrapped in tildes ("~ 3~")
// in the weekend columns so that the label shows it highlighted.
std::string CellLabel(const MonthGrid& grid, int cell);

// The year typed in the dialog's year line: leading blanks skipped, then an
// optional sign and decimal digits up to the end. Nothing for any other text
// (empty, letters, trailing blanks). The range is not checked here.
std::optional<int> ParseYearText(std::string_view text);

// Russian month name in code page 866 for month 1..12 ("Январь"...), the
// empty text for any other month.
std::string_view MonthName(int month);

// Two-letter weekday head in code page 866 for grid column 0..6
// ("пн" ... "вс"), the empty text for any other column.
std::string_view WeekdayHead(int column);

}  // namespace vx

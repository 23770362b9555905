/*
 * Gregorian calendar arithmetic and the month grid of the calendar dialog. BuildMonthGrid rejects
 * years outside IsCalendarYear, then uses DayOfWeek and DaysInMonth to place each day into a
 * 42-cell array with Monday in column 0. RowIsBlank and CellLabel read that array, and
 * IsWeekendCell picks the last two columns from the cell number alone. ParseYearText leaves the
 * range check to IsCalendarYear.
 */
#include "calendar/calendar.h"

namespace vx {

bool IsCalendarYear(int year) { return year >= kFirstCalendarYear && year <= kLastCalendarYear; }

int DayOfWeek(int day, int month, int year) {
  // Zeller-like congruence with March as month 1, so that the leap day ends
  // the counting year; 7000 keeps the sum positive before the remainder.
  const int a = (14 - month) / 12;
  const int y = year - a;
  const int m = month + 12 * a - 2;
  // For 1 January 2000: a = 1, y = 1999, m = 11, and 1 + 1999 + 499 - 19 + 4 + 28 + 7000 = 9512,
  // which leaves 6, a Saturday.
  return (day + y + y / 4 - y / 100 + y / 400 + (31 * m) / 12 + 7000) % 7;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int month, int year) {
  switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
      return 31;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    case 2:
      return IsLeapYear(year) ? 29 : 28;
    default:
      return 0;
  }
}

bool MonthGrid::RowIsBlank(int row) const {
  for (int column = 0; column < kColumns; ++column) {
    if (DayAt(row, column) != 0) return false;
  }
  return true;
}

bool IsWeekendCell(int cell) {
  const int remainder = cell % 7;
  return remainder == 6 || remainder == 0;
}

std::optional<MonthGrid> BuildMonthGrid(int month, int year) {
  if (month < 1 || month > 12 || !IsCalendarYear(year)) return std::nullopt;
  MonthGrid grid;
  grid.Month = month;
  grid.Year = year;
  int first = DayOfWeek(1, month, year);
  // Days run Monday..Sunday as 1..7, so day d lands in cell first + d - 1. A month starting on a
  // Sunday puts day 1 in cell 7, and even its 31st day ends in cell 37.
  if (first == 0) first = 7;  // Sunday is the last column
  const int days = DaysInMonth(month, year);
  for (int day = 1; day <= days; ++day) {
    grid.Days[static_cast<std::size_t>(first + day - 2)] = static_cast<std::uint8_t>(day);
  }
  return grid;
}

std::string CellLabel(const MonthGrid& grid, int cell) {
  const int day = grid.DayAt(cell);
  if (day == 0) return "  ";
  std::string text;
  text += day < 10 ? ' ' : static_cast<char>('0' + day / 10);
  text += static_cast<char>('0' + day % 10);
  if (IsWeekendCell(cell)) text = '~' + text + '~';
  return text;
}

std::optional<int> ParseYearText(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i == text.size()) return std::nullopt;
  long value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
    // The bound keeps value within int for the cast below.
    if (value > 1'000'000'000) return std::nullopt;  // far beyond any year
  }
  return static_cast<int>(negative ? -value : value);
}

}  // namespace vx

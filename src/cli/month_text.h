#pragma once
// The calendar of one month as terminal text, laid out like the calendar
// dialog's grid: a cell is three columns wide with the day right-aligned in
// its first two, Monday first, Saturday and Sunday highlighted.

#include <string>

#include "calendar/calendar.h"

namespace vx::cli {

// UTF-8 lines, each ending in a newline: the month name and year centred
// over the grid, the weekday heads, then the weeks that hold days. With
// highlight the weekend heads and days are wrapped in terminal escapes.
std::string MonthText(const MonthGrid& grid, bool highlight);

}  // namespace vx::cli

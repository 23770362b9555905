#include "cli/month_text.h"

#include "text/cp866.h"

namespace vx::cli {
namespace {

constexpr int kGridWidth = MonthGrid::kColumns * 3 - 1;  // the last cell's spacing column is dropped
constexpr std::string_view kHighlightOn = "\x1b[1;31m";
constexpr std::string_view kHighlightOff = "\x1b[0m";

bool IsWeekendColumn(int column) { return column >= 5; }

// One line of seven two-column texts; blank cells at the end are left out,
// so that no line ends in blanks.
std::string Row(const std::string (&cells)[MonthGrid::kColumns], bool highlight) {
  int last = MonthGrid::kColumns - 1;
  while (last >= 0 && cells[last] == "  ") --last;
  std::string line;
  for (int column = 0; column <= last; ++column) {
    if (column > 0) line += ' ';
    const bool marked = highlight && IsWeekendColumn(column) && cells[column] != "  ";
    if (marked) line += kHighlightOn;
    line += cells[column];
    if (marked) line += kHighlightOff;
  }
  return line + '\n';
}

std::string TwoColumns(int day) {
  if (day == 0) return "  ";
  std::string text(1, day < 10 ? ' ' : static_cast<char>('0' + day / 10));
  return text + static_cast<char>('0' + day % 10);
}

}  // namespace

std::string MonthText(const MonthGrid& grid, bool highlight) {
  const std::string name = Cp866ToUtf8(MonthName(grid.Month));
  const std::string title = name + ' ' + std::to_string(grid.Year);
  // Centred by characters, not bytes: the month name is Cyrillic.
  const int title_width = static_cast<int>(MonthName(grid.Month).size() + 1 + std::to_string(grid.Year).size());
  std::string text(static_cast<std::size_t>(std::max(0, (kGridWidth - title_width) / 2)), ' ');
  text += title + '\n';

  std::string heads[MonthGrid::kColumns];
  for (int column = 0; column < MonthGrid::kColumns; ++column) {
    heads[column] = Cp866ToUtf8(WeekdayHead(column));
  }
  text += Row(heads, highlight);

  for (int row = 0; row < MonthGrid::kRows; ++row) {
    if (grid.RowIsBlank(row)) continue;
    std::string cells[MonthGrid::kColumns];
    for (int column = 0; column < MonthGrid::kColumns; ++column) {
      cells[column] = TwoColumns(grid.DayAt(row, column));
    }
    text += Row(cells, highlight);
  }
  return text;
}

}  // namespace vx::cli

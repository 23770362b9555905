#include "utilities/calendar_dialog.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calendar/calendar.h"
#include "text/cp866.h"
#include "ui/controls/button.h"
#include "ui/controls/cluster.h"
#include "ui/controls/input_line.h"
#include "utilities/run_on_desktop.h"
#include "utilities/utilities.h"

namespace vx {
namespace {

static_assert(offsetof(CalendarData, Year) == 2 && sizeof(CalendarData) == 2 + sizeof(ShortString),
              "the record must match the views' data");

constexpr int kGridLeft = 25;
constexpr int kHeadRow = 4;
constexpr int kCellWidth = 3;

std::string T(std::string_view utf8) { return Cp866Text(utf8).str(); }

std::vector<std::string> MonthItems() {
  std::vector<std::string> items;
  for (int month = 1; month <= 12; ++month) items.emplace_back(MonthName(month));
  return items;
}

// Grid column 0..6 of a cell, with its row 0..5; the head row lies above row 0.
ui::TRect CellBounds(int column, int row) {
  const int left = kGridLeft + kCellWidth * column;
  return ui::TRect(left, kHeadRow + 1 + row, left + kCellWidth, kHeadRow + 2 + row);
}

// The weekday heads; Saturday and Sunday wrapped in tildes to show highlighted.
std::string HeadText(int column) {
  const std::string head(WeekdayHead(column));
  return column >= 5 ? "~" + head + "~" : head;
}

}  // namespace

TCalendarDialog::TCalendarDialog() : TDialog(ui::TRect(0, 0, 50, 18), T("Календарь")) {
  options |= ui::ofCentered;
  auto* months = Insert(std::make_unique<ui::TRadioButtons>(ui::TRect(4, 3, 18, 15), MonthItems()));
  Insert(std::make_unique<ui::TLabel>(ui::TRect(3, 2, 11, 3), T("~М~есяц:"), months));
  Insert(std::make_unique<ui::TButton>(ui::TRect(29, 12, 41, 14), T("~П~оказать"), cmShowMonth, ui::bfDefault));
  Insert(std::make_unique<ui::TButton>(ui::TRect(29, 14, 41, 16), T("Выход"), ui::cmCancel, ui::bfNormal));
  auto* year = Insert(std::make_unique<ui::TInputLine>(ui::TRect(31, 2, 37, 3), 4));
  Insert(std::make_unique<ui::TLabel>(ui::TRect(25, 2, 31, 3), T("~Г~од:"), year));
  for (int column = 0; column < 7; ++column) {
    Insert(std::make_unique<ui::TLabel>(CellBounds(column, -1), HeadText(column), nullptr));
  }
  for (int cell = 1; cell <= kCells; ++cell) {
    Insert(std::make_unique<ui::TLabel>(CellBounds((cell - 1) % 7, (cell - 1) / 7), "  ", nullptr));
  }
  SetCurrent(year, ui::SelectMode::kNormal);
}

ui::TLabel* TCalendarDialog::Cell(int cell) const {
  // The cells are the last views inserted, in cell order.
  const auto& views = Children();
  const std::size_t index = views.size() - kCells + static_cast<std::size_t>(cell - 1);
  return static_cast<ui::TLabel*>(views[index]);
}

void TCalendarDialog::HandleEvent(ui::TEvent& event) {
  TDialog::HandleEvent(event);
  if (event.what == ui::evCommand && event.message.command == cmShowMonth) {
    ShowMonth();
    ClearEvent(event);
  }
}

// Rewrites every cell for the chosen month and year, or blanks them all when
// the year is not a calendar year; then loads the values back, which selects
// the year text so that typing replaces it.
void TCalendarDialog::ShowMonth() {
  CalendarData data;
  GetData(&data);
  const std::optional<int> year = ParseYearText(data.Year.view());
  std::optional<MonthGrid> grid;
  if (year.has_value()) grid = BuildMonthGrid(data.Month + 1, *year);
  for (int cell = 1; cell <= kCells; ++cell) {
    Cell(cell)->SetText(grid.has_value() ? CellLabel(*grid, cell) : std::string("  "));
  }
  SetData(&data);
}

void RunCalendar() {
  auto dialog = std::make_unique<TCalendarDialog>();
  ExecOnDesktop(*dialog);
}

}  // namespace vx

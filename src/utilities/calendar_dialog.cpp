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
#include "ui/core/app_palette.h"
#include "ui/core/draw_buffer.h"
#include "ui/core/program.h"
#include "utilities/help_contexts.h"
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

// A day cell of the grid: a label that, while marked, shows its whole width
// in the dialog's marked-day colour (hot letters included).
class TDayCell : public ui::TLabel {
 public:
  explicit TDayCell(const ui::TRect& bounds) : TLabel(bounds, "  ", nullptr) {}
  bool Marked() const { return marked_; }
  void SetMarked(bool marked) {
    marked_ = marked;
    DrawView();
  }
  const ui::TPalette* GetPalette() const override {
    // normal text, lit text, hot letter, lit hot letter, marked day
    static const ui::TPalette kPalette{7, 8, 9, 9, ui::kDialogMarkEntry};
    return &kPalette;
  }
  void Draw() override {
    if (!marked_) return TLabel::Draw();
    const std::uint16_t color = GetColor(0x0505);
    ui::TDrawBuffer b;
    b.MoveChar(0, ' ', static_cast<std::uint8_t>(color), size.x);
    b.MoveCStr(1, Caption(), color);
    WriteLine(0, 0, size.x, 1, b);
  }

 private:
  bool marked_ = false;
};

ui::TPalette WithMarkEntry(int dialog_palette) {
  ui::TPalette p = ui::DialogPaletteOf(dialog_palette);
  p.Entries().push_back(ui::DialogMarkPaletteEntry(dialog_palette));
  return p;
}

}  // namespace

TCalendarDialog::TCalendarDialog(std::optional<CalendarDate> today)
    : TDialog(ui::TRect(0, 0, 50, 18), T("Календарь")), today_(today) {
  options |= ui::ofCentered;
  help_ctx = hcCalendar;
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
    Insert(std::make_unique<TDayCell>(CellBounds((cell - 1) % 7, (cell - 1) / 7)));
  }
  SetCurrent(year, ui::SelectMode::kNormal);
  if (today_.has_value()) {
    CalendarData data;
    data.Month = static_cast<std::uint16_t>(today_->Month - 1);
    data.Year = std::to_string(today_->Year);
    SetData(&data);
    ShowMonth();
  }
}

const ui::TPalette* TCalendarDialog::GetPalette() const {
  static const ui::TPalette kPalettes[3] = {WithMarkEntry(0), WithMarkEntry(1), WithMarkEntry(2)};
  return &kPalettes[palette >= 0 && palette < 3 ? palette : ui::dpGrayDialog];
}

ui::TLabel* TCalendarDialog::Cell(int cell) const {
  // The cells are the last views inserted, in cell order.
  const auto& views = Children();
  const std::size_t index = views.size() - kCells + static_cast<std::size_t>(cell - 1);
  return static_cast<ui::TLabel*>(views[index]);
}

int TCalendarDialog::MarkedCell() const {
  for (int cell = 1; cell <= kCells; ++cell)
    if (static_cast<TDayCell*>(Cell(cell))->Marked()) return cell;
  return 0;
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
  const bool todays_month =
      grid.has_value() && today_.has_value() && grid->Month == today_->Month && grid->Year == today_->Year;
  for (int cell = 1; cell <= kCells; ++cell) {
    auto* day = static_cast<TDayCell*>(Cell(cell));
    day->SetText(grid.has_value() ? CellLabel(*grid, cell) : std::string("  "));
    day->SetMarked(todays_month && grid->DayAt(cell) == today_->Day);
  }
  SetData(&data);
}

void RunCalendar() {
  std::optional<CalendarDate> today;
  if (ui::Application != nullptr) {
    CalendarDate date;
    ui::Application->GetBackend().LocalDate(date.Year, date.Month, date.Day);
    today = date;
  }
  auto dialog = std::make_unique<TCalendarDialog>(today);
  ExecOnDesktop(*dialog);
}

}  // namespace vx

#pragma once
// The calendar dialog "Календарь": twelve month radio buttons, a year line and
// a grid of six weeks, Monday first, with Saturdays and Sundays highlighted.
// "Показать" (default, cmShowMonth) fills the grid for the chosen month of a
// year 1582..4903; any other year text blanks the grid without a message.
// Given today's date, it opens on today's month and year, shown, and marks
// today's cell in the dialog's marked-day colour whenever its month is shown.

#include <array>
#include <cstdint>
#include <optional>

#include "calendar/calendar.h"

#include "text/short_string.h"
#include "ui/controls/dialog.h"
#include "ui/controls/label.h"

namespace vx {

inline constexpr std::uint16_t cmShowMonth = 202;

// The dialog's data record: the month index 0..11 and the year text.
struct CalendarData {
  std::uint16_t Month = 0;
  ShortString Year;
};

class TCalendarDialog : public ui::TDialog {
 public:
  static constexpr int kCells = 42;

  // The whole dialog, 50 x 18, centred, focus on the year line. With today's
  // date it shows today's month with the year text selected; without one
  // it starts on January with an empty year and a blank grid.
  explicit TCalendarDialog(std::optional<CalendarDate> today = std::nullopt);

  // The dialog palette with the marked-day colour as entry kDialogMarkEntry.
  const ui::TPalette* GetPalette() const override;

  // cmShowMonth fills the grid after the framework's dialog handling.
  void HandleEvent(ui::TEvent& event) override;

  // The label of cell 1..42 (row by row, Monday first).
  ui::TLabel* Cell(int cell) const;
  // The cell marked as today, 0 when the month shown is not today's.
  int MarkedCell() const;

 private:
  void ShowMonth();

  std::optional<CalendarDate> today_;
};

}  // namespace vx

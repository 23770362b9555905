/*
 * Month names and weekday heads of the calendar, held as constant tables of code page 866 texts.
 * MonthName looks them up for months 1..12 and WeekdayHead for grid columns 0..6; any other index
 * gives an empty view.
 */
#include <array>
#include <cstddef>
#include <string_view>

#include "calendar/calendar.h"
#include "text/cp866.h"

namespace vx {
namespace {

// The Russian texts are written in UTF-8 here and turned into code page 866
// at compile time.
constexpr std::array<ShortString, 12> kMonthNames{Cp866Text("Январь"),  Cp866Text("Февраль"), Cp866Text("Март"),
                                                  Cp866Text("Апрель"),  Cp866Text("Май"),     Cp866Text("Июнь"),
                                                  Cp866Text("Июль"),    Cp866Text("Август"),  Cp866Text("Сентябрь"),
                                                  Cp866Text("Октябрь"), Cp866Text("Ноябрь"),  Cp866Text("Декабрь")};

// Starts with Monday so that index 0 matches grid column 0 of MonthGrid.
constexpr std::array<ShortString, 7> kWeekdayHeads{Cp866Text("пн"), Cp866Text("вт"), Cp866Text("ср"), Cp866Text("чт"),
                                                   Cp866Text("пт"), Cp866Text("сб"), Cp866Text("вс")};

}  // namespace

std::string_view MonthName(int month) {
  if (month < 1 || month > 12) return {};
  // The view points into the constant table, so it stays valid for the whole program.
  return kMonthNames[static_cast<std::size_t>(month - 1)].view();
}

std::string_view WeekdayHead(int column) {
  if (column < 0 || column > 6) return {};
  return kWeekdayHeads[static_cast<std::size_t>(column)].view();
}

}  // namespace vx

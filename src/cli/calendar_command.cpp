// varnelix --cal [[MONTH] YEAR]: one month's calendar on standard output.

#include <ostream>
#include <string>

#include "calendar/calendar.h"
#include "cli/commands.h"
#include "cli/month_text.h"

namespace vx::cli {
namespace {

constexpr std::string_view kCalendarHelp =
    "Использование: varnelix --cal [[МЕСЯЦ] ГОД]\n"
    "Показывает календарь месяца: МЕСЯЦ от 1 до 12, ГОД от 1582 до 4903.\n"
    "Без аргументов — текущий месяц; с одним аргументом — текущий месяц указанного года.\n"
    "Суббота и воскресенье выделяются, когда вывод идёт на терминал.\n";

// A whole-number argument: an optional sign and decimal digits, nothing else.
std::optional<int> Number(std::string_view text) {
  if (text.empty() || text.front() == ' ') return std::nullopt;
  return ParseYearText(text);
}

}  // namespace

int RunCalendar(Arguments args, CliIo& io) {
  if (args.size() == 1 && args[0] == "--help") {
    io.out << kCalendarHelp;
    return kExitOk;
  }
  if (args.size() > 2) return UsageError(io, "--cal: лишний аргумент «" + std::string(args[2]) + "»");
  int month = io.currentMonth;
  int year = io.currentYear;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const auto value = Number(args[i]);
    if (!value) return UsageError(io, "--cal: «" + std::string(args[i]) + "» — не число");
    (i + 1 == args.size() ? year : month) = *value;
  }
  if (month < 1 || month > 12) {
    return UsageError(io, "--cal: месяц " + std::to_string(month) + " — нужен номер от 1 до 12");
  }
  const auto grid = BuildMonthGrid(month, year);
  if (!grid) {
    return UsageError(io, "--cal: год " + std::to_string(year) + " — календарь показывает годы от " +
                              std::to_string(kFirstCalendarYear) + " до " + std::to_string(kLastCalendarYear));
  }
  io.out << MonthText(*grid, io.colour);
  io.out.flush();
  return io.out ? kExitOk : kExitFailed;
}

}  // namespace vx::cli

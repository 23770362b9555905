// varnelix --cal [[MONTH] YEAR]: one month's calendar on standard output.

#include <limits>
#include <optional>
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
// Too many digits for any month or year still make a number, one out of range.
std::optional<long> Number(std::string_view text) {
  if (text.empty() || text.front() == ' ') return std::nullopt;
  if (const auto value = ParseYearText(text)) return *value;
  const std::string_view digits = text.front() == '+' || text.front() == '-' ? text.substr(1) : text;
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  return text.front() == '-' ? std::numeric_limits<long>::min() : std::numeric_limits<long>::max();
}

}  // namespace

int RunCalendar(Arguments args, CliIo& io) {
  if (args.size() == 1 && args[0] == "--help") {
    io.out << kCalendarHelp;
    return kExitOk;
  }
  if (args.size() > 2) return UsageError(io, "--cal: лишний аргумент " + Quoted(args[2]));
  long month = io.current_month;
  long year = io.current_year;
  std::string_view month_text, year_text;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const auto value = Number(args[i]);
    if (!value) return UsageError(io, "--cal: " + Quoted(args[i]) + " — не число");
    const bool is_year = i + 1 == args.size();
    (is_year ? year : month) = *value;
    (is_year ? year_text : month_text) = args[i];
  }
  // The number as typed when it was typed: a huge one is not shown clamped.
  const auto shown = [](std::string_view typed, long value) {
    return typed.empty() ? std::to_string(value) : std::string(typed);
  };
  if (month < 1 || month > 12) {
    return UsageError(io, "--cal: месяц " + shown(month_text, month) + " — нужен номер от 1 до 12");
  }
  const std::optional<MonthGrid> grid = year < kFirstCalendarYear || year > kLastCalendarYear
                                            ? std::nullopt
                                            : BuildMonthGrid(static_cast<int>(month), static_cast<int>(year));
  if (!grid) {
    return UsageError(io, "--cal: год " + shown(year_text, year) + " — календарь показывает годы от " +
                              std::to_string(kFirstCalendarYear) + " до " + std::to_string(kLastCalendarYear));
  }
  io.out << MonthText(*grid, io.colour);
  io.out.flush();
  return io.out ? kExitOk : kExitFailed;
}

}  // namespace vx::cli

/*
 * Formats the information pane's entry line: snprintf lays out the name, "Каталог" or the size,
 * and the date and time from localtime_r in fixed-width fields, with the month names taken from a
 * code page 866 table.
 */
#include "ui/dialogs/file_info_text.h"

#include <cstdio>
#include <ctime>

#include "text/cp866.h"

namespace vx::ui {
namespace {

constexpr ShortString kMonths[12] = {
    Cp866Text("Янв"), Cp866Text("Фев"), Cp866Text("Мар"), Cp866Text("Апр"), Cp866Text("Май"), Cp866Text("Июн"),
    Cp866Text("Июл"), Cp866Text("Авг"), Cp866Text("Сен"), Cp866Text("Окт"), Cp866Text("Ноя"), Cp866Text("Дек"),
};
constexpr ShortString kDirectoryWord = Cp866Text("Каталог");

}  // namespace

std::string_view MonthAbbreviation(int month) {
  // A month outside 1..12 gives an empty view, which the %3s field prints as blanks.
  return month >= 1 && month <= 12 ? kMonths[month - 1].view() : std::string_view();
}

std::string FileInfoLine(const DirEntry& entry) {
  const auto when = static_cast<std::time_t>(entry.mtime);
  std::tm t{};
  // When the time cannot be converted a zeroed tm is used, which prints as 12:00am on day 0 of
  // Янв, 1900.
  if (localtime_r(&when, &t) == nullptr) t = std::tm{};
  // Hours 0 and 12 both show as 12; 21:07 gives 9 and 'p', printed "9:07pm".
  const int hour12 = t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12;
  const char half = t.tm_hour < 12 ? 'a' : 'p';
  const std::string month(MonthAbbreviation(t.tm_mon + 1));
  const std::string name = entry.name;
  // Output longer than the buffer is cut off by snprintf.
  char line[512];
  if (entry.is_directory) {
    const std::string word(kDirectoryWord.view());
    std::snprintf(line, sizeof line, " %-12s %-9s %3s %2d, %4d  %2d:%02d%cm", name.c_str(), word.c_str(), month.c_str(),
                  t.tm_mday, t.tm_year + 1900, hour12, t.tm_min, half);
  } else {
    std::snprintf(line, sizeof line, " %-12s %-9lld %3s %2d, %4d  %2d:%02d%cm", name.c_str(),
                  static_cast<long long>(entry.size), month.c_str(), t.tm_mday, t.tm_year + 1900, hour12, t.tm_min,
                  half);
  }
  return line;
}

}  // namespace vx::ui

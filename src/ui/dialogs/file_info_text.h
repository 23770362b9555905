#pragma once
// The lines of the file dialog's information pane. No framework code.

#include <string>
#include <string_view>

#include "ui/dialogs/directory_scan.h"

namespace vx::ui {

// The entry under the file list's cursor, code page 866, in the dialog's
// fixed layout: name, "Каталог" or the size, the month's Russian
// abbreviation, day, year, and the local time on the 12-hour clock with a/p
// and m, e.g. " notes.txt    1234      Мар  5, 2024   9:07pm".
std::string FileInfoLine(const DirEntry& entry);

// The abbreviation of month 1..12 ("Янв" .. "Дек"), code page 866.
std::string_view MonthAbbreviation(int month);

}  // namespace vx::ui

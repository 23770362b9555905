/*
 * Reads the headless terminal back for tests: rows as UTF-8 over a column range, the first row
 * containing a text, and a row's attributes as runs named by a caller's function.
 */
#include "support/screen_text.h"

#include <sstream>

#include "text/cp866.h"
#include "ui/core/app_palette.h"

namespace vx::test {

std::vector<std::string> ScreenRows(const ui::HeadlessBackend& term, int x0, int y0, int x1, int y1) {
  std::vector<std::string> rows;
  for (int y = y0; y < y1; ++y) rows.push_back(term.RowUtf8(y, x0, x1));
  return rows;
}

int RowWith(const ui::HeadlessBackend& term, std::string_view utf8) {
  for (int y = 0; y < term.Height(); ++y)
    if (ScreenRows(term, 0, y, term.Width(), y + 1)[0].find(utf8) != std::string::npos) return y;
  return -1;
}

std::string AttrRuns(const ui::HeadlessBackend& term, int y, int x0, int x1,
                     const std::function<std::string(std::uint8_t)>& name) {
  auto at = [&](int x) { return name(term.Screen().At(x, y).attr); };
  std::ostringstream out;
  int start = x0;
  // The loop goes one past the last cell so that the open run is written at x == x1. Example:
  // attributes 2 2 5 with x0=0, x1=3 give "2x2 5x1".
  for (int x = x0 + 1; x <= x1; ++x) {
    if (x < x1 && at(x) == at(start)) continue;
    if (start != x0) out << ' ';
    out << at(start) << 'x' << (x - start);
    start = x;
  }
  return out.str();
}

std::string AttrNumberRuns(const ui::HeadlessBackend& term, int y, int x0, int x1) {
  return AttrRuns(term, y, x0, x1, [](std::uint8_t attr) { return std::to_string(attr); });
}

std::string DialogEntryRuns(const ui::HeadlessBackend& term, int y, int x0, int x1) {
  return AttrRuns(term, y, x0, x1, [](std::uint8_t attr) {
    if (attr == ui::DialogMarkPaletteEntry(ui::dpGrayDialog)) return std::to_string(ui::kDialogMarkEntry);
    // The mark entry is checked first; otherwise an attribute equal to the palette base gives
    // entry 1, and anything outside 1..32 gives "?".
    const int k = attr - ui::DialogPaletteBase(ui::dpGrayDialog) + 1;
    return k >= 1 && k <= 32 ? std::to_string(k) : std::string("?");
  });
}

}  // namespace vx::test

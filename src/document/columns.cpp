/*
 * Steps screen columns one character at a time, with TAB jumping to the next tab stop, and runs
 * the column walks over a whole string_view line.
 */
#include "document/columns.h"

#include <algorithm>

namespace vx {

std::size_t NextColumn(std::size_t column, char32_t base, std::size_t tab_width) {
  // With tab width 8, column 5 gives 8 and column 8 gives 16.
  if (base == '\t') return (column / tab_width + 1) * tab_width;
  return column + (base < 0x0300 ? 1 : static_cast<std::size_t>(std::max(1, CharWidth(base))));
}

std::size_t ColumnOf(std::string_view line, std::size_t offset, std::size_t tab_width) {
  const std::size_t end = std::min(offset, line.size());
  return AdvanceColumn(Bytes{line}, 0, end, 0, tab_width) + (offset - end);
}

std::size_t OffsetOfColumn(std::string_view line, std::size_t column, std::size_t tab_width) {
  return OffsetOfColumn(Bytes{line}, 0, line.size(), column, tab_width);
}

}  // namespace vx

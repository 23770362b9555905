#include "document/columns.h"

#include <algorithm>

namespace vx {

std::size_t AdvanceColumn(std::size_t column, std::string_view bytes, std::size_t tab_width) {
  for (char c : bytes) column = NextColumn(column, c, tab_width);
  return column;
}

std::size_t ColumnOf(std::string_view line, std::size_t offset, std::size_t tab_width) {
  const std::size_t end = std::min(offset, line.size());
  return AdvanceColumn(0, line.substr(0, end), tab_width) + (offset - end);
}

std::size_t OffsetOfColumn(std::string_view line, std::size_t column, std::size_t tab_width) {
  std::size_t current = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    current = NextColumn(current, line[i], tab_width);
    if (current > column) return i;
  }
  return line.size();
}

}  // namespace vx

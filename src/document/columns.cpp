#include "document/columns.h"

#include <algorithm>

namespace vx {

std::size_t AdvanceColumn(std::size_t column, std::string_view bytes, std::size_t tabWidth) {
  for (char c : bytes) column = NextColumn(column, c, tabWidth);
  return column;
}

std::size_t ColumnOf(std::string_view line, std::size_t offset, std::size_t tabWidth) {
  const std::size_t end = std::min(offset, line.size());
  return AdvanceColumn(0, line.substr(0, end), tabWidth) + (offset - end);
}

std::size_t OffsetOfColumn(std::string_view line, std::size_t column, std::size_t tabWidth) {
  std::size_t current = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    current = NextColumn(current, line[i], tabWidth);
    if (current > column) return i;
  }
  return line.size();
}

}  // namespace vx

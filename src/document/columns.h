#pragma once
// Bytes and screen columns of one line. Every byte takes one column except
// TAB, which advances to the next multiple of the tab width.

#include <cstddef>
#include <string_view>

namespace vx {

inline constexpr std::size_t kTabWidth = 8;

// The screen column (0-based) at which the byte at `offset` of `line` starts;
// offsets past the end count one column each.
std::size_t ColumnOf(std::string_view line, std::size_t offset, std::size_t tab_width = kTabWidth);

// The offset of the byte that covers screen `column` (a column inside a tab
// gives the tab's offset); a column past the line's end gives line.size().
std::size_t OffsetOfColumn(std::string_view line, std::size_t column, std::size_t tab_width = kTabWidth);

// The column that follows a byte `c` starting at `column`.
constexpr std::size_t NextColumn(std::size_t column, char c, std::size_t tab_width = kTabWidth) {
  return c == '\t' ? (column / tab_width + 1) * tab_width : column + 1;
}

// The column reached after `bytes` when they start at `column`.
std::size_t AdvanceColumn(std::size_t column, std::string_view bytes, std::size_t tab_width = kTabWidth);

}  // namespace vx

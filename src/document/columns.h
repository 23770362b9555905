#pragma once
// Characters and screen columns of one line. A character takes the columns of
// its base (see characters.h): two for a wide one, one for the others (a mark
// that is a character of its own included, so that the cursor can show it);
// its marks take none. TAB advances to the next multiple of the tab width.

#include <cstddef>
#include <string_view>

#include "document/characters.h"

namespace vx {

inline constexpr std::size_t kTabWidth = 8;

// The column that follows a character with base `base` starting at `column`.
std::size_t NextColumn(std::size_t column, char32_t base, std::size_t tab_width = kTabWidth);

// The column reached at `to` from `from` (a character start) on `text`, when
// `from` is at `column`; a character that `to` lies inside counts whole.
template <typename Source>
std::size_t AdvanceColumn(const Source& text, std::size_t from, std::size_t to, std::size_t column,
                          std::size_t tab_width = kTabWidth) {
  while (from < to) {
    const CharAt c = CharAtOffset(text, from);
    column = NextColumn(column, c.base, tab_width);
    from = c.end;
  }
  return column;
}

// The start of the character in [from, to) of `text` that covers `column`
// (a column inside a tab or on the right half of a wide character gives its
// start), counting from `from` at column 0; `to` when the line is shorter.
template <typename Source>
std::size_t OffsetOfColumn(const Source& text, std::size_t from, std::size_t to, std::size_t column,
                           std::size_t tab_width = kTabWidth) {
  std::size_t current = 0;
  while (from < to) {
    const CharAt c = CharAtOffset(text, from);
    current = NextColumn(current, c.base, tab_width);
    if (current > column) return from;
    from = c.end;
  }
  return to;
}

// The screen column (0-based) at which the character at `offset` of `line`
// starts; offsets past the end count one column each.
std::size_t ColumnOf(std::string_view line, std::size_t offset, std::size_t tab_width = kTabWidth);

// The offset of the character that covers screen `column`; a column past
// the line's end gives line.size().
std::size_t OffsetOfColumn(std::string_view line, std::size_t column, std::size_t tab_width = kTabWidth);

}  // namespace vx

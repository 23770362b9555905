#pragma once
// Character classes of code page 866 text that editing and search need.

#include <array>
#include <cstdint>

#include "text/char_set.h"

namespace vx {

namespace char_class_detail {

constexpr CharSet MakeWordChars() {
  CharSet set;
  set.IncludeRange('0', '9').IncludeRange('A', 'Z').IncludeRange('a', 'z').Include('_');
  set.IncludeRange(std::uint8_t{0x80}, std::uint8_t{0xAF});  // А..Я, а..п
  set.IncludeRange(std::uint8_t{0xE0}, std::uint8_t{0xF7});  // р..я, Ё ё Є є Ї ї Ў ў
  return set;
}

inline constexpr CharSet kWordChars = MakeWordChars();

}  // namespace char_class_detail

// Case folding of code page 866 as the text module defines it (to lower
// case: A→a, Я→я, Ё→ё), as a table so that search folds bytes cheaply.
const std::array<std::uint8_t, 256>& FoldCaseTable();

// Letters (Latin and Cyrillic, including Ё/ё and the other letters of the
// last row), digits and underscore: what a word is made of.
constexpr bool IsWordChar(std::uint8_t c) { return char_class_detail::kWordChars.Contains(c); }

}  // namespace vx

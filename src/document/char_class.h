#pragma once
// Character classes of code page 866 text that editing and search need.

#include <array>
#include <cstdint>

#include "text/char_class.h"
#include "text/char_set.h"

namespace vx {

namespace char_class_detail {

constexpr CharSet MakeWordChars() {
  CharSet set;
  set.IncludeRange('0', '9').Include('_');
  for (unsigned code = 0; code < 256; ++code) {
    const auto byte = static_cast<std::uint8_t>(code);
    if (IsCp866LatinLetter(byte) || IsCp866CyrillicLetter(byte)) set.Include(byte);
  }
  return set;
}

inline constexpr CharSet kWordChars = MakeWordChars();

}  // namespace char_class_detail

// Case folding of code page 866 as the text module defines it (to lower
// case: A→a, Я→я, Ё→ё), as a table so that search folds bytes cheaply.
const std::array<std::uint8_t, 256>& FoldCaseTable();

// Letters (Latin and Cyrillic: the Russian ones and Є є Ї ї Ў ў of the last
// row), digits and underscore: what a word is made of.
constexpr bool IsWordChar(std::uint8_t c) { return char_class_detail::kWordChars.Contains(c); }

}  // namespace vx

#pragma once
// Character classes that editing and search need, for the code points of a
// document's text (see text/char_class.h for the letters).

#include "text/char_class.h"

namespace vx {

// Letters (Latin, accented Latin, Greek, Cyrillic: see IsLetter), digits
// and underscore: what a word is made of. A character with combining marks
// is classed by its base.
constexpr bool IsWordChar(char32_t c) { return (c >= '0' && c <= '9') || c == '_' || IsLetter(c); }

}  // namespace vx

#pragma once
// Cursor movement over a text: every function takes an offset and returns the
// offset the cursor moves to, clamped to the text. The cursor moves by whole
// characters (see characters.h).

#include <cstddef>

#include "document/text_buffer.h"

namespace vx {

constexpr std::size_t TextStart() { return 0; }
inline std::size_t TextEnd(const TextBuffer& text) { return text.size(); }

std::size_t LineStartOf(const TextBuffer& text, std::size_t pos);
std::size_t LineEndOf(const TextBuffer& text, std::size_t pos);  // before the line's LF

// The next and the previous character's start (Right and Left, Delete and
// Backspace take the character between).
std::size_t NextChar(const TextBuffer& text, std::size_t pos);
std::size_t PrevChar(const TextBuffer& text, std::size_t pos);

// The start of the next word: past the rest of this word, then past the
// separators (line ends included). The text end when there is none.
std::size_t NextWord(const TextBuffer& text, std::size_t pos);
// The start of this word, or of the previous one when `pos` is at a word's
// start or between words. 0 when there is none.
std::size_t PrevWord(const TextBuffer& text, std::size_t pos);

// The screen column of `pos` in its line.
std::size_t ColumnAt(const TextBuffer& text, std::size_t pos);

// The offset in the line `lines` below (negative: above) the line of `pos`
// that lies at `desiredColumn`, or at the end of a shorter line. Moving past
// the first or last line stops there. Page up/down is the same with the
// window's height.
std::size_t MoveLines(const TextBuffer& text, std::size_t pos, long lines, std::size_t desired_column);

// The offset at `column` in `line` (line < lineCount()).
std::size_t OffsetInLine(const TextBuffer& text, std::size_t line, std::size_t column);

}  // namespace vx

/*
 * Implements the motions declared in motion.h on a TextBuffer. Line bounds and vertical moves go
 * through the buffer's own line lookup (LineOf, LineStart, LineEnd). Character steps use
 * NextCharOffset and PrevCharOffset, and word moves test the code point at each step with
 * IsWordChar. Columns are counted from the line start with AdvanceColumn and turned back into
 * offsets with OffsetOfColumn, so MoveLines can keep one desired column across lines of different
 * widths.
 */
#include "document/motion.h"

#include "document/char_class.h"
#include "document/characters.h"
#include "document/columns.h"

namespace vx {

namespace {

// Reads the code point that starts at pos, so pos must be below the text size; every caller checks
// that before calling.
bool WordCharAt(const TextBuffer& text, std::size_t pos) { return IsWordChar(CodePointAt(text, pos).code); }

}  // namespace

std::size_t LineStartOf(const TextBuffer& text, std::size_t pos) { return text.LineStart(text.LineOf(pos)); }

std::size_t LineEndOf(const TextBuffer& text, std::size_t pos) { return text.LineEnd(text.LineOf(pos)); }

std::size_t NextChar(const TextBuffer& text, std::size_t pos) { return NextCharOffset(text, pos); }

std::size_t PrevChar(const TextBuffer& text, std::size_t pos) { return PrevCharOffset(text, pos); }

// Example on "ab cd" from pos 1: the first loop steps past 'b' to 2, the second past the blank to
// 3, the start of "cd".
std::size_t NextWord(const TextBuffer& text, std::size_t pos) {
  const std::size_t size = text.size();
  if (pos > size) return size;
  while (pos < size && WordCharAt(text, pos)) pos = NextCharOffset(text, pos);
  while (pos < size && !WordCharAt(text, pos)) pos = NextCharOffset(text, pos);
  return pos;
}

// Example on "ab cd" from pos 3: the character before is a blank, so pos goes to 2; then 'b' and
// 'a' are words, so pos goes to 1 and then 0, the start of "ab".
std::size_t PrevWord(const TextBuffer& text, std::size_t pos) {
  if (pos > text.size()) pos = text.size();
  while (pos > 0 && !WordCharAt(text, PrevCharOffset(text, pos))) pos = PrevCharOffset(text, pos);
  while (pos > 0 && WordCharAt(text, PrevCharOffset(text, pos))) pos = PrevCharOffset(text, pos);
  return pos;
}

std::size_t ColumnAt(const TextBuffer& text, std::size_t pos) {
  if (pos > text.size()) pos = text.size();
  return AdvanceColumn(text, LineStartOf(text, pos), pos, 0);
}

std::size_t OffsetInLine(const TextBuffer& text, std::size_t line, std::size_t column) {
  return OffsetOfColumn(text, text.LineStart(line), text.LineEnd(line), column);
}

std::size_t MoveLines(const TextBuffer& text, std::size_t pos, long lines, std::size_t desired_column) {
  const long current = static_cast<long>(text.LineOf(pos));
  const long last = static_cast<long>(text.LineCount()) - 1;
  long target = current + lines;
  if (target < 0) target = 0;
  if (target > last) target = last;
  return OffsetInLine(text, static_cast<std::size_t>(target), desired_column);
}

}  // namespace vx

#include "document/motion.h"

#include "document/char_class.h"
#include "document/columns.h"

namespace vx {

std::size_t LineStartOf(const TextBuffer& text, std::size_t pos) { return text.LineStart(text.LineOf(pos)); }

std::size_t LineEndOf(const TextBuffer& text, std::size_t pos) { return text.LineEnd(text.LineOf(pos)); }

std::size_t NextWord(const TextBuffer& text, std::size_t pos) {
  const std::size_t size = text.size();
  if (pos > size) return size;
  while (pos < size && IsWordChar(text.at(pos))) ++pos;
  while (pos < size && !IsWordChar(text.at(pos))) ++pos;
  return pos;
}

std::size_t PrevWord(const TextBuffer& text, std::size_t pos) {
  if (pos > text.size()) pos = text.size();
  while (pos > 0 && !IsWordChar(text.at(pos - 1))) --pos;
  while (pos > 0 && IsWordChar(text.at(pos - 1))) --pos;
  return pos;
}

std::size_t ColumnAt(const TextBuffer& text, std::size_t pos) {
  if (pos > text.size()) pos = text.size();
  auto [first, second] = text.Pieces(LineStartOf(text, pos), pos);
  return AdvanceColumn(AdvanceColumn(0, first), second);
}

std::size_t OffsetInLine(const TextBuffer& text, std::size_t line, std::size_t column) {
  const std::size_t start = text.LineStart(line);
  const std::size_t end = text.LineEnd(line);
  // Only the bytes up to `column` can matter: each takes at least one column.
  const std::size_t scan = end - start < column + 1 ? end - start : column + 1;
  return start + OffsetOfColumn(text.Text(start, start + scan), column);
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

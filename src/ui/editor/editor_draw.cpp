// TEditor: drawing the visible part of the text.

#include <algorithm>
#include <string>

#include "document/characters.h"
#include "document/columns.h"
#include "text/utf8.h"
#include "ui/editor/editor.h"

namespace vx::ui {
namespace {

struct LineColors {
  std::uint8_t normal;
  std::uint8_t selected;
};

// Puts one character (its UTF-8 bytes: base and marks) at `x`. A mark that
// is a character of its own is shown on a blank.
void PutCharacter(TDrawBuffer& b, int x, std::string_view bytes, std::uint8_t attr) {
  std::size_t i = 0;
  if (IsJoiningMark(DecodeUtf8Lenient(bytes, i))) b.PutCodePoint(x++, U' ', attr);
  b.MoveUtf8(x, bytes, attr);
}

// Fills `b` with `width` cells of text line `line`, starting at screen column
// `first`: tabs as blanks up to the next tab stop, a wide character cut by
// an edge of the view as blanks (never half of it), the characters of
// [sel_begin, sel_end) in the selected colour, and a selected line break as
// one selected blank after the line's end.
void FormatLine(const TextBuffer& text, std::size_t line, std::size_t first, int width, const Selection& sel,
                LineColors colors, TDrawBuffer& b) {
  b.MoveChar(0, ' ', colors.normal, width);
  const std::size_t stop = first + static_cast<std::size_t>(width);
  const std::size_t end = text.LineEnd(line);
  std::size_t column = 0;
  std::size_t i = text.LineStart(line);
  auto selected = [&](std::size_t pos) { return pos >= sel.begin() && pos < sel.end(); };
  while (i < end && column < stop) {
    const CharAt c = CharAtOffset(text, i);
    const std::size_t next = NextColumn(column, c.base);
    const std::uint8_t attr = selected(i) ? colors.selected : colors.normal;
    if (c.base == '\t' || column < first || next > stop) {
      for (std::size_t k = std::max(column, first); k < std::min(next, stop); ++k)
        b.MoveChar(static_cast<int>(k - first), ' ', attr, 1);
    } else {
      const int x = static_cast<int>(column - first);
      if (c.end == i + 1)
        b.PutCodePoint(x, c.base, attr);  // one byte: ASCII, or an invalid byte as its escape
      else
        PutCharacter(b, x, text.Text(i, c.end), attr);
    }
    column = next;
    i = c.end;
  }
  if (i == end && end < text.size() && selected(end) && column >= first && column < stop)
    b.MoveChar(static_cast<int>(column - first), ' ', colors.selected, 1);
}

}  // namespace

void TEditor::Draw() {
  const std::uint16_t pair = GetColor(0x0201);
  const LineColors colors{static_cast<std::uint8_t>(pair & 0xFF), static_cast<std::uint8_t>(pair >> 8)};
  const TextBuffer& text = doc_.Buffer();
  const int width = std::min(size.x, TDrawBuffer::kMaxWidth);
  for (int y = 0; y < size.y; ++y) {
    TDrawBuffer b;
    const std::size_t line = static_cast<std::size_t>(delta_.y) + static_cast<std::size_t>(y);
    if (line < text.LineCount()) {
      FormatLine(text, line, static_cast<std::size_t>(delta_.x), width, doc_.CurrentSelection(), colors, b);
    } else {
      b.MoveChar(0, ' ', colors.normal, width);
    }
    WriteLine(0, y, width, 1, b);
  }
}

}  // namespace vx::ui

/*
 * Fills one row of cells from code page 866 bytes, from text with '~' hot-letter toggles, or from
 * UTF-8, and measures UTF-8 in shown columns. A wide character fills two cells, kWideLeft then
 * kWideRight, each holding the character. Before a cell is overwritten, Release blanks the other
 * half of any wide character it was part of, so no lone half remains. Combining marks take no cell
 * and are stored on the preceding character's cells. Every write checks its index against
 * kMaxWidth and drops what falls outside.
 */
#include "ui/core/draw_buffer.h"

#include "text/char_width.h"
#include "text/cp866.h"
#include "text/utf8.h"

namespace vx::ui {

void TDrawBuffer::Release(int i) {
  if (i < 0 || i >= kMaxWidth) return;
  const Cell& c = cells_[static_cast<std::size_t>(i)];
  // E.g. a wide character at 4-5: writing at 5 blanks cell 4 and keeps its attribute.
  const int other = c.part == CellPart::kWideLeft ? i + 1 : c.part == CellPart::kWideRight ? i - 1 : -1;
  if (other < 0 || other >= kMaxWidth) return;
  Cell& o = cells_[static_cast<std::size_t>(other)];
  o = Cell{U' ', o.attr};
}

void TDrawBuffer::Set(int i, char32_t ch, std::uint8_t attr, CellPart part) {
  if (i < 0 || i >= kMaxWidth) return;
  Cell& c = cells_[static_cast<std::size_t>(i)];
  // An attribute of 0 keeps the cell's existing one, which is how PutChar changes only the
  // character.
  c = Cell{ch, attr != 0 ? attr : c.attr, part};
}

void TDrawBuffer::PutCp866(int i, std::uint8_t ch, std::uint8_t attr) {
  if (i < 0 || i >= kMaxWidth) return;
  // Byte 0 draws nothing; it can only change the attribute.
  if (ch == 0) {
    if (attr != 0) cells_[static_cast<std::size_t>(i)].attr = attr;
    return;
  }
  Release(i);
  Set(i, Cp866Glyph(ch), attr, CellPart::kWhole);
}

void TDrawBuffer::MoveChar(int indent, std::uint8_t ch, std::uint8_t attr, int count) {
  for (int i = 0; i < count; ++i) PutCp866(indent + i, ch, attr);
}

int TDrawBuffer::MoveStr(int indent, std::string_view text, std::uint8_t attr) {
  int n = 0;
  for (char c : text) PutCp866(indent + n++, static_cast<std::uint8_t>(c), attr);
  return n;
}

// The low byte is the normal attribute and the high byte the hot one. Each '~' toggles between
// them and takes no cell; e.g. "~F~ile" draws F hot and "ile" normal and returns 4.
int TDrawBuffer::MoveCStr(int indent, std::string_view text, std::uint16_t attrs) {
  const auto normal = static_cast<std::uint8_t>(attrs & 0xFF);
  const auto hot = static_cast<std::uint8_t>(attrs >> 8);
  bool in_hot = false;
  int n = 0;
  for (char c : text) {
    if (c == '~') {
      in_hot = !in_hot;
      continue;
    }
    PutCp866(indent + n++, static_cast<std::uint8_t>(c), in_hot ? hot : normal);
  }
  return n;
}

void TDrawBuffer::PutChar(int indent, std::uint8_t ch) { PutCp866(indent, ch, 0); }

void TDrawBuffer::AddMark(int i, char32_t mark) {
  // A mark aimed at a right half goes onto its left half.
  if (i >= 0 && i < kMaxWidth && cells_[static_cast<std::size_t>(i)].part == CellPart::kWideRight) --i;
  if (i < 0 || i >= kMaxWidth) return;
  // The marks are kept on both halves of a wide character, so that the
  // halves stay equal but for their part.
  for (int k = i; k <= i + 1 && k < kMaxWidth; ++k) {
    Cell& c = cells_[static_cast<std::size_t>(k)];
    // The second cell gets the mark only if it is the right half of the same character.
    if (k > i && c.part != CellPart::kWideRight) break;
    // The mark takes the first empty slot; when every slot is full it is dropped.
    for (char32_t& m : c.marks) {
      if (m == 0) {
        m = mark;
        break;
      }
    }
  }
}

// The return value is the number of columns advanced: 0 for a hidden character or a combining
// mark, otherwise 1 or 2.
int TDrawBuffer::PutCodePoint(int indent, char32_t code, std::uint8_t attr) {
  const char32_t shown = ShownChar(code);
  if (shown == 0) return 0;
  const int width = CharWidth(shown);
  if (width == 0) {
    AddMark(indent - 1, shown);
    return 0;
  }
  Release(indent);
  if (width == 1) {
    Set(indent, shown, attr, CellPart::kWhole);
    return 1;
  }
  Release(indent + 1);
  // A wide character whose right half would fall past the end is shown as a blank, yet 2 is still
  // returned.
  if (indent + 1 >= kMaxWidth) {
    Set(indent, U' ', attr, CellPart::kWhole);
  } else {
    Set(indent, shown, attr, CellPart::kWideLeft);
    Set(indent + 1, shown, attr, CellPart::kWideRight);
  }
  return 2;
}

int TDrawBuffer::MoveUtf8(int indent, std::string_view utf8, std::uint8_t attr) {
  int n = 0;
  for (std::size_t i = 0; i < utf8.size();) n += PutCodePoint(indent + n, DecodeUtf8Lenient(utf8, i), attr);
  return n;
}

int CStrLen(std::string_view text) {
  int n = 0;
  for (char c : text) n += c != '~';
  return n;
}

std::uint8_t HotLetter(std::string_view text) {
  const auto p = text.find('~');
  // Only the first '~' is looked at; "~~" or a '~' at the end gives 0.
  if (p == std::string_view::npos || p + 1 >= text.size() || text[p + 1] == '~') return 0;
  return static_cast<std::uint8_t>(text[p + 1]);
}

int ShownWidth(char32_t code) {
  const char32_t shown = ShownChar(code);
  return shown == 0 ? 0 : CharWidth(shown);
}

// The result is the longest prefix that fits in `cells` columns; e.g. "ab" plus a wide character
// with 3 cells: a leaves 2, b leaves 1, the wide one goes to -1, so "ab" is returned. A combining
// mark right after the last fitting character is kept, since it costs nothing.
std::string_view Utf8Head(std::string_view utf8, int cells) {
  std::size_t end = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    cells -= ShownWidth(DecodeUtf8Lenient(utf8, i));
    if (cells < 0) break;
    end = i;
  }
  return utf8.substr(0, end);
}

std::string_view Utf8Tail(std::string_view utf8, int cells) {
  // Starts of characters from the end; a combining mark goes with its base.
  std::size_t start = utf8.size();
  while (start > 0) {
    std::size_t begin = start - 1;
    while (begin > 0 && (static_cast<std::uint8_t>(utf8[begin]) & 0xC0) == 0x80) --begin;
    std::size_t i = begin;
    char32_t c = DecodeUtf8Lenient(utf8, i);
    if (i != start) {  // no whole sequence ends here: the last byte is invalid alone
      begin = start - 1;
      c = EscapedByte(static_cast<std::uint8_t>(utf8[begin]));
    }
    cells -= ShownWidth(c);
    if (cells < 0) break;
    start = begin;
  }
  return utf8.substr(start);
}

int Utf8Width(std::string_view utf8) {
  int n = 0;
  for (std::size_t i = 0; i < utf8.size();) n += ShownWidth(DecodeUtf8Lenient(utf8, i));
  return n;
}

}  // namespace vx::ui

/*
 * Decides what a terminal is sent for each cell of a frame. ShownChar maps a character to itself,
 * to a picture or replacement mark, or to 0 so that it is dropped. ShownCell applies that mapping
 * to one cell of a frame. A whole cell that cannot be shown in one column becomes a blank that
 * keeps its attribute. So does a wide half whose partner is missing or holds another character.
 */
#include "ui/terminal/cell.h"

#include "text/char_width.h"
#include "text/cp866.h"
#include "ui/terminal/screen_buffer.h"

namespace vx::ui {
namespace {

// The characters that change the direction of the text around them: a
// terminal would reorder the row, so they are not shown at all.
constexpr bool IsDirectionControl(char32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// True when `other` is the expected partner half: it is in the given part and holds the same
// character.
bool PairedWith(const Cell& half, const Cell& other, CellPart other_part) {
  return other.part == other_part && other.ch == half.ch;
}

Cell Blank(const Cell& c) { return Cell{U' ', c.attr}; }

}  // namespace

char32_t ShownChar(char32_t c) {
  if (c < 0x20 || c == 0x7F) return Cp866Glyph(static_cast<std::uint8_t>(c));
  if (c < 0x80) return c;
  if (c <= 0x9F || !IsScalarValue(c)) return kReplacementMark;
  if (c == 0x2028 || c == 0x2029 || (c & 0xFFFE) == 0xFFFE || (c >= 0xFDD0 && c <= 0xFDEF)) return kReplacementMark;
  if (IsDirectionControl(c)) return 0;
  return c;
}

Cell ShownCell(const ScreenBuffer& frame, int x, int y, int width) {
  Cell c = frame.At(x, y);
  switch (c.part) {
    case CellPart::kWhole: {
      const char32_t shown = ShownChar(c.ch);
      // A dropped character becomes a blank. So does one at U+0300 or above whose width is not 1,
      // such as a lone combining mark or a wide character in a single cell.
      if (shown == 0 || (shown >= 0x300 && CharWidth(shown) != 1)) return Blank(c);
      c.ch = shown;
      return c;
    }
    case CellPart::kWideLeft:
      // The left half needs its right half at x+1, inside the row and holding the same character.
      if (x + 1 >= width || !PairedWith(c, frame.At(x + 1, y), CellPart::kWideRight)) return Blank(c);
      if (CharWidth(c.ch) != 2) return Blank(c);
      return c;
    case CellPart::kWideRight:
      if (x == 0 || !PairedWith(c, frame.At(x - 1, y), CellPart::kWideLeft)) return Blank(c);
      if (CharWidth(c.ch) != 2) return Blank(c);
      return c;
  }
  return Blank(c);
}

}  // namespace vx::ui

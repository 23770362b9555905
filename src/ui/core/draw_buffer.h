#pragma once
// One line of cells that a view fills before writing it with WriteLine or
// WriteBuf. The cells hold Unicode characters. The framework's own texts are
// code page 866 (MoveChar, MoveStr, MoveCStr, PutChar convert each byte to
// the character the DOS screen shows for it); text that carries the user's
// data is UTF-8 (MoveUtf8, PutCodePoint). A character or attribute of 0
// given to a code page 866 call leaves the cell's old one in place, and so
// does an attribute of 0 given to a Unicode call.
//
// A wide character takes two cells; a combining mark joins the cell before
// it. What cannot be shown as it is goes through ShownChar (ui/terminal/cell.h):
// control characters as the screen font's pictures, invalid bytes and other
// non-printables as kReplacementMark (�).

#include <array>
#include <cstdint>
#include <string_view>

#include "ui/terminal/screen_buffer.h"

namespace vx::ui {

// The form in which a view is given a text: the framework's own texts are
// code page 866 literals; texts that carry the user's data are UTF-8.
enum class TextForm : std::uint8_t { kCp866, kUtf8 };

class TDrawBuffer {
 public:
  static constexpr int kMaxWidth = 1024;

  TDrawBuffer() { cells_.fill(Cell{U' ', 0x07}); }

  // Writes `count` copies of `ch` (code page 866) in `attr` from `indent`.
  void MoveChar(int indent, std::uint8_t ch, std::uint8_t attr, int count);
  // Writes `text` (code page 866) in `attr` from `indent`; returns the number
  // of cells written.
  int MoveStr(int indent, std::string_view text, std::uint8_t attr);
  // Writes `text` (code page 866) from `indent`, taking the low byte of
  // `attrs` for normal characters and the high byte for those between tildes
  // (the hot letter); the tildes themselves take no cell. Returns the number
  // of cells written.
  int MoveCStr(int indent, std::string_view text, std::uint16_t attrs);
  void PutChar(int indent, std::uint8_t ch);

  // Writes lenient UTF-8 text (an invalid byte is one character, shown as
  // the replacement mark) from `indent`; returns the number of cells used.
  int MoveUtf8(int indent, std::string_view utf8, std::uint8_t attr);
  // Writes one character at `indent`; returns its width: 2 for a wide
  // character, 1, or 0 for a combining mark (it joins the cell before
  // `indent`; with no cell before, it is dropped).
  int PutCodePoint(int indent, char32_t code, std::uint8_t attr);

  const Cell* Data() const { return cells_.data(); }
  const Cell& At(int i) const { return cells_[static_cast<std::size_t>(i)]; }

 private:
  void PutCp866(int i, std::uint8_t ch, std::uint8_t attr);
  void Set(int i, char32_t ch, std::uint8_t attr, CellPart part);
  // Blanks the other half of the wide character cell i is part of, if any.
  void Release(int i);
  void AddMark(int i, char32_t mark);
  std::array<Cell, kMaxWidth> cells_;
};

// The number of cells a text with tilde-marked hot letters occupies.
int CStrLen(std::string_view text);
// The hot letter of such a text (the first character between tildes), 0 if none.
std::uint8_t HotLetter(std::string_view text);
// The number of cells lenient UTF-8 text takes when drawn with MoveUtf8.
int Utf8Width(std::string_view utf8);
// The width of one character as PutCodePoint draws it: 0, 1 or 2.
int ShownWidth(char32_t code);
// The longest start and the longest end of UTF-8 text, in whole characters,
// that take at most `cells` cells.
std::string_view Utf8Head(std::string_view utf8, int cells);
std::string_view Utf8Tail(std::string_view utf8, int cells);

}  // namespace vx::ui

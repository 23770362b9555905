#pragma once
// One line of cells that a view fills before writing it with WriteLine or
// WriteBuf. Characters are code page 866; a character or attribute of 0
// given to a Move function leaves the cell's old one in place.

#include <array>
#include <cstdint>
#include <string_view>

#include "ui/terminal/screen_buffer.h"

namespace vx::ui {

class TDrawBuffer {
 public:
  static constexpr int kMaxWidth = 1024;

  TDrawBuffer() { cells_.fill(Cell{' ', 0x07}); }

  // Writes `count` copies of `ch` in `attr` from `indent`.
  void MoveChar(int indent, std::uint8_t ch, std::uint8_t attr, int count);
  // Writes `text` in `attr` from `indent`; returns the number of cells written.
  int MoveStr(int indent, std::string_view text, std::uint8_t attr);
  // Writes `text` from `indent`, taking the low byte of `attrs` for normal
  // characters and the high byte for those between tildes (the hot letter);
  // the tildes themselves take no cell. Returns the number of cells written.
  int MoveCStr(int indent, std::string_view text, std::uint16_t attrs);
  void PutChar(int indent, std::uint8_t ch);

  const Cell* Data() const { return cells_.data(); }
  const Cell& At(int i) const { return cells_[static_cast<std::size_t>(i)]; }

 private:
  void Put(int i, std::uint8_t ch, std::uint8_t attr);
  std::array<Cell, kMaxWidth> cells_;
};

// The number of cells a text with tilde-marked hot letters occupies.
int CStrLen(std::string_view text);
// The hot letter of such a text (the first character between tildes), 0 if none.
std::uint8_t HotLetter(std::string_view text);

}  // namespace vx::ui

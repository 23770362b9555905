#pragma once
// One screen cell and the rule for what a terminal may be sent for it.

#include <array>
#include <cstdint>

namespace vx::ui {

// Which part of a character a cell holds: a character one column wide, or
// the left or right half of one two columns wide (CJK, emoji). Both halves
// of a wide character hold the character; only the left one is sent.
enum class CellPart : std::uint8_t { kWhole, kWideLeft, kWideRight };

// One screen cell: a Unicode character with up to two combining marks shown
// on it, and a colour attribute (low nibble foreground 0..15, bits 4..6
// background 0..7, bit 7 blink).
struct Cell {
  char32_t ch = U' ';
  std::uint8_t attr = 0x07;
  CellPart part = CellPart::kWhole;
  std::array<char32_t, 2> marks{};  // combining marks on `ch`, 0 for none
  friend bool operator==(const Cell&, const Cell&) = default;
};

// What the screen shows for a character the terminal must not be sent: an
// invalid byte of a file (its escape code), a C1 control, a lone surrogate,
// a noncharacter or a line or paragraph separator.
inline constexpr char32_t kReplacementMark = 0xFFFD;  // �

// The character shown for `c`: the control characters U+0000..U+001F and
// U+007F as the pictures of the code page 866 screen font (☺☻♥…, ⌂), the
// characters above as kReplacementMark, 0 for the invisible direction
// controls (they are dropped), `c` itself otherwise.
char32_t ShownChar(char32_t c);

}  // namespace vx::ui

#pragma once
// How a cell's DOS colour attribute is shown by a curses terminal: a colour
// pair and video attributes, for terminals of 16, 8 or no colours. Pure, so
// it is tested without a terminal; the ncurses backend applies the result.

#include <cstdint>

namespace vx::ui {

enum class ColorMode : std::uint8_t {
  kMono,      // no colours: bright -> bold, light background -> reverse
  kColors8,   // 8 colours in 64 pairs: bright foreground -> bold
  kColors16,  // 16 foreground colours on 8 backgrounds, 128 pairs
};

// The mode for a terminal's colour count and pair count.
ColorMode ChooseColorMode(bool has_colors, int colors, int pairs);

struct CellStyle {
  short pair = 0;
  bool bold = false;
  bool reverse = false;
  bool underline = false;
  bool blink = false;
  friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

CellStyle StyleOf(std::uint8_t attr, ColorMode mode);

// The pairs the mode uses, and the terminal colours (curses numbering:
// 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white,
// +8 bright) of each; pair 0 is the terminal's fixed white on black.
int PairCount(ColorMode mode);
void PairColors(int pair, ColorMode mode, short& fg, short& bg);

}  // namespace vx::ui

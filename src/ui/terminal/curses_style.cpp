#include "ui/terminal/curses_style.h"

namespace vx::ui {
namespace {

// DOS colour order (blue = 1, red = 4) to the terminal's (red = 1, blue = 4).
constexpr short kDosToTerminal[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// In 8-colour mode the pair of (fg, bg) is bg * 8 + (7 - fg), which puts the
// terminal's fixed pair 0 on light grey over black and fits in 64 pairs.
short Pair8(int fg, int bg) { return static_cast<short>(bg * 8 + (7 - fg)); }

}  // namespace

ColorMode ChooseColorMode(bool has_colors, int colors, int pairs) {
  if (!has_colors || colors < 8 || pairs < 64) return ColorMode::kMono;
  if (colors >= 16 && pairs >= 129) return ColorMode::kColors16;
  return ColorMode::kColors8;
}

CellStyle StyleOf(std::uint8_t attr, ColorMode mode) {
  const int fg = attr & 0x0F;
  const int bg = (attr >> 4) & 0x07;
  CellStyle style;
  style.blink = (attr & 0x80) != 0;
  switch (mode) {
    case ColorMode::kColors16:
      style.pair = static_cast<short>(1 + bg * 16 + fg);
      break;
    case ColorMode::kColors8:
      style.pair = Pair8(fg & 7, bg);
      style.bold = (fg & 8) != 0;
      break;
    case ColorMode::kMono:
      // As a monochrome adapter shows them: a lit background is inverse
      // video, intensity is bold, and foreground 1 on black is underlined.
      style.reverse = bg != 0;
      style.bold = (fg & 8) != 0;
      style.underline = bg == 0 && (fg & 7) == 1;
      break;
  }
  return style;
}

int PairCount(ColorMode mode) {
  switch (mode) {
    case ColorMode::kColors16:
      return 129;
    case ColorMode::kColors8:
      return 64;
    case ColorMode::kMono:
      return 0;
  }
  return 0;
}

void PairColors(int pair, ColorMode mode, short& fg, short& bg) {
  fg = 7;
  bg = 0;
  if (mode == ColorMode::kColors16 && pair >= 1 && pair <= 128) {
    const int dos_fg = (pair - 1) % 16;
    fg = static_cast<short>(kDosToTerminal[dos_fg & 7] + (dos_fg & 8));
    bg = kDosToTerminal[(pair - 1) / 16];
  } else if (mode == ColorMode::kColors8 && pair >= 0 && pair < 64) {
    fg = kDosToTerminal[7 - pair % 8];
    bg = kDosToTerminal[pair / 8];
  }
}

}  // namespace vx::ui

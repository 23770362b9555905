#pragma once
// The program's palettes of 127 attribute bytes, and how the standard views'
// palettes index into them:
//   1        desktop background
//   2..7     menus and status line: normal, disabled, hot letter, selected,
//            selected disabled, selected hot letter
//   8..15    blue windows, 16..23 cyan windows, 24..31 grey windows:
//            passive frame, active frame, frame icons, scroll bar page,
//            scroll bar controls, normal text, selected text, reserved
//   32..63   grey dialogs, 64..95 blue dialogs, 96..127 cyan dialogs
//            (32 entries each, see DialogEntry)
//   128..130 a marked day in grey, blue and cyan dialogs (the calendar's
//            today): added after the standard entries, so a settings file
//            holding only the first 127 leaves them at their defaults

#include <cstdint>

#include "ui/core/palette.h"

namespace vx::ui {

enum class PaletteKind : std::uint8_t { kColor, kBlackWhite, kMonochrome };

inline constexpr int kAppPaletteSize = 130;

// The built-in application palette of a kind.
TPalette DefaultAppPalette(PaletteKind kind);

// Window palettes and the first application entry of each.
enum WindowPalette : std::uint8_t { wpBlueWindow = 0, wpCyanWindow = 1, wpGrayWindow = 2 };
constexpr std::uint8_t WindowPaletteBase(int window_palette) {
  return static_cast<std::uint8_t>(8 + 8 * window_palette);
}

// Dialog palettes: entry k (1..32) of a dialog's palette is application entry
// DialogPaletteBase + k - 1. The entries of a dialog's own palette:
//   1 passive frame, 2 frame and background, 3 frame icons, 4 scroll bar page,
//   5 scroll bar controls, 6 static text, 7 label, 8 selected label,
//   9 label hot letter, 10 button, 11 default button, 12 selected button,
//   13 disabled button, 14 button hot letter, 15 button shadow, 16 cluster,
//   17 selected cluster, 18 cluster hot letter, 19 input line,
//   20 selected input text, 21 input line arrows, 22 history button,
//   23 history button sides, 24 history list scroll bar page,
//   25 history list scroll bar controls, 26 list, 27 focused list item,
//   28 selected list item, 29 list divider, 30 information pane,
//   31 disabled cluster item, 32 reserved.
enum DialogPalette : std::uint8_t { dpBlueDialog = 0, dpCyanDialog = 1, dpGrayDialog = 2 };
constexpr std::uint8_t DialogPaletteBase(int dialog_palette) {
  return dialog_palette == dpGrayDialog ? 32 : dialog_palette == dpBlueDialog ? 64 : 96;
}

// The application entry of a marked day in a dialog of the kind; a dialog
// that marks days makes it entry kDialogMarkEntry of its own palette.
constexpr std::uint8_t DialogMarkPaletteEntry(int dialog_palette) {
  return dialog_palette == dpGrayDialog ? 128 : dialog_palette == dpBlueDialog ? 129 : 130;
}
inline constexpr std::uint8_t kDialogMarkEntry = 33;

// The 8-entry palette of a window kind and the 32-entry palette of a dialog kind.
const TPalette& WindowPaletteOf(int window_palette);
const TPalette& DialogPaletteOf(int dialog_palette);

}  // namespace vx::ui

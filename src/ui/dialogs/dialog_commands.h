#pragma once
// Commands and options of the standard file, directory and colour dialogs.
// The numbers lie above 255, so no command set can disable them.

#include <cstdint>

namespace vx::ui {

// clang-format off
enum StandardDialogCommand : std::uint16_t {
  cmFileOpen = 1001,     // the Open and OK buttons of the file dialog
  cmFileReplace = 1002,  // its Replace button
  cmFileClear = 1003,    // its Clear button
  cmRevert = 1004,       // the change-directory dialog's "back to where we were"
};

// Broadcasts between the views of these dialogs.
enum StandardDialogBroadcast : std::uint16_t {
  cmFileFocused = 1101,          // info: the DirEntry under the file list's cursor
  cmDirFocused = 1102,           // info: the tree entry under the cursor
  cmNewColorGroup = 1111,        // info_int: the group chosen in the group list
  cmNewColorIndex = 1112,        // info_int: the palette entry of the chosen item
  cmColorForegroundChanged = 1113,  // info_int: 0..15
  cmColorBackgroundChanged = 1114,  // info_int: 0..7
  cmColorSet = 1115,             // info_int: a whole attribute (monochrome choice)
};

// Which buttons the file dialog has, besides "Отмена".
enum FileDialogOption : std::uint16_t {
  fdOKButton = 0x0001,       // "O~K~"        -> cmFileOpen
  fdOpenButton = 0x0002,     // "~О~ткрыть"   -> cmFileOpen
  fdReplaceButton = 0x0004,  // "~R~eplace"   -> cmFileReplace
  fdClearButton = 0x0008,    // "~C~lear"     -> cmFileClear
  fdHelpButton = 0x0010,     // "~П~омощь"    -> cmHelp
};

// The change-directory dialog's options.
enum ChDirDialogOption : std::uint16_t {
  cdNormal = 0x0000,
  cdHelpButton = 0x0001,     // "~П~омощь"    -> cmHelp
};
// clang-format on

}  // namespace vx::ui

#pragma once
// The working environment's own command numbers and the two command sets the
// application switches as a whole. The framework's standard commands keep
// their numbers (ui/core/commands.h).

#include <cstdint>

#include "ui/core/command_set.h"
#include "ui/core/commands.h"
#include "ui/editor/file_editor.h"

namespace vx {

// clang-format off
enum WorkspaceCommand : std::uint16_t {
  cmRunShell = 100,            // run the command interpreter
  cmShowClipboard = 101,       // show and select the clipboard window
  cmCalculatorDialog = 102,    // the calculator
  cmCalendarDialog = 123,      // the month calendar
  cmDictionaryDialog = 124,    // the English-Russian dictionary
  cmCalculatorSettings = 130,  // the calculator settings
  cmColorSettings = 131,       // the colour dialog
  cmMouseSettings = 132,       // the mouse settings
  cmSaveSettings = 135,        // ask, then write the settings and desktop files
};
// clang-format on

// Disabled once at start; the editors enable the members they can act on.
inline ui::TCommandSet EditingCommands() { return {ui::cmCut, ui::cmCopy, ui::cmPaste, ui::cmUndo, ui::cmClear}; }

// Enabled exactly while a visible tileable (edit) window is on the desktop.
inline ui::TCommandSet WindowCommands() {
  return {ui::cmTile, ui::cmCascade, ui::cmSave,        ui::cmSaveAs,   ui::cmEncoding,
          ui::cmFind, ui::cmReplace, ui::cmSearchAgain, cmShowClipboard};
}

}  // namespace vx

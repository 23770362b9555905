#pragma once
// Entry points that build a standard dialog, run it through the running
// program's ExecuteDialog and return its result command (cmCancel when no
// program runs). All texts are code page 866; file names are the file
// system's bytes.

#include <cstdint>
#include <string>
#include <string_view>

#include "text/short_string.h"
#include "ui/core/palette.h"
#include "ui/dialogs/dialog_commands.h"

namespace vx::ui {

// A TFileDialog with `file_name` as its data: it comes in as the name line's
// first text (a wildcard such as "*.*", or a file name) and, unless the
// result is cmCancel, holds the full path of the chosen file in the file
// system's bytes (see TFileDialog). The result is cmFileOpen, cmFileReplace,
// cmFileClear or cmCancel.
std::uint16_t RunFileDialog(std::string_view wildcard, std::string_view title, std::string_view input_label,
                            std::uint16_t options, std::uint8_t history_id, std::string& file_name);

// A TChDirDialog; on cmOK the process's current directory has changed.
std::uint16_t RunChDirDialog(std::uint16_t options, std::uint8_t history_id);

// A TColorDialog with the program's four groups (StandardColorGroups) on
// `palette`. Confirmed, the palette holds the new colours, the choice is
// recorded in ColorIndexes, and the whole program is drawn again.
std::uint16_t RunColorDialog(TPalette& palette);
// The same on the application palette.
std::uint16_t RunColorDialog();

}  // namespace vx::ui

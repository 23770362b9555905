#pragma once
// The framework's standard dialogs the application runs: the open-file
// dialog, the change-directory dialog and the colour dialog, each run through
// ExecuteDialog. They return the dialog's result command.

#include <cstdint>
#include <optional>
#include <string>

#include "settings/settings_file.h"

#include "ui/core/palette.h"

namespace vx {

// "Открыть файл": wildcard "*.*", label "~И~мя", an Open and a Cancel
// button, history list 100. `file_name` is the dialog's data: it comes in as
// "*.*" and holds the chosen full path when the result is not cmCancel.
std::uint16_t ExecuteOpenFileDialog(std::string& file_name);

// The change-directory dialog (no Help button, history list 0); it changes
// the current directory itself.
std::uint16_t ExecuteChangeDirDialog();

// The colour dialog with the groups "Панель экрана", "Меню", "Диалоговые
// окна" and "Редактор", editing `palette` in place and starting on
// `selection` (the group and items last chosen). Confirmed, the whole
// program is drawn again in the new colours and `selection` holds the choice.
std::uint16_t ExecuteColorDialog(ui::TPalette& palette, std::optional<ColorSelection>& selection);

}  // namespace vx

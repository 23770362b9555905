// NOT YET BUILT: the framework's file, change-directory and colour dialogs do
// not exist yet. Until they do, each answers cmCancel at once without showing
// anything, so the commands that use them change nothing.

#include "app/standard_dialogs.h"

#include "ui/core/commands.h"

namespace vx {

std::uint16_t ExecuteOpenFileDialog(std::string& file_name) {
  (void)file_name;
  return ui::cmCancel;  // not yet built: the open-file dialog
}

std::uint16_t ExecuteChangeDirDialog() {
  return ui::cmCancel;  // not yet built: the change-directory dialog
}

std::uint16_t ExecuteColorDialog(ui::TPalette& palette) {
  (void)palette;
  return ui::cmCancel;  // not yet built: the colour dialog
}

}  // namespace vx

/*
 * Builds standard dialogs and runs them through the running program's ExecuteDialog, returning the
 * result command, or cmCancel when no program exists. The file and directory dialogs first warn,
 * with a message box, when the current directory cannot be read. The colour dialog gets its
 * palette as the dialog's data, and a confirmed choice redraws the whole program.
 */
#include "ui/dialogs/standard_dialogs.h"

#include <memory>

#include "text/cp866.h"
#include "ui/controls/message_box.h"
#include "ui/core/commands.h"
#include "ui/core/program.h"
#include "ui/dialogs/chdir_dialog.h"
#include "ui/dialogs/color_dialog.h"
#include "ui/dialogs/file_dialog.h"
#include "ui/dialogs/path_names.h"

namespace vx::ui {
namespace {

// A current directory that was deleted under the program is said before a
// file or directory dialog opens, which then starts in the home directory.
void WarnOfALostCurrentDirectory() {
  // Being static constexpr, the code page 866 message is built once, at compile time.
  static constexpr ShortString kLost = Cp866Text("Текущий каталог недоступен (удален?). Показан домашний каталог.");
  if (CurrentDirectoryLost()) MessageBox(kLost.view(), mfWarning | mfOKButton);
}

}  // namespace

std::uint16_t RunFileDialog(std::string_view wildcard, std::string_view title, std::string_view input_label,
                            std::uint16_t options, std::uint8_t history_id, std::string& file_name) {
  if (Application == nullptr) return cmCancel;
  WarnOfALostCurrentDirectory();
  // The caller's string is the dialog's data, so its text comes in and the chosen path goes back
  // out.
  return Application->ExecuteDialog(std::make_unique<TFileDialog>(wildcard, title, input_label, options, history_id),
                                    &file_name);
}

std::uint16_t RunChDirDialog(std::uint16_t options, std::uint8_t history_id) {
  if (Application == nullptr) return cmCancel;
  WarnOfALostCurrentDirectory();
  // This dialog exchanges no data: its effect is the changed current directory.
  return Application->ExecuteDialog(std::make_unique<TChDirDialog>(options, history_id), nullptr);
}

std::uint16_t RunColorDialog() {
  if (Application == nullptr) return cmCancel;
  return RunColorDialog(Application->AppPalette());
}

std::uint16_t RunColorDialog(TPalette& palette) {
  if (Application == nullptr) return cmCancel;
  const std::uint16_t result =
      Application->ExecuteDialog(std::make_unique<TColorDialog>(TPalette{}, StandardColorGroups()), &palette);
  // Redrawn only when confirmed, so the new colours show in every view.
  if (result != cmCancel) Application->Redraw();
  return result;
}

}  // namespace vx::ui

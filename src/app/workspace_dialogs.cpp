// TWorkspaceApp: the framework's standard dialogs with the system's titles,
// options and history lists: opening a file, changing the directory, colours.

#include "app/workspace_app.h"
#include "text/cp866.h"
#include "text/short_string.h"
#include "ui/core/commands.h"
#include "ui/dialogs/color_indexes.h"
#include "ui/dialogs/standard_dialogs.h"

namespace vx {
namespace {

constexpr std::uint8_t kOpenFileHistory = 100;
constexpr std::uint8_t kChangeDirHistory = 0;

}  // namespace

// "Открыть файл": wildcard "*.*", label "~И~мя", an Open and a Cancel button.
// OpenFileName is the dialog's data: it comes in as "*.*" and holds the
// chosen full path unless the dialog is cancelled.
void TWorkspaceApp::OpenFile() {
  static constexpr ShortString kTitle = Cp866Text("Открыть файл");
  static constexpr ShortString kLabel = Cp866Text("~И~мя");
  OpenFileName = "*.*";
  if (ui::RunFileDialog("*.*", kTitle.view(), kLabel.view(), ui::fdOpenButton, kOpenFileHistory, OpenFileName) ==
      ui::cmCancel) {
    OpenFileName = "*.*";
    return;
  }
  OpenEditWindow(OpenFileName);
}

// The change-directory dialog (no Help button); it changes the current
// directory itself.
void TWorkspaceApp::ChangeDir() { ui::RunChDirDialog(ui::cdNormal, kChangeDirHistory); }

// The colour dialog edits the application palette in place, starting on the
// choice the settings file or its last use recorded; confirmed, every view is
// drawn again in the new colours and the choice is kept for the settings file.
void TWorkspaceApp::ColorSettings() {
  if (ColorDialogSelection) {
    ui::ColorIndexes() = ui::TColorIndexes{ColorDialogSelection->Group, ColorDialogSelection->Items};
  } else {
    ui::ColorIndexes().reset();
  }
  if (ui::RunColorDialog(AppPalette()) == ui::cmCancel) return;
  if (ui::ColorIndexes())
    ColorDialogSelection = ColorSelection{ui::ColorIndexes()->group_index, ui::ColorIndexes()->color_index};
  Invalidate();
}

}  // namespace vx

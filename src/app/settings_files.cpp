// TWorkspaceApp: the settings file and the desktop file.

#include <algorithm>

#include "app/workspace_app.h"
#include "numeric/calc_options.h"
#include "ui/controls/history_store.h"
#include "ui/core/mouse_input.h"

namespace vx {
namespace {

std::string CutName(const std::string& name) { return name.substr(0, kMaxFileName); }

}  // namespace

void TWorkspaceApp::LoadSettings(const std::string& file_name) {
  const std::optional<SettingsRecord> record = ReadSettingsFile(CutName(file_name));
  if (!record) {
    DeriveWorkRadix();  // the digit set is built in every case
    return;
  }
  // A stored palette never reaches beyond the application palette's entries.
  std::vector<std::uint8_t>& palette = AppPalette().Entries();
  std::copy_n(record->Palette.begin(), std::min(record->Palette.size(), palette.size()),
              palette.begin());
  Invalidate();
  if (record->Selection) ColorDialogSelection = record->Selection;
  ui::HistoryLists().LoadArea(record->History);
  ui::DoubleDelay = record->DoubleDelay;
  ui::MouseReverse = record->MouseReverse != 0;
  ApplyCalcSettings(record->Calc);  // also derives WorkRadix and the digit set
}

void TWorkspaceApp::SaveSettings(const std::string& file_name) {
  SettingsRecord record;
  record.Palette = AppPalette().Entries();
  record.Selection = ColorDialogSelection;
  const auto area = ui::HistoryLists().Area();
  record.History.assign(area.begin(), area.end());
  record.DoubleDelay = ui::DoubleDelay;
  record.MouseReverse = ui::MouseReverse ? 1 : 0;
  record.Calc = CurrentCalcSettings();
  WriteSettingsFile(CutName(file_name), record);  // a failed write is not reported
}

// NOT YET BUILT: the desktop file needs the framework's object streams, which
// do not exist yet. The stored desktop is therefore never read: the start goes
// on as with a file that holds nothing usable, with one new untitled window.
void TWorkspaceApp::LoadDesktop(const std::string& file_name) {
  (void)file_name;
  OpenEditWindow(std::string());
}

// NOT YET BUILT (see LoadDesktop): nothing is written, and an existing
// desktop file is left as it was.
void TWorkspaceApp::SaveDesktop(const std::string& file_name) { (void)file_name; }

}  // namespace vx

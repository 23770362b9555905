// TWorkspaceApp: the settings file and the desktop file.

#include <algorithm>
#include <vector>

#include "app/workspace_app.h"
#include "numeric/calc_options.h"
#include "storage/replace_file.h"
#include "ui/controls/history_store.h"
#include "ui/core/desktop.h"
#include "ui/core/mouse_input.h"
#include "ui/streams/buf_stream.h"
#include "ui/streams/memory_stream.h"
#include "ui/streams/streamable.h"

namespace vx {
void TWorkspaceApp::LoadSettings(const std::string& file_name) {
  const std::optional<SettingsRecord> record = ReadSettingsFile(file_name);
  if (!record) {
    DeriveWorkRadix();  // the digit set is built in every case
    return;
  }
  // A stored palette never reaches beyond the application palette's entries.
  std::vector<std::uint8_t>& palette = AppPalette().Entries();
  std::copy_n(record->Palette.begin(), std::min(record->Palette.size(), palette.size()), palette.begin());
  Invalidate();
  if (record->Selection) ColorDialogSelection = record->Selection;
  ui::HistoryLists().LoadArea(record->History);
  ui::DoubleDelay = record->DoubleDelay;
  ui::MouseReverse = record->MouseReverse != 0;
  ApplyCalcSettings(record->Calc);  // also derives WorkRadix and the digit set
}

bool TWorkspaceApp::SaveSettings(const std::string& file_name) {
  SettingsRecord record;
  record.Palette = AppPalette().Entries();
  record.Selection = ColorDialogSelection;
  const auto area = ui::HistoryLists().Area();
  record.History.assign(area.begin(), area.end());
  record.DoubleDelay = ui::DoubleDelay;
  record.MouseReverse = ui::MouseReverse ? 1 : 0;
  record.Calc = CurrentCalcSettings();
  return WriteSettingsFile(file_name, record);
}

void TWorkspaceApp::LoadDesktop(const std::string& file_name) {
  std::unique_ptr<ui::TDeskTop> loaded;
  {
    ui::TBufStream stream(file_name, ui::StreamMode::kOpenRead);
    loaded = ui::GetAs<ui::TDeskTop>(stream);
  }
  // A file editor whose file cannot be read has reported it and makes the
  // whole desktop invalid; so does anything else that cannot be used.
  std::unique_ptr<ui::TView> valid = ValidView(std::move(loaded));
  if (valid == nullptr) {
    OpenEditWindow(std::string());
    return;
  }
  auto desktop = std::unique_ptr<ui::TDeskTop>(static_cast<ui::TDeskTop*>(valid.release()));
  // Whatever the file says, the desktop is shown, takes input and follows
  // the terminal's size like the one the framework builds.
  desktop->grow_mode = ui::gfGrowHiX | ui::gfGrowHiY;
  desktop->SetState(ui::sfDisabled, false);
  desktop->Show();
  SetDeskTop(std::move(desktop));  // between the menu line and the status line
}

bool TWorkspaceApp::SaveDesktop(const std::string& file_name) {
  if (DeskTop() == nullptr) return false;
  // The clipboard window is never stored: it leaves the desktop for the
  // moment of writing and comes back to its place among the windows, hidden
  // or shown as it was, so saving moves no window and no focus.
  std::unique_ptr<ui::TView> clipboard_window;
  ui::TView* in_front_of_clipboard = nullptr;
  if (ui::Clipboard != nullptr && ClipboardWindow != nullptr && ClipboardWindow->Owner() == DeskTop()) {
    const std::vector<ui::TView*> windows = DeskTop()->Children();
    const auto at = std::find(windows.begin(), windows.end(), ClipboardWindow);
    if (at + 1 != windows.end()) in_front_of_clipboard = *(at + 1);
    clipboard_window = DeskTop()->Remove(ClipboardWindow);
  }
  ui::TMemoryStream stream;
  ui::Put(stream, DeskTop());
  if (clipboard_window != nullptr) DeskTop()->InsertBefore(std::move(clipboard_window), in_front_of_clipboard);
  // The file is replaced only by a complete desktop, so a failure keeps the
  // previous one.
  ReplaceOptions replace;
  replace.refuse_read_only = true;  // as the settings file
  return stream.Ok() && ReplaceFile(file_name, stream.Bytes(), replace).Ok();
}

}  // namespace vx

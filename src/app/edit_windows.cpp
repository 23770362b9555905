// TWorkspaceApp: edit windows and the clipboard window.

#include "app/workspace_app.h"
#include "ui/core/desktop.h"
#include "ui/editor/edit_window.h"

namespace vx {

ui::TWindow* TWorkspaceApp::OpenEditWindow(const std::string& file_name, ui::MissingFile missing) {
  // The fixed 80 x 23 rectangle, whatever the screen size. A file that cannot
  // be read makes the window invalid: its editor reports it, and it is refused.
  return InsertWindow(std::make_unique<ui::TEditWindow>(
      ui::TRect(0, 0, 80, 23), file_name.substr(0, kMaxFileName), ui::wnNoNumber, missing));
}

void TWorkspaceApp::OpenCommandLineFiles(const std::vector<std::string>& files) {
  // Each new window goes in front, so the last one opened is the first named.
  for (auto it = files.rbegin(); it != files.rend(); ++it) OpenEditWindow(*it, ui::MissingFile::startNew);
}

void TWorkspaceApp::CreateClipboardWindow() {
  if (DeskTop() == nullptr) return;
  auto window = std::make_unique<ui::TEditWindow>(DeskTop()->GetExtent(), std::string(), ui::wnNoNumber);
  if (!window->Valid(ui::cmValid)) return;
  window->Hide();
  ui::TEditWindow* inserted = InsertWindow(std::move(window));
  if (inserted == nullptr) return;
  ClipboardWindow = inserted;
  ui::Clipboard = inserted->editor;
  ui::Clipboard->SetCanUndo(false);  // no undo in the clipboard
}

void TWorkspaceApp::ShowClipboard() {
  if (ClipboardWindow == nullptr) return;
  ClipboardWindow->Select();
  ClipboardWindow->Show();
}

}  // namespace vx

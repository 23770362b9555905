// TWorkspaceApp: edit windows and the clipboard window.
//
// NOT YET BUILT: the edit window (a file editor in a window) and the
// clipboard editor do not exist yet. Until they do, no edit window opens and
// there is no clipboard window; the commands that need one have no effect.

#include "app/workspace_app.h"

namespace vx {

ui::TWindow* TWorkspaceApp::OpenEditWindow(const std::string& file_name) {
  const std::string name = file_name.substr(0, kMaxFileName);
  (void)name;  // not yet built: the edit window on (0, 0)-(80, 23) for `name`
  return nullptr;
}

void TWorkspaceApp::CreateClipboardWindow() {
  ClipboardWindow = nullptr;  // not yet built: the hidden window of the clipboard editor
}

void TWorkspaceApp::ShowClipboard() {
  if (ClipboardWindow == nullptr) return;
  ClipboardWindow->Select();
  ClipboardWindow->Show();
}

}  // namespace vx

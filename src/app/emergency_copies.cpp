// TWorkspaceApp: the unsaved texts written out when the program must end at once.

#include <cstdlib>
#include <cstring>

#include "app/workspace_app.h"
#include "document/emergency_copy.h"
#include "document/error_reason.h"
#include "ui/core/desktop.h"

namespace vx {

// Walks every desktop view and, for each edit window whose editor is not the clipboard and holds
// unsaved changes, asks SaveEmergencyCopy to write the document's buffer and format, then returns
// one note per attempt for the caller to show.
std::vector<std::string> TWorkspaceApp::WriteEmergencyCopies() {
  std::vector<std::string> notes;
  if (DeskTop() == nullptr) return notes;
  const char* home_env = std::getenv("HOME");
  // An unset HOME becomes the empty string rather than null before it reaches SaveEmergencyCopy.
  const std::string home = home_env != nullptr ? home_env : "";
  DeskTop()->ForEach([&](ui::TView* view) {
    auto* window = dynamic_cast<ui::TEditWindow*>(view);
    if (window == nullptr || window->editor == nullptr) return;
    const ui::TFileEditor& editor = *window->editor;
    if (editor.IsClipboard() || !editor.Modified()) return;
    const std::string& file = editor.FileName();
    const std::string shown = file.empty() ? std::string("новый файл") : file;
    const EmergencyCopyResult copy = SaveEmergencyCopy(file, editor.Doc().Buffer(), editor.Doc().Format(), home);
    if (!copy.path.empty()) {
      notes.push_back("varnelix: несохраненный текст (" + shown + ") записан в " + copy.path);
    } else {
      // When FileErrorReason gives null for an error, the system's strerror text is used instead.
      const char* reason = FileErrorReason(copy.system_error);
      notes.push_back("varnelix: несохраненный текст (" + shown +
                      ") записать не удалось: " + (reason != nullptr ? reason : std::strerror(copy.system_error)));
    }
  });
  return notes;
}

}  // namespace vx

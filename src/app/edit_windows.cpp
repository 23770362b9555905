// TWorkspaceApp: edit windows and the clipboard window.

#include "app/workspace_app.h"
#include "document/file_stamp.h"
#include "text/cp866.h"
#include "ui/controls/message_box.h"
#include "ui/core/desktop.h"
#include "ui/dialogs/path_names.h"
#include "ui/editor/edit_window.h"

namespace vx {

namespace {

// The same file under either name: equal full names, or one device and inode.
bool SameFile(const std::string& a, const std::string& b) {
  if (a == b) return true;
  const auto stamp_a = ReadFileStamp(a);
  const auto stamp_b = ReadFileStamp(b);
  return stamp_a && stamp_b && stamp_a->device == stamp_b->device && stamp_a->inode == stamp_b->inode;
}

}  // namespace

ui::TEditWindow* TWorkspaceApp::FindEditWindow(const std::string& file_name) const {
  if (DeskTop() == nullptr || file_name.empty()) return nullptr;
  const std::string full = ui::ExpandFileName(file_name);
  ui::TView* found = DeskTop()->FirstThat([&](ui::TView* view) {
    auto* window = dynamic_cast<ui::TEditWindow*>(view);
    return window != nullptr && window != ClipboardWindow && window->editor != nullptr &&
           !window->editor->FileName().empty() && SameFile(window->editor->FileName(), full);
  });
  return static_cast<ui::TEditWindow*>(found);
}

void TWorkspaceApp::CheckFrontWindowFile() {
  // Between dialogs only: the question is a dialog of its own.
  if (ModalTop() != this || DeskTop() == nullptr) return;
  auto* window = dynamic_cast<ui::TEditWindow*>(DeskTop()->Current());
  if (window != nullptr && window->editor != nullptr && window->editor->DiskCheckDue())
    window->editor->CheckDiskChange();
}

ui::TWindow* TWorkspaceApp::OpenEditWindow(const std::string& file_name, ui::MissingFile missing,
                                           std::optional<TextEncoding> encoding) {
  // A file already open is not opened twice (two windows' saves would each
  // lose the other's edits): its window comes to the front instead.
  if (ui::TEditWindow* open = FindEditWindow(file_name)) {
    open->Select();
    return open;
  }
  // A name the system cannot take is refused here rather than reported as
  // a failure to read or write it later.
  if (file_name.size() > ui::kMaxPathBytes) {
    static constexpr ShortString kBadFileName = Cp866Text("Неверное имя файла.");
    ui::MessageBox(kBadFileName.view(), ui::mfError | ui::mfOKButton);
    return nullptr;
  }
  // The fixed 80 x 23 rectangle, whatever the screen size. A file that cannot
  // be read makes the window invalid: its editor reports it, and it is refused.
  return InsertWindow(
      std::make_unique<ui::TEditWindow>(ui::TRect(0, 0, 80, 23), file_name, ui::wnNoNumber, missing, encoding));
}

void TWorkspaceApp::OpenCommandLineFiles(const std::vector<std::string>& files, std::optional<TextEncoding> encoding) {
  // Each new window goes in front, so the last one opened is the first named.
  for (auto it = files.rbegin(); it != files.rend(); ++it) OpenEditWindow(*it, ui::MissingFile::kStartNew, encoding);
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

#include "ui/editor/file_editor.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "text/cp866.h"
#include "ui/editor/editor_dialog.h"
#include "ui/editor/file_progress_box.h"

namespace vx::ui {

std::string ExpandFileName(std::string_view name) {
  if (name.empty()) return std::string(name);
  std::error_code error;
  const std::filesystem::path path(Cp866ToUtf8(name));
  const std::filesystem::path full = std::filesystem::absolute(path, error).lexically_normal();
  if (error) return std::string(name);
  const Cp866Decoded decoded = Utf8ToCp866(full.string());
  return decoded.badPosition == 0 ? decoded.text : std::string(name);
}

TFileEditor::TFileEditor(const TRect& bounds, TScrollBar* h_scroll_bar, TScrollBar* v_scroll_bar,
                         TIndicator* indicator, std::string_view file_name, MissingFile missing)
    : TEditor(bounds, h_scroll_bar, v_scroll_bar, indicator), file_name_(ExpandFileName(file_name)) {
  if (!file_name_.empty()) is_valid_ = LoadFile(missing);
}

std::string TFileEditor::SystemPath() const { return Cp866ToUtf8(file_name_); }

bool TFileEditor::LoadFile(MissingFile missing) {
  FileResult result;
  {
    TFileProgress progress(file_name_, TFileProgress::Work::read);
    result = doc_.Load(SystemPath(), progress.Callback());
  }
  if (result.error == FileError::cancelled) return false;  // the user stopped it: nothing to report
  if (missing == MissingFile::startNew && result.error == FileError::read && result.systemError == ENOENT)
    return true;  // an empty text that the first save creates
  if (!result.ok()) {
    if (result.error == FileError::outOfMemory) ReportOutOfMemory();
    else ReportReadError(file_name_);
    return false;
  }
  SetSelect(0, 0);
  return true;
}

bool TFileEditor::SaveFile() {
  SaveOptions save;
  save.backup = (editorFlags & efBackupFiles) != 0;
  FileResult result;
  {
    TFileProgress progress(file_name_, TFileProgress::Work::write);
    result = doc_.Save(SystemPath(), save, progress.Callback());
  }
  if (result.ok()) {
    Changed();  // the indicator drops its mark
    return true;
  }
  switch (result.error) {
    case FileError::outOfMemory: ReportOutOfMemory(); break;
    case FileError::create: ReportCreateError(file_name_); break;
    default: ReportWriteError(file_name_); break;
  }
  return false;
}

bool TFileEditor::SaveAs() {
  ShortString name(file_name_);
  if (AskSaveAs(name) == cmCancel || name.empty()) return false;
  const std::string previous = file_name_;
  file_name_ = ExpandFileName(name.view());
  if (!SaveFile()) {
    file_name_ = previous;
    return false;
  }
  DrawView();  // the window's title follows the name
  return true;
}

bool TFileEditor::Save() { return file_name_.empty() ? SaveAs() : SaveFile(); }

bool TFileEditor::Valid(std::uint16_t command) {
  if (command == cmValid) return is_valid_;
  if (IsClipboard() || !Modified()) return true;
  switch (file_name_.empty() ? AskSaveUntitled() : AskSaveModified(file_name_)) {
    case cmYes:
      return Save();
    case cmNo:
      // The text stays modified: if a later window cancels the quit, this one
      // still holds unsaved work and must be asked again.
      return true;
    default:
      return false;
  }
}

void TFileEditor::HandleEvent(TEvent& event) {
  TEditor::HandleEvent(event);
  if (event.what != evCommand || IsClipboard()) return;
  switch (event.message.command) {
    case cmSave: Save(); ClearEvent(event); break;
    case cmSaveAs: SaveAs(); ClearEvent(event); break;
    default: break;
  }
}

void TFileEditor::UpdateCommands() {
  TEditor::UpdateCommands();
  if (!IsClipboard()) EnableCommands(TCommandSet{cmSave, cmSaveAs});
}

void TFileEditor::DisableEditorCommands() {
  TEditor::DisableEditorCommands();
  DisableCommands(TCommandSet{cmSave, cmSaveAs});
}

}  // namespace vx::ui

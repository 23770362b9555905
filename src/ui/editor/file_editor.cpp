#include "ui/editor/file_editor.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "document/error_reason.h"
#include "text/cp866.h"
#include "ui/editor/editor_dialog.h"
#include "ui/editor/file_progress_box.h"

namespace vx::ui {

std::string ExpandFileName(std::string_view name) {
  if (name.empty()) return std::string(name);
  std::error_code error;
  const std::filesystem::path full = std::filesystem::absolute(std::filesystem::path(name), error).lexically_normal();
  return error ? std::string(name) : full.string();
}

TFileEditor::TFileEditor(const TRect& bounds, TScrollBar* h_scroll_bar, TScrollBar* v_scroll_bar, TIndicator* indicator,
                         std::string_view file_name, MissingFile missing, std::optional<TextEncoding> encoding)
    : TEditor(bounds, h_scroll_bar, v_scroll_bar, indicator), file_name_(ExpandFileName(file_name)) {
  if (!file_name_.empty()) is_valid_ = LoadFile(missing, encoding);
}

std::string TFileEditor::SystemPath() const { return file_name_; }

bool TFileEditor::LoadFile(MissingFile missing, std::optional<TextEncoding> encoding) {
  FileResult result;
  {
    TFileProgress progress(file_name_, TFileProgress::Work::kRead);
    result = doc_.Load(SystemPath(), progress.Callback(), encoding);
  }
  if (result.error == FileError::kCancelled) return false;  // the user stopped it: nothing to report
  if (missing == MissingFile::kStartNew && result.error == FileError::kRead && result.system_error == ENOENT) {
    if (encoding) doc_.SetEncoding(*encoding);
    return true;  // an empty text that the first save creates
  }
  if (!result.Ok()) {
    if (result.error == FileError::kOutOfMemory)
      ReportOutOfMemory();
    else
      ReportReadError(file_name_);
    return false;
  }
  disk_stamp_ = ReadFileStamp(SystemPath());
  SetSelect(0, 0);
  return true;
}

bool TFileEditor::ChangedOnDisk() const {
  // A file that has gone is written anew: nothing of anyone's is lost.
  const std::optional<FileStamp> now = ReadFileStamp(SystemPath());
  return now.has_value() && now != disk_stamp_;
}

void TFileEditor::CheckDiskChange() {
  disk_check_due_ = false;
  if (file_name_.empty() || IsClipboard() || !ChangedOnDisk()) return;
  const std::optional<FileStamp> now = ReadFileStamp(SystemPath());
  if (now == offered_stamp_) return;  // asked about this change already
  offered_stamp_ = now;
  if (AskReloadChanged(file_name_) != cmYes) return;
  ReadAgain(doc_.Format().encoding);
}

bool TFileEditor::ReadAgain(std::optional<TextEncoding> encoding) {
  const FileResult result = doc_.Load(SystemPath(), {}, encoding);
  if (!result.Ok()) {
    if (result.error == FileError::kOutOfMemory)
      ReportOutOfMemory();
    else
      ReportReadError(file_name_);
    return false;
  }
  disk_stamp_ = ReadFileStamp(SystemPath());
  offered_stamp_.reset();
  SetSelect(0, 0);
  Changed();
  DrawView();
  return true;
}

void TFileEditor::ChooseEncoding() {
  // An unmodified text of a file that is there is read again; any other
  // text keeps its characters and is saved in the encoding chosen.
  const bool reopens = !file_name_.empty() && !IsClipboard() && !Modified() && ReadFileStamp(SystemPath());
  TEncodingDialogRec rec{static_cast<std::uint16_t>(doc_.Format().encoding), reopens};
  if (AskEncoding(rec) == cmCancel || rec.encoding > static_cast<std::uint16_t>(TextEncoding::kKoi8r)) return;
  const auto chosen = static_cast<TextEncoding>(rec.encoding);
  if (chosen == doc_.Format().encoding) return;
  if (reopens) {
    ReadAgain(chosen);
  } else {
    doc_.SetEncoding(chosen);
  }
}

void TFileEditor::SetState(std::uint16_t flag, bool enable) {
  TEditor::SetState(flag, enable);
  if ((flag & sfFocused) != 0 && enable && !IsClipboard()) disk_check_due_ = true;
}

namespace {

// The file name followed by the cause of the failure where the system told
// one the user can act on: "notes.txt: нет места на диске" (file system
// bytes and UTF-8, converted for display with the name).
std::string NameWithReason(const std::string& name, int system_error) {
  const char* reason = FileErrorReason(system_error);
  return reason == nullptr ? name : name + ": " + reason;
}

}  // namespace

bool TFileEditor::SaveFile() {
  if (ChangedOnDisk() && AskOverwriteChange(file_name_) != cmYes) return false;
  return WriteFile();
}

bool TFileEditor::WriteFile() {
  // A character is never dropped: a text the file's encoding cannot hold is
  // saved in UTF-8, if the user agrees, or not at all.
  if (!doc_.Fits(doc_.Format().encoding)) {
    if (AskSaveInUtf8(std::string(EncodingName(doc_.Format().encoding))) != cmYes) return false;
    doc_.SetEncoding(TextEncoding::kUtf8);
  }
  SaveOptions save;
  save.backup = (editorFlags & efBackupFiles) != 0;
  FileResult result;
  {
    TFileProgress progress(file_name_, TFileProgress::Work::kWrite);
    result = doc_.Save(SystemPath(), save, progress.Callback());
  }
  if (result.Ok()) {
    disk_stamp_ = ReadFileStamp(SystemPath());
    offered_stamp_.reset();
    Changed();  // the indicator drops its mark
    return true;
  }
  const std::string shown = NameWithReason(file_name_, result.system_error);
  switch (result.error) {
    case FileError::kOutOfMemory:
      ReportOutOfMemory();
      break;
    case FileError::kCreate:
      ReportCreateError(shown);
      break;
    default:
      ReportWriteError(shown);
      break;
  }
  return false;
}

bool TFileEditor::SaveAs() {
  std::string name = file_name_;
  if (AskSaveAs(name) == cmCancel || name.empty()) return false;
  const std::string previous = file_name_;
  const std::optional<FileStamp> previous_stamp = disk_stamp_;
  file_name_ = ExpandFileName(name);
  // Onto its own file this is a save; onto another file that exists, the
  // user confirms replacing it.
  bool written = false;
  if (file_name_ == previous) {
    written = SaveFile();
  } else if (!ReadFileStamp(SystemPath()).has_value() || AskReplaceFile(file_name_) == cmYes) {
    written = WriteFile();
  }
  // The clipboard only writes its text out: it stays bound to no file, and
  // each save of it asks for a name again.
  if (!written || IsClipboard()) {
    file_name_ = previous;
    disk_stamp_ = previous_stamp;
  }
  if (written) DrawView();  // the window's title follows the name
  return written;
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
  if (event.what != evCommand) return;
  switch (event.message.command) {
    case cmSave:
      Save();
      ClearEvent(event);
      break;
    case cmSaveAs:
      SaveAs();
      ClearEvent(event);
      break;
    case cmEncoding:
      ChooseEncoding();
      ClearEvent(event);
      break;
    default:
      break;
  }
}

void TFileEditor::UpdateCommands() {
  TEditor::UpdateCommands();
  EnableCommands(TCommandSet{cmSave, cmSaveAs, cmEncoding});
}

void TFileEditor::DisableEditorCommands() {
  TEditor::DisableEditorCommands();
  DisableCommands(TCommandSet{cmSave, cmSaveAs, cmEncoding});
}

}  // namespace vx::ui

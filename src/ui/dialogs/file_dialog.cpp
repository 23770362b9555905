/*
 * Implements the file dialog: the constructor lays out the name line with its label and history,
 * the two-column file list with its scroll bar, the buttons the options ask for and the
 * information pane, then lists the current directory. Resolve sorts the name line's text into a
 * wildcard, a directory, a file or a bad name. Valid uses that to relist and stay open, to report
 * an error, or to accept, and FileName and GetData turn it into a full path. Broadcasts from the
 * list keep the name line in step with its cursor, and directory_ and wildcard_ change only after
 * a successful reading.
 */
#include "ui/dialogs/file_dialog.h"

#include <memory>
#include <vector>

#include "text/cp866.h"
#include "ui/controls/button.h"
#include "ui/controls/history.h"
#include "ui/controls/label.h"
#include "ui/controls/message_box.h"
#include "ui/controls/scroll_bar.h"
#include "ui/dialogs/directory_scan.h"
#include "ui/dialogs/file_list.h"
#include "ui/dialogs/path_line.h"
#include "ui/dialogs/path_names.h"

namespace vx::ui {
namespace {

constexpr ShortString kFilesLabel = Cp866Text("~Ф~айлы");
constexpr ShortString kTooManyFiles = Cp866Text("Очень много файлов.");
constexpr ShortString kBadDirectory = Cp866Text("Неверный диск или каталог.");
constexpr ShortString kBadFileName = Cp866Text("Неверное имя файла.");

// Ties an option bit to a button's title and command; option 0 marks the Cancel button, which is
// inserted whatever the options.
struct ButtonKind {
  std::uint16_t option;
  ShortString title;
  std::uint16_t command;
};
// This order is the buttons' order from top to bottom, and the first button inserted becomes the
// default.
constexpr ButtonKind kButtons[] = {
    {fdOpenButton, Cp866Text("~О~ткрыть"), cmFileOpen},
    {fdOKButton, Cp866Text("O~K~"), cmFileOpen},
    {fdReplaceButton, Cp866Text("~R~eplace"), cmFileReplace},
    {fdClearButton, Cp866Text("~C~lear"), cmFileClear},
    {0, Cp866Text("Отмена"), cmCancel},
    {fdHelpButton, Cp866Text("~П~омощь"), cmHelp},
};

// Only spaces are dropped, at both ends; other blanks stay part of the name.
std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The commands after which the name line must name a file; every other command goes to
// TDialog::Valid unchecked.
bool IsConfirming(std::uint16_t command) {
  return command == cmFileOpen || command == cmFileReplace || command == cmOK;
}

}  // namespace

TFileDialog::TFileDialog(std::string_view wildcard, std::string_view dialog_title, std::string_view input_label,
                         std::uint16_t dialog_options, std::uint8_t history_id)
    : TDialog(TRect(0, 0, 49, 19), std::string(dialog_title)) {
  options |= ofCentered;
  name_line_ = Insert(std::make_unique<TPathLine>(TRect(3, 3, 31, 4), kMaxFilePath, LineData::kUtf8));
  Insert(std::make_unique<TLabel>(TRect(2, 2, 3 + CStrLen(input_label), 3), input_label, name_line_));
  Insert(std::make_unique<THistory>(TRect(31, 3, 34, 4), name_line_, history_id));
  auto* bar = Insert(std::make_unique<TScrollBar>(TRect(3, 14, 34, 15)));
  file_list_ = Insert(std::make_unique<TFileList>(TRect(3, 6, 34, 14), bar));
  Insert(std::make_unique<TLabel>(TRect(2, 5, 8, 6), kFilesLabel.view(), file_list_));
  AddButtons(dialog_options);
  info_pane_ = Insert(std::make_unique<TFileInfoPane>(TRect(1, 16, 48, 18)));
  // Relative names resolve against this directory until a successful reading replaces it.
  directory_ = WithSlash(CurrentDirectory());
  // The wildcard comes as code page 866; inside, like every name, it is the
  // file system's bytes.
  wildcard_ = Cp866ToSystem(wildcard);
  const Resolved r = Resolve(wildcard_);
  // A wildcard whose directory can be read lists that directory; otherwise the current directory
  // is read with the wildcard as given, and when even that fails only the header is set and the
  // list stays empty.
  if (!ApplyListing(r) && !ReadDirectory(directory_, wildcard_)) info_pane_->SetHeader(directory_ + wildcard_);
  // The line shows the wildcard as given, not the directory it resolved to.
  name_line_->ShowSystemPath(wildcard_);
}

// Buttons stack in the right column from row 3, three rows apart; a button whose option bit is
// missing leaves no gap.
void TFileDialog::AddButtons(std::uint16_t dialog_options) {
  int y = 3;
  bool first = true;
  for (const ButtonKind& kind : kButtons) {
    if (kind.option != 0 && (dialog_options & kind.option) == 0) continue;
    Insert(std::make_unique<TButton>(TRect(35, y, 46, y + 2), kind.title.view(), kind.command,
                                     first ? bfDefault : bfNormal));
    first = false;
    y += 3;
  }
}

TFileDialog::Resolved TFileDialog::Resolve(std::string_view text) const {
  text = Trimmed(text);
  const std::string home = HomeDirectory();
  if (HasWildcards(text)) {
    const std::size_t slash = text.rfind('/');
    const std::string_view pattern = slash == std::string_view::npos ? text : text.substr(slash + 1);
    // A bare pattern stays in the listed directory, written as "."; keeping the slash makes
    // dir_text end in "/".
    const std::string_view dir_text = slash == std::string_view::npos ? "." : text.substr(0, slash + 1);
    if (HasWildcards(dir_text)) return {NameKind::kBadDirectory, {}, {}, {}};
    const std::string dir = ExpandPath(dir_text, directory_, home);
    if (!IsReadableDirectory(dir)) return {NameKind::kBadDirectory, {}, {}, {}};
    return {NameKind::kWildcard, WithSlash(dir), std::string(pattern), {}};
  }
  // An empty line stands for the listed directory itself, so confirming it relists that directory.
  const std::string full = ExpandPath(text.empty() ? std::string_view(".") : text, directory_, home);
  // A trailing slash forces the directory case even for a path that does not exist, which is then
  // reported as a bad directory rather than a bad name.
  if (text.ends_with('/') || IsDirectory(full)) {
    if (!IsReadableDirectory(full)) return {NameKind::kBadDirectory, {}, {}, {}};
    return {NameKind::kDirectory, WithSlash(full), {}, {}};
  }
  // Any bytes make a name, as long as the system takes its length.
  if (!IsDirectory(DirectoryOf(full)) || NameOf(full).size() > kMaxNameBytes || full.size() > kMaxPathBytes)
    return {NameKind::kBadName, {}, {}, {}};
  return {NameKind::kFile, {}, {}, full};
}

// directory_ and wildcard_ change only once the directory has been opened, so a failed attempt
// leaves the previous listing in place.
bool TFileDialog::ReadDirectory(const std::string& dir, const std::string& wildcard) {
  DirListing listing = vx::ui::ReadDirectory(dir, wildcard, max_entries_);
  if (!listing.ok) return false;
  directory_ = dir;
  wildcard_ = wildcard;
  info_pane_->SetHeader(directory_ + wildcard_);
  file_list_->SetEntries(std::move(listing.entries));
  if (listing.too_many) {
    // Outside the modal run the warning is kept in warn_too_many_ and shown by Execute.
    if (GetState(sfModal)) {
      MessageBox(kTooManyFiles.view(), mfWarning | mfOKButton);
    } else {
      warn_too_many_ = true;
    }
  }
  return true;
}

bool TFileDialog::ApplyListing(const Resolved& r) {
  if (r.kind == NameKind::kWildcard) return ReadDirectory(r.directory, r.wildcard);
  if (r.kind == NameKind::kDirectory) return ReadDirectory(r.directory, wildcard_);
  return false;
}

// Resolves the line's current text each time, without reading any directory.
std::string TFileDialog::FileName() const {
  const Resolved r = Resolve(name_line_->SystemText());
  return r.kind == NameKind::kFile ? r.path : std::string();
}

bool TFileDialog::Valid(std::uint16_t command) {
  if (!IsConfirming(command)) return TDialog::Valid(command);
  const Resolved r = Resolve(name_line_->SystemText());
  switch (r.kind) {
    case NameKind::kFile:
      return TDialog::Valid(command);
    case NameKind::kWildcard:
    case NameKind::kDirectory:
      // While the list has the focus the line follows its cursor, which the
      // new listing has placed; otherwise it shows the wildcard again.
      if (ApplyListing(r)) {
        if (Current() != file_list_) name_line_->ShowSystemPath(wildcard_);
        return false;
      }
      // A wildcard or directory that resolved but could not be listed is reported as a bad
      // directory.
      [[fallthrough]];
    case NameKind::kBadDirectory:
      MessageBox(kBadDirectory.view(), mfError | mfOKButton);
      name_line_->SelectAll(true);  // what is typed next replaces the wrong name
      return false;
    case NameKind::kBadName:
      MessageBox(kBadFileName.view(), mfError | mfOKButton);
      name_line_->SelectAll(true);
      return false;
  }
  return false;
}

std::uint16_t TFileDialog::Execute() {
  // Cleared first, so a deferred warning is shown only once.
  if (warn_too_many_) {
    warn_too_many_ = false;
    MessageBox(kTooManyFiles.view(), mfWarning | mfOKButton);
  }
  return TDialog::Execute();
}

// The name line follows the list's cursor unless the user is typing in it:
// a file by its name, a directory as the way into it with the wildcard.
void TFileDialog::ShowFocusedName(const void* info) {
  const auto* entry = static_cast<const DirEntry*>(info);
  // A null entry comes from an empty list; while the name line is selected, the user's typing must
  // not be overwritten.
  if (entry == nullptr || name_line_->GetState(sfSelected)) return;
  if (entry->is_directory) {
    name_line_->ShowSystemPath(entry->system_name + "/" + wildcard_);
  } else {
    name_line_->ShowSystemPath(entry->system_name);
  }
}

void TFileDialog::HandleEvent(TEvent& event) {
  // The base handling runs first; the dialog's own commands then end the run only while it is
  // modal, and outside it the event is left alone.
  TDialog::HandleEvent(event);
  if (event.what == evCommand) {
    switch (event.message.command) {
      case cmFileOpen:
      case cmFileReplace:
      case cmFileClear:
        if (GetState(sfModal)) {
          EndModal(event.message.command);
          ClearEvent(event);
        }
        break;
      default:
        break;
    }
  } else if (event.what == evBroadcast) {
    if (event.message.command == cmFileFocused) {
      ShowFocusedName(event.message.info_ptr);
    } else if (event.message.command == cmListItemSelected && event.message.info_ptr == file_list_) {
      Message(this, evBroadcast, cmDefault, nullptr);
      ClearEvent(event);
    }
  }
}

std::size_t TFileDialog::DataSize() const { return sizeof(std::string); }

void TFileDialog::GetData(void* record) const {
  // An acceptable file gives its full path; otherwise the line's raw text is handed back, so a
  // caller can receive a wildcard or a bad name.
  const std::string path = FileName();
  *static_cast<std::string*>(record) = path.empty() ? name_line_->SystemText() : path;
}

void TFileDialog::SetData(const void* record) {
  const std::string& s = *static_cast<const std::string*>(record);
  const Resolved r = Resolve(s);
  // Only wildcards and directories that can be read relist the dialog; anything else falls to the
  // later branches.
  if ((r.kind == NameKind::kWildcard || r.kind == NameKind::kDirectory) && ApplyListing(r)) {
    name_line_->ShowSystemPath(wildcard_);
  } else if (r.kind == NameKind::kFile && ReadDirectory(DirectoryOf(r.path), wildcard_)) {
    // A file name opens the dialog in the file's directory.
    name_line_->ShowSystemPath(NameOf(r.path));
  } else {
    // Text that cannot be applied is shown as it came, and the listing stays as it was.
    name_line_->ShowSystemPath(s);
  }
}

}  // namespace vx::ui

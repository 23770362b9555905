/*
 * Builds the change-directory dialog from a name line with its history, a directory tree with its
 * scroll bar and a column of buttons, and keeps the line and the tree in step. TDirListBox holds a
 * DirTree and broadcasts cmDirFocused to its owner whenever its cursor moves or it gains the
 * focus; the dialog answers by writing that node's path into the name line, unless the line itself
 * is selected. directory_ is the directory the tree shows, and names typed relative to it are
 * resolved against it. The process's current directory changes only in Valid(cmOK), through chdir.
 */
#include "ui/dialogs/chdir_dialog.h"

#include <unistd.h>

#include <memory>

#include "text/cp866.h"
#include "ui/controls/button.h"
#include "ui/controls/history.h"
#include "ui/controls/label.h"
#include "ui/controls/message_box.h"
#include "ui/controls/scroll_bar.h"
#include "ui/core/group.h"
#include "ui/dialogs/directory_scan.h"
#include "ui/dialogs/path_line.h"
#include "ui/dialogs/path_names.h"

namespace vx::ui {
namespace {

constexpr ShortString kTitle = Cp866Text("Сменить каталог");
constexpr ShortString kNameLabel = Cp866Text("~И~мя каталога");
constexpr ShortString kTreeLabel = Cp866Text("~Д~ерево каталогов");
constexpr ShortString kBadDirectory = Cp866Text("Неверный каталог.");

struct ButtonKind {
  ShortString title;
  std::uint16_t command;
  std::uint8_t flags;
};
constexpr ButtonKind kButtons[] = {
    {Cp866Text("O~K~"), cmOK, bfDefault},
    {Cp866Text("~С~менить"), cmChangeDir, bfNormal},
    {Cp866Text("~В~ернуть"), cmRevert, bfNormal},
    {Cp866Text("~П~омощь"), cmHelp, bfNormal},
};

}  // namespace

// One column and no list of strings of its own; entries come from GetText over tree_.
TDirListBox::TDirListBox(const TRect& bounds, TScrollBar* scroll_bar) : TListViewer(bounds, 1, nullptr, scroll_bar) {}

// SetRange must come before FocusItemNum so the tree's current node lies inside the new range.
void TDirListBox::SetTree(DirTree tree) {
  tree_ = std::move(tree);
  SetRange(static_cast<int>(tree_.nodes.size()));
  FocusItemNum(tree_.current);
  DrawView();
}

// Null when the cursor is outside the entries, for instance when the tree is empty; callers check
// for it.
const DirTreeNode* TDirListBox::FocusedNode() const {
  const int item = Focused();
  return item >= 0 && item < static_cast<int>(tree_.nodes.size()) ? &tree_.nodes[static_cast<std::size_t>(item)]
                                                                  : nullptr;
}

std::string TDirListBox::GetText(int item) const {
  if (item < 0 || item >= static_cast<int>(tree_.nodes.size())) return {};
  return tree_.nodes[static_cast<std::size_t>(item)].text;  // UTF-8: the file system's names
}

// Each cursor move goes through here, so the name line follows the tree.
void TDirListBox::FocusItem(int item) {
  TListViewer::FocusItem(item);
  AnnounceFocused();
}

// When the tree takes the focus the name line follows its cursor again.
void TDirListBox::SetState(std::uint16_t flag, bool enable) {
  TListViewer::SetState(flag, enable);
  if (flag == sfFocused && enable) AnnounceFocused();
}

// The pointer is into tree_.nodes, which the next SetTree replaces, so a receiver must use it at
// once.
void TDirListBox::AnnounceFocused() {
  if (Owner() != nullptr && FocusedNode() != nullptr)
    Message(Owner(), evBroadcast, cmDirFocused, const_cast<DirTreeNode*>(FocusedNode()));
}

TChDirDialog::TChDirDialog(std::uint16_t dialog_options, std::uint8_t history_id)
    : TDialog(TRect(0, 0, 48, 18), std::string(kTitle.view())) {
  options |= ofCentered;
  name_line_ = Insert(std::make_unique<TPathLine>(TRect(3, 3, 30, 4), kMaxDirName, LineData::kUtf8));
  Insert(std::make_unique<TLabel>(TRect(2, 2, 17, 3), kNameLabel.view(), name_line_));
  Insert(std::make_unique<THistory>(TRect(30, 3, 33, 4), name_line_, history_id));
  auto* bar = Insert(std::make_unique<TScrollBar>(TRect(32, 6, 33, 16)));
  dir_list_ = Insert(std::make_unique<TDirListBox>(TRect(3, 6, 32, 16), bar));
  Insert(std::make_unique<TLabel>(TRect(2, 5, 19, 6), kTreeLabel.view(), dir_list_));
  // Buttons are two rows tall, three apart. With cdHelpButton they start at rows 6, 9, 12 and 15.
  // Without it the help entry is skipped without advancing y, so three buttons sit at rows 6, 9
  // and 12.
  int y = 6;
  for (const ButtonKind& kind : kButtons) {
    if (kind.command == cmHelp && (dialog_options & cdHelpButton) == 0) continue;
    Insert(std::make_unique<TButton>(TRect(34, y, 45, y + 2), kind.title.view(), kind.command, kind.flags));
    y += 3;
  }
  // Last, because ShowDirectory uses both name_line_ and dir_list_.
  ShowDirectory(CurrentDirectory());
}

void TChDirDialog::ShowDirectory(const std::string& dir) {
  directory_ = NormalizePath(dir);
  dir_list_->SetTree(BuildDirTree(directory_, ReadSubdirectories(directory_)));
  name_line_->ShowSystemPath(directory_);
}

// An untouched line gives back the path last shown, unchanged. Typed text has its spaces trimmed.
// Text that is empty then becomes ".", which names directory_ itself. Otherwise "  docs " becomes
// "docs", expanded against directory_.
std::string TChDirDialog::NamedDirectory() const {
  if (name_line_->Untouched()) return name_line_->Value();
  std::string text = name_line_->Text();
  while (!text.empty() && text.back() == ' ') text.pop_back();
  while (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return ExpandPath(text.empty() ? std::string(".") : text, directory_, HomeDirectory());
}

void TChDirDialog::ChangeTree(const std::string& dir) {
  // A name that is not a directory leaves the tree as it was.
  if (!IsDirectory(dir)) {
    MessageBox(kBadDirectory.view(), mfError | mfOKButton);
    return;
  }
  ShowDirectory(dir);
  // Moves the focus to the tree; on gaining it, the tree's SetState announces its cursor's node.
  dir_list_->Select();
}

void TChDirDialog::HandleEvent(TEvent& event) {
  // The base runs first, so the buttons' commands reach the code below as evCommand.
  TDialog::HandleEvent(event);
  if (event.what == evCommand) {
    if (event.message.command == cmChangeDir) {
      ChangeTree(NamedDirectory());
      ClearEvent(event);
    } else if (event.message.command == cmRevert) {
      ShowDirectory(CurrentDirectory());
      ClearEvent(event);
    }
  } else if (event.what == evBroadcast) {
    // Skipped while the name line is selected, so a path being typed is not overwritten.
    if (event.message.command == cmDirFocused && event.message.info_ptr != nullptr &&
        !name_line_->GetState(sfSelected)) {
      const auto* node = static_cast<const DirTreeNode*>(event.message.info_ptr);
      name_line_->ShowSystemPath(node->path);
    } else if (event.message.command == cmListItemSelected && event.message.info_ptr == dir_list_) {
      if (const DirTreeNode* node = dir_list_->FocusedNode()) ChangeTree(node->path);
      ClearEvent(event);
    }
  }
}

bool TChDirDialog::Valid(std::uint16_t command) {
  // Only cmOK enters the named directory; other commands are left to the base.
  if (command != cmOK) return TDialog::Valid(command);
  const std::string dir = NamedDirectory();
  // On failure the dialog reports it and returns false, so it stays open.
  if (chdir(dir.c_str()) != 0) {
    MessageBox(kBadDirectory.view(), mfError | mfOKButton);
    return false;
  }
  return TDialog::Valid(command);
}

}  // namespace vx::ui

#pragma once
// TChDirDialog: changes the process's current directory. The tree shows the
// way from "/" to a directory and that directory's subdirectories; moving
// its cursor puts the entry's path into the name line. "~С~менить" (or Space
// and a double-click in the tree) moves the tree to the directory named in
// the line, "~В~ернуть" back to the current directory, and "O~K~" makes the
// named directory current and closes the dialog — or, when it cannot be
// entered, says "Неверный каталог." and stays open. The dialog has no data.

#include <cstdint>
#include <string>

#include "ui/controls/dialog.h"
#include "ui/controls/list_viewer.h"
#include "ui/dialogs/dialog_commands.h"
#include "ui/dialogs/dir_tree.h"
#include "ui/dialogs/path_names.h"

namespace vx::ui {

class TPathLine;

// The directory tree; moving the cursor broadcasts cmDirFocused (info: the
// DirTreeNode).
class TDirListBox : public TListViewer {
 public:
  TDirListBox(const TRect& bounds, TScrollBar* scroll_bar);

  // Replaces the entries and puts the cursor on the tree's current node.
  void SetTree(DirTree tree);
  const DirTree& Tree() const { return tree_; }
  const DirTreeNode* FocusedNode() const;

  std::string GetText(int item) const override;
  void FocusItem(int item) override;
  void SetState(std::uint16_t flag, bool enable) override;

 private:
  void AnnounceFocused();

  DirTree tree_;
};

class TChDirDialog : public TDialog {
 public:
  static constexpr int kMaxDirName = static_cast<int>(kMaxPathBytes);

  // `options`: cdHelpButton adds "~П~омощь". Shows the current directory.
  TChDirDialog(std::uint16_t options, std::uint8_t history_id);

  void HandleEvent(TEvent& event) override;
  // cmOK: enters the named directory (chdir), reporting a failure.
  bool Valid(std::uint16_t command) override;

  std::size_t DataSize() const override { return 0; }
  void GetData(void* record) const override { (void)record; }
  void SetData(const void* record) override { (void)record; }

  // The directory the tree shows (file system bytes).
  const std::string& Directory() const { return directory_; }
  TPathLine* NameLine() const { return name_line_; }
  TDirListBox* DirList() const { return dir_list_; }

 private:
  void ShowDirectory(const std::string& dir);
  // The directory the name line stands for, relative names counting from the tree's.
  std::string NamedDirectory() const;
  void ChangeTree(const std::string& dir);

  TPathLine* name_line_ = nullptr;
  TDirListBox* dir_list_ = nullptr;
  std::string directory_;
};

}  // namespace vx::ui

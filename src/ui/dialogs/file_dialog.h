#pragma once
// TFileDialog: chooses a file by name. The name line takes a file name, a
// wildcard (the list shows the matching files), or a directory (the list
// moves into it); relative names count from the directory being listed and
// "~" from the home directory. The list shows "..", the subdirectories and
// the matching files; Enter, Space or a double-click on an entry acts as the
// default button. When a button of the dialog confirms a file name, the
// dialog ends with that button's command and its data is the full path.
//
// Data record: one std::string, the name in the file system's bytes (UTF-8;
// any bytes a name may hold). Coming in, a wildcard or a directory is
// applied to the list; going out, it is the full path of the chosen file, of
// any length the system allows. Names are shown as ShownName gives them and
// kept by their exact bytes; the name line scrolls.

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/controls/dialog.h"
#include "ui/dialogs/dialog_commands.h"
#include "ui/dialogs/path_names.h"

namespace vx::ui {

class TFileList;
class TFileInfoPane;
class TPathLine;

class TFileDialog : public TDialog {
 public:
  static constexpr int kMaxFilePath = static_cast<int>(kMaxPathBytes);
  // More entries than this are not listed ("Очень много файлов.").
  static constexpr std::size_t kDefaultMaxEntries = 16384;

  // The texts code page 866. Lists the current directory with `wildcard`.
  TFileDialog(std::string_view wildcard, std::string_view title, std::string_view input_label, std::uint16_t options,
              std::uint8_t history_id);

  void HandleEvent(TEvent& event) override;
  // For the confirming commands: a wildcard or directory in the name line
  // changes the list and keeps the dialog open; a bad name is reported.
  bool Valid(std::uint16_t command) override;
  // Shows a deferred "too many files" warning once the dialog is on screen.
  std::uint16_t Execute() override;

  std::size_t DataSize() const override;
  void GetData(void* record) const override;
  void SetData(const void* record) override;

  // The directory listed (file system bytes, ending in "/") and the wildcard.
  const std::string& Directory() const { return directory_; }
  const std::string& Wildcard() const { return wildcard_; }
  // The full path the name line stands for, file system bytes; empty when
  // it names no acceptable file.
  std::string FileName() const;
  // Lists at most `count` entries from the next reading on.
  void SetMaxEntries(std::size_t count) { max_entries_ = count; }

  TPathLine* NameLine() const { return name_line_; }
  TFileList* FileList() const { return file_list_; }
  TFileInfoPane* InfoPane() const { return info_pane_; }

 private:
  enum class NameKind : std::uint8_t { kWildcard, kDirectory, kFile, kBadDirectory, kBadName };
  struct Resolved {
    NameKind kind;
    std::string directory;  // kWildcard, kDirectory: file system bytes
    std::string wildcard;   // kWildcard: code page 866
    std::string path;       // kFile: the full path, file system bytes
  };
  // `text` in file system bytes.
  Resolved Resolve(std::string_view text) const;
  // Lists `dir` with `wildcard`; false (and nothing changes) when it cannot be read.
  bool ReadDirectory(const std::string& dir, const std::string& wildcard);
  // Applies a wildcard or directory; false when `r` is neither.
  bool ApplyListing(const Resolved& r);
  void ShowFocusedName(const void* entry);
  void AddButtons(std::uint16_t options);

  TPathLine* name_line_ = nullptr;
  TFileList* file_list_ = nullptr;
  TFileInfoPane* info_pane_ = nullptr;
  std::string directory_;
  std::string wildcard_;
  std::size_t max_entries_ = kDefaultMaxEntries;
  bool warn_too_many_ = false;
};

}  // namespace vx::ui

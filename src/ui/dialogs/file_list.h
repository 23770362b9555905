#pragma once
// The views inside the file dialog: the list of directory entries in two
// columns with a horizontal scroll bar, and the information pane below it.
// Moving the list's cursor broadcasts cmFileFocused (info: the DirEntry, or
// nullptr for an empty list) to the dialog. Letters typed in the list move
// its cursor to the first name that begins with them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/controls/list_viewer.h"
#include "ui/dialogs/directory_scan.h"

namespace vx::ui {

class TFileList : public TListViewer {
 public:
  // The bar moves the cursor a column at a time with its arrows.
  TFileList(const TRect& bounds, TScrollBar* scroll_bar);

  // Replaces the entries and puts the cursor on the first one.
  void SetEntries(std::vector<DirEntry> entries);
  const std::vector<DirEntry>& Entries() const { return entries_; }
  // The entry under the cursor, nullptr when the list is empty.
  const DirEntry* FocusedEntry() const;

  // The name as the file system holds it (drawn as UTF-8, the replacement
  // mark for bytes that are not); directories show with a "/" after it.
  std::string GetText(int item) const override;
  void FocusItem(int item) override;
  void SetState(std::uint16_t flag, bool enable) override;
  void HandleEvent(TEvent& event) override;

 private:
  void AnnounceFocused();
  // Typed text: the first entry whose name begins with `prefix` (case
  // ignored), -1 when none does.
  int FindPrefix(std::string_view prefix) const;
  bool TypeSearchKey(const KeyDownEvent& key);

  std::vector<DirEntry> entries_;
  std::string search_;  // the name beginning typed so far
};

// Two rows: the directory and wildcard being listed, and the entry under the
// file list's cursor (see FileInfoLine).
class TFileInfoPane : public TView {
 public:
  explicit TFileInfoPane(const TRect& bounds);

  void Draw() override;
  const TPalette* GetPalette() const override;
  void HandleEvent(TEvent& event) override;

  // The first row's text, code page 866.
  // The directory and wildcard listed, lenient UTF-8 (the directory's own bytes).
  void SetHeader(std::string header);
  const std::string& Header() const { return header_; }

 private:
  std::string header_;
  std::optional<DirEntry> entry_;
};

}  // namespace vx::ui

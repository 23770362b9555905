/*
 * Implements the file dialog's list and information pane. TFileList holds the DirEntry vector and
 * broadcasts cmFileFocused to its owner when its cursor moves, its entries change or it gains the
 * focus; the dialog and TFileInfoPane both act on that broadcast. Typed characters build a search
 * prefix that moves the cursor, and any other movement of the cursor clears it. TFileInfoPane
 * keeps its own copy of the announced entry and a header that the dialog sets.
 */
#include "ui/dialogs/file_list.h"

#include "text/cp866.h"
#include "text/string_ops.h"
#include "text/utf8.h"
#include "ui/core/group.h"
#include "ui/dialogs/dialog_commands.h"
#include "ui/dialogs/file_info_text.h"
#include "ui/terminal/backend.h"
#include "ui/terminal/keys.h"

namespace vx::ui {

TFileList::TFileList(const TRect& bounds, TScrollBar* scroll_bar) : TListViewer(bounds, 2, nullptr, scroll_bar) {
  // The page step is rows times columns and the arrow step one column of rows, matching the
  // two-column layout.
  if (scroll_bar != nullptr) scroll_bar->SetStep(size.y * NumCols(), size.y);
}

void TFileList::SetEntries(std::vector<DirEntry> entries) {
  entries_ = std::move(entries);
  // The old prefix belongs to the old names, so it is dropped.
  search_.clear();
  SetRange(static_cast<int>(entries_.size()));
  if (entries_.empty()) {
    // An empty list has no item to focus, so nullptr is announced directly and the pane forgets
    // the previous entry.
    AnnounceFocused();
  } else {
    FocusItem(0);
  }
  DrawView();
}

const DirEntry* TFileList::FocusedEntry() const {
  const int item = Focused();
  return item >= 0 && item < static_cast<int>(entries_.size()) ? &entries_[static_cast<std::size_t>(item)] : nullptr;
}

std::string TFileList::GetText(int item) const {
  if (item < 0 || item >= static_cast<int>(entries_.size())) return {};
  const DirEntry& e = entries_[static_cast<std::size_t>(item)];
  // Items are drawn from system_name, while the typed search compares the shown name.
  return e.is_directory ? e.system_name + "/" : e.system_name;
}

void TFileList::FocusItem(int item) {
  TListViewer::FocusItem(item);
  AnnounceFocused();
}

// When the list takes the focus the name line follows its cursor again.
void TFileList::SetState(std::uint16_t flag, bool enable) {
  TListViewer::SetState(flag, enable);
  // Only gaining the focus announces; losing it changes nothing.
  if (flag == sfFocused && enable) AnnounceFocused();
}

int TFileList::FindPrefix(std::string_view prefix) const {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const std::string& name = entries_[i].name;
    if (name.size() < prefix.size()) continue;
    bool same = true;
    // Both sides go through UpCaseChar, so the prefix "DO" finds "docs".
    for (std::size_t k = 0; k < prefix.size() && same; ++k) same = UpCaseChar(name[k]) == UpCaseChar(prefix[k]);
    if (same) return static_cast<int>(i);
  }
  return -1;
}

// A typed character lengthens the name beginning, Backspace shortens it; the
// cursor goes to the first name with that beginning. A character that no
// name continues with is swallowed and leaves the beginning as it was.
bool TFileList::TypeSearchKey(const KeyDownEvent& key) {
  std::string prefix = search_;
  if (key.key_code == kbBack) {
    // Backspace with nothing typed is left unhandled.
    if (prefix.empty()) return false;
    prefix.pop_back();
  } else if (key.char_code > ' ' && key.char_code != 0x7F && (key.shift & (kAltShift | kCtrlShift)) == 0) {
    prefix += static_cast<char>(key.char_code);
  } else {
    return false;
  }
  const int item = FindPrefix(prefix);
  // A prefix that no name has is consumed but not kept, so the next character still extends the
  // old prefix.
  if (item < 0) return true;
  if (item != Focused()) FocusItem(item);
  search_ = prefix;
  return true;
}

void TFileList::HandleEvent(TEvent& event) {
  const int before = Focused();
  TListViewer::HandleEvent(event);
  // Cursor moves made by the base viewer reset the prefix; the search's own FocusItem runs after
  // this check, so its prefix survives.
  if (Focused() != before) search_.clear();
  if (event.what == evKeyDown && TypeSearchKey(event.key_down)) ClearEvent(event);
}

void TFileList::AnnounceFocused() {
  // Before the list is inserted there is no owner to tell.
  if (Owner() == nullptr) return;
  // The receivers cast the pointer back to const DirEntry*; it points into entries_ and is good
  // only until SetEntries replaces them, which is why the pane copies the entry.
  Message(Owner(), evBroadcast, cmFileFocused, const_cast<DirEntry*>(FocusedEntry()));
}

TFileInfoPane::TFileInfoPane(const TRect& bounds) : TView(bounds) { event_mask |= evBroadcast; }

const TPalette* TFileInfoPane::GetPalette() const {
  static const TPalette kPalette{30};
  return &kPalette;
}

void TFileInfoPane::SetHeader(std::string header) {
  header_ = std::move(header);
  DrawView();
}

void TFileInfoPane::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.what == evBroadcast && event.message.command == cmFileFocused) {
    const auto* entry = static_cast<const DirEntry*>(event.message.info_ptr);
    // Copied, because the pointer into the list's vector would dangle after the next SetEntries.
    entry_ = entry != nullptr ? std::optional<DirEntry>(*entry) : std::nullopt;
    DrawView();
  }
}

// A header wider than the pane keeps its end (the wildcard and the nearest
// directories), marked with "..." at the left.
void TFileInfoPane::Draw() {
  const auto color = static_cast<std::uint8_t>(GetColor(1));
  // One column stays free at the right, and the text starts at column 1.
  const int room = size.x - 1;
  std::string_view header = header_;
  // Cutting is done only when there is room for more than the three dots.
  const bool cut = Utf8Width(header) > room && room > 3;
  if (cut) {
    std::size_t from = 0;
    while (from < header.size() && Utf8Width(header.substr(from)) > room - 3) DecodeUtf8Lenient(header, from);
    header.remove_prefix(from);
  }
  TDrawBuffer top;
  top.MoveChar(0, ' ', color, size.x);
  const int dots = cut ? top.MoveStr(1, "...", color) : 0;
  top.MoveUtf8(1 + dots, header, color);
  WriteLine(0, 0, size.x, 1, top);
  TDrawBuffer bottom;
  bottom.MoveChar(0, ' ', color, size.x);
  if (entry_) bottom.MoveStr(0, FileInfoLine(*entry_), color);
  // The entry line is written to every row below the first, at least one.
  WriteLine(0, 1, size.x, std::max(1, size.y - 1), bottom);
}

}  // namespace vx::ui

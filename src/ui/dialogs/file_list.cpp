#include "ui/dialogs/file_list.h"

#include "ui/core/group.h"
#include "ui/dialogs/dialog_commands.h"
#include "ui/dialogs/file_info_text.h"

namespace vx::ui {

TFileList::TFileList(const TRect& bounds, TScrollBar* scroll_bar)
    : TListViewer(bounds, 2, nullptr, scroll_bar) {
  if (scroll_bar != nullptr) scroll_bar->SetStep(size.y * NumCols(), size.y);
}

void TFileList::SetEntries(std::vector<DirEntry> entries) {
  entries_ = std::move(entries);
  SetRange(static_cast<int>(entries_.size()));
  if (entries_.empty()) {
    AnnounceFocused();
  } else {
    FocusItem(0);
  }
  DrawView();
}

const DirEntry* TFileList::FocusedEntry() const {
  const int item = Focused();
  return item >= 0 && item < static_cast<int>(entries_.size()) ? &entries_[static_cast<std::size_t>(item)]
                                                                : nullptr;
}

std::string TFileList::GetText(int item) const {
  if (item < 0 || item >= static_cast<int>(entries_.size())) return {};
  const DirEntry& e = entries_[static_cast<std::size_t>(item)];
  return e.is_directory ? e.name + "/" : e.name;
}

void TFileList::FocusItem(int item) {
  TListViewer::FocusItem(item);
  AnnounceFocused();
}

// When the list takes the focus the name line follows its cursor again.
void TFileList::SetState(std::uint16_t flag, bool enable) {
  TListViewer::SetState(flag, enable);
  if (flag == sfFocused && enable) AnnounceFocused();
}

void TFileList::AnnounceFocused() {
  if (Owner() == nullptr) return;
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
    entry_ = entry != nullptr ? std::optional<DirEntry>(*entry) : std::nullopt;
    DrawView();
  }
}

// A header wider than the pane keeps its end (the wildcard and the nearest
// directories), marked with "..." at the left.
void TFileInfoPane::Draw() {
  const auto color = static_cast<std::uint8_t>(GetColor(1));
  const int room = size.x - 1;
  std::string header = header_;
  if (static_cast<int>(header.size()) > room && room > 3)
    header = "..." + header.substr(header.size() - static_cast<std::size_t>(room - 3));
  TDrawBuffer top;
  top.MoveChar(0, ' ', color, size.x);
  top.MoveStr(1, header, color);
  WriteLine(0, 0, size.x, 1, top);
  TDrawBuffer bottom;
  bottom.MoveChar(0, ' ', color, size.x);
  if (entry_) bottom.MoveStr(0, FileInfoLine(*entry_), color);
  WriteLine(0, 1, size.x, std::max(1, size.y - 1), bottom);
}

}  // namespace vx::ui

/*
 * Implements the history drop-down: THistory sits beside an input line, records its text into a
 * HistoryStore, and opens a THistoryWindow holding a THistoryViewer over that store's entries. The
 * viewer copies the entries as UTF-8 when it is built, so store changes after that don't reach an
 * open list. THistory runs the window with ExecView on its owner and, on cmOK, puts GetSelection
 * into the linked line. Recording happens on opening, on cmRecordHistory broadcasts and when the
 * linked line reports releasing the focus.
 */
#include "ui/controls/history.h"

#include <algorithm>

#include "text/cp866.h"
#include "ui/controls/history_store.h"
#include "ui/core/commands.h"
#include "ui/core/group.h"
#include "ui/terminal/keys.h"

namespace vx::ui {

THistoryViewer::THistoryViewer(const TRect& bounds, TScrollBar* h_scroll_bar, TScrollBar* v_scroll_bar,
                               const HistoryStore& store, std::uint8_t history_id, LineData data)
    : TListViewer(bounds, 1, h_scroll_bar, v_scroll_bar) {
  if (data == LineData::kUtf8) {
    entries_ = store.Utf8Entries(history_id);
  } else {
    // Code page 866 entries are converted so the viewer holds UTF-8 in both cases.
    for (const std::string& cp866 : store.Entries(history_id)) entries_.push_back(Cp866ToUtf8(cp866));
  }
  SetRange(static_cast<int>(entries_.size()));
  // Item 0 is the text just recorded on opening, so item 1, the previous entry, gets the focus
  // when there is one.
  if (Range() > 1) FocusItem(1);
  if (h_scroll_bar_ != nullptr) {
    int widest = 0;
    for (int i = 0; i < Range(); ++i) widest = std::max(widest, Utf8Width(GetText(i)));
    // The horizontal range lets the widest entry scroll fully into view: widest 30 in a 20-column
    // view gives the range 0 to 13.
    h_scroll_bar_->SetRange(0, std::max(0, widest - size.x + 3));
  }
}

const TPalette* THistoryViewer::GetPalette() const {
  // active, inactive, focused, selected, divider: in the history window's palette
  static const TPalette kPalette{6, 6, 7, 6, 6};
  return &kPalette;
}

std::string THistoryViewer::GetText(int item) const {
  // Out-of-range items read as empty text.
  return item >= 0 && item < static_cast<int>(entries_.size()) ? entries_[static_cast<std::size_t>(item)]
                                                               : std::string();
}

void THistoryViewer::HandleEvent(TEvent& event) {
  const bool double_click = event.what == evMouseDown && event.mouse.double_click;
  const bool enter = event.what == evKeyDown && event.key_down.key_code == kbEnter;
  // Esc and a cmCancel command both end the window with cmCancel.
  const bool esc = (event.what == evKeyDown && event.key_down.key_code == kbEsc) ||
                   (event.what == evCommand && event.message.command == cmCancel);
  // Enter and Esc are taken before the list sees them.
  if (enter || esc) {
    EndModal(enter ? cmOK : cmCancel);
    ClearEvent(event);
    return;
  }
  TListViewer::HandleEvent(event);
  // A double-click first goes to the list so the click takes effect there, then the window ends
  // with cmOK.
  if (double_click) EndModal(cmOK);
}

THistoryWindow::THistoryWindow(const TRect& bounds, const HistoryStore& store, std::uint8_t history_id, LineData data)
    : TWindow(bounds, std::string(), wnNoNumber) {
  flags = wfClose;
  grow_mode = 0;
  options &= static_cast<std::uint16_t>(~ofTileable);
  TRect r = GetExtent();
  // The viewer fills the inside of the frame.
  r.Grow(-1, -1);
  // The scroll bars are made first so the viewer can be given both.
  auto* v_bar = Insert(std::make_unique<TScrollBar>(StandardScrollBarBounds(sbVertical)));
  auto* h_bar = Insert(std::make_unique<TScrollBar>(StandardScrollBarBounds(sbHorizontal)));
  viewer_ = Insert(std::make_unique<THistoryViewer>(r, h_bar, v_bar, store, history_id, data));
}

const TPalette* THistoryWindow::GetPalette() const {
  // Entries of the dialog that owns the history button: frames in the input
  // line's colours, the list's scroll bar, normal and focused entries.
  static const TPalette kPalette{19, 19, 21, 24, 25, 19, 20};
  return &kPalette;
}

std::string THistoryWindow::GetSelection() const {
  return viewer_->Range() > 0 ? viewer_->GetText(viewer_->Focused()) : std::string();
}

THistory::THistory(const TRect& bounds, TInputLine* link, std::uint8_t history_id, HistoryStore* store)
    : TView(bounds), link_(link), history_id_(history_id), store_(store != nullptr ? store : &HistoryLists()) {
  // ofPostProcess lets the button see Down keys that the focused line leaves; evBroadcast is
  // needed for the focus-release and record messages.
  options |= ofPostProcess;
  event_mask |= evBroadcast;
}

const TPalette* THistory::GetPalette() const {
  // arrow, sides
  static const TPalette kPalette{22, 23};
  return &kPalette;
}

void THistory::Draw() {
  TDrawBuffer b;
  b.MoveCStr(0, "\xDE~\x19~\xDD", GetColor(0x0102));  // ▐↓▌
  WriteLine(0, 0, size.x, size.y, b);
}

void THistory::RecordHistory() {
  // The line's kind picks the store method: UTF-8 lines go through AddUtf8, code page 866 lines
  // straight into the area.
  if (link_->Data() == LineData::kUtf8) {
    store_->AddUtf8(history_id_, link_->Utf8Text());
  } else {
    store_->Add(history_id_, link_->Text());
  }
}

std::unique_ptr<THistoryWindow> THistory::InitHistoryWindow(const TRect& bounds) {
  auto window = std::make_unique<THistoryWindow>(bounds, *store_, history_id_, link_->Data());
  // The list window shares the line's help context.
  window->help_ctx = link_->help_ctx;
  return window;
}

// The list covers the line and the rows below it (at most seven entries),
// within the owner.
void THistory::OpenList() {
  // Recording first puts the current text at the front, so the window lists it as item 0.
  RecordHistory();
  TRect r = link_->GetBounds();
  // Widens by one column on each side and spans from one row above to seven below: a line at
  // (10,5)-(30,6) gives (9,4)-(31,13), then after clipping to the owner the bottom shrinks by one
  // row, here to 12.
  r.a.x -= 1;
  r.b.x += 1;
  r.a.y -= 1;
  r.b.y += 7;
  r.Intersect(Owner()->GetExtent());
  r.b.y -= 1;
  std::unique_ptr<THistoryWindow> window = InitHistoryWindow(r);
  // Any result but cmOK, such as after Esc, leaves the line as it was.
  if (Owner()->ExecView(window.get()) != cmOK) return;
  link_->SetUtf8Text(window->GetSelection());  // cut to the line's maximum
  // The new text is selected as a whole.
  link_->SelectAll(true);
}

void THistory::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  // Down counts only while the linked line is focused.
  const bool down_key = event.what == evKeyDown && event.key_down.key_code == kbDown && link_->GetState(sfFocused);
  if (event.what == evMouseDown || down_key) {
    // The list opens only if the line can take the focus, and the event is consumed either way.
    if (link_->Focus()) OpenList();
    ClearEvent(event);
  } else if (event.what == evBroadcast) {
    // cmReleasedFocus counts only when the releasing view is this button's line.
    const bool left_line = event.message.command == cmReleasedFocus && event.message.info_ptr == link_;
    if (left_line || event.message.command == cmRecordHistory) RecordHistory();
  }
}

}  // namespace vx::ui

/*
 * Shows items column by column: item = column × height + row + top_item_. Keys, clicks, drags, the
 * wheel and changes of the vertical bar all go through FocusItemNum, which clamps the item and
 * hands it to FocusItem. FocusItem moves top_item_, the cursor and the vertical bar, then redraws.
 * The horizontal bar's value is the number of cells cut from the left of every item's text.
 */
#include "ui/controls/list_viewer.h"

#include <algorithm>

#include "text/utf8.h"
#include "ui/core/commands.h"
#include "ui/core/group.h"
#include "ui/terminal/keys.h"

namespace vx::ui {
namespace {

constexpr std::uint8_t kDivider = 0xB3;  // │ between columns

// Draws the UTF-8 text from `indent` cells into it, in the `width` cells at x.
void DrawItemText(TDrawBuffer& b, int x, int width, std::string_view text, int indent, std::uint8_t color) {
  // Cells before indent are only counted. A wide character crossing indent is skipped whole, so
  // the blank already put in its visible half stays.
  int column = 0;
  for (std::size_t i = 0; i < text.size() && column < indent + width;) {
    const char32_t c = DecodeUtf8Lenient(text, i);
    if (column >= indent) {
      column += b.PutCodePoint(x + column - indent, c, color);
    } else {
      column += ShownWidth(c);
    }
  }
  // A wide character reaching past the width is cut to a blank.
  if (column > indent + width) b.MoveChar(x + width, ' ', color, 1);
}

}  // namespace

TListViewer::TListViewer(const TRect& bounds, int num_cols, TScrollBar* h_scroll_bar, TScrollBar* v_scroll_bar)
    : TView(bounds), h_scroll_bar_(h_scroll_bar), v_scroll_bar_(v_scroll_bar), num_cols_(std::max(1, num_cols)) {
  options |= ofFirstClick | ofSelectable;
  event_mask |= evBroadcast | evMouseWheel;
  if (v_scroll_bar_ != nullptr) {
    // With one column, a page is one row less than the height; with several, it is every item
    // shown.
    const int page = num_cols_ == 1 ? size.y - 1 : size.y * num_cols_;
    v_scroll_bar_->SetStep(std::max(1, page), 1);
  }
  if (h_scroll_bar_ != nullptr) h_scroll_bar_->SetStep(std::max(1, size.x / num_cols_), 1);
}

const TPalette* TListViewer::GetPalette() const {
  // active, inactive, focused item, selected item, divider
  static const TPalette kPalette{26, 26, 27, 28, 29};
  return &kPalette;
}

std::string TListViewer::GetText(int item) const {
  (void)item;
  return {};
}

void TListViewer::DrawRow(int row, bool active) {
  const auto normal = static_cast<std::uint8_t>(GetColor(active ? 1 : 2));
  const auto focused = static_cast<std::uint8_t>(GetColor(3));
  const auto selected = static_cast<std::uint8_t>(GetColor(4));
  const auto divider = static_cast<std::uint8_t>(GetColor(5));
  const int indent = h_scroll_bar_ != nullptr ? h_scroll_bar_->Value() : 0;
  const int width = ColumnWidth();
  TDrawBuffer b;
  for (int col = 0; col < num_cols_; ++col) {
    // The item in this row of column col, numbered down each column before moving to the next.
    const int item = col * size.y + row + top_item_;
    const int x = col * width;
    std::uint8_t color = normal;
    // Without the focus, the focused item falls through to IsSelected, which by default shows it
    // in the selected colour.
    if (active && item == focused_ && range_ > 0) {
      color = focused;
    } else if (item < range_ && IsSelected(item)) {
      color = selected;
    }
    b.MoveChar(x, ' ', color, width);
    if (item < range_) {
      // The text starts one cell into the column and ends before the divider in the column's last
      // cell.
      DrawItemText(b, x + 1, width - 2, GetText(item), indent, color);
    }
    b.MoveChar(x + width - 1, kDivider, divider, 1);
  }
  WriteLine(0, row, size.x, 1, b);
}

void TListViewer::Draw() {
  // The focused colour is used only when the list is selected and its window is active.
  const bool active = GetState(sfSelected) && GetState(sfActive);
  for (int row = 0; row < size.y; ++row) DrawRow(row, active);
}

void TListViewer::SetState(std::uint16_t flag, bool enable) {
  TView::SetState(flag, enable);
  // These states decide the colours DrawRow picks, so the list is redrawn.
  if ((flag & (sfSelected | sfActive | sfFocused)) != 0) DrawView();
}

void TListViewer::SelectItem(int item) {
  (void)item;
  // The item is not passed on; the owner gets the list itself as the message's info.
  Message(Owner(), evBroadcast, cmListItemSelected, this);
}

void TListViewer::FocusItem(int item) {
  focused_ = item;
  const int shown = size.y * num_cols_;
  if (item < top_item_) {
    // In several columns the top moves to the start of the item's column.
    top_item_ = num_cols_ == 1 ? item : item - item % size.y;
  } else if (item >= top_item_ + shown) {
    // Puts the item on the bottom row, or its column last. With height 5, 3 columns, top 0 and
    // item 17, the top becomes 17 − 2 − 10 = 5, and item 17 shows in column 2, row 2.
    top_item_ = num_cols_ == 1 ? item - size.y + 1 : item - item % size.y - size.y * (num_cols_ - 1);
  }
  top_item_ = std::max(0, top_item_);
  // max(1, …) keeps a zero-height list from dividing by zero.
  const int row = (item - top_item_) % std::max(1, size.y);
  const int col = (item - top_item_) / std::max(1, size.y);
  SetCursor(col * ColumnWidth() + 1, row);
  if (v_scroll_bar_ != nullptr) v_scroll_bar_->SetValue(item);
  DrawView();
}

void TListViewer::FocusItemNum(int item) {
  // An empty list keeps its focus.
  if (range_ <= 0) return;
  FocusItem(std::clamp(item, 0, range_ - 1));
}

void TListViewer::SetRange(int range) {
  range_ = std::max(0, range);
  // Shrinking the range pulls the focus onto the last item and keeps the top from passing it.
  if (focused_ >= range_) focused_ = std::max(0, range_ - 1);
  if (top_item_ > focused_) top_item_ = focused_;
  if (v_scroll_bar_ != nullptr) {
    v_scroll_bar_->SetParams(focused_, 0, std::max(0, range_ - 1), v_scroll_bar_->PageStep(),
                             v_scroll_bar_->ArrowStep());
  }
  DrawView();
}

// Points outside the view give items outside the range; callers clamp them through FocusItemNum.
int TListViewer::ItemAt(TPoint local) const { return local.y + size.y * (local.x / ColumnWidth()) + top_item_; }

// Focuses the item under the pointer while the button is held; beyond the
// top or bottom edge the focus keeps moving, once per repeat.
void TListViewer::TrackMouse(TEvent& event) {
  FocusItemNum(ItemAt(MakeLocal(event.mouse.where)));
  while (MouseEvent(event, evMouseMove | evMouseAuto)) {
    const TPoint p = MakeLocal(event.mouse.where);
    if (GetExtent().Contains(p)) {
      FocusItemNum(ItemAt(p));
    } else if (event.what == evMouseAuto || num_cols_ == 1) {
      const int step = num_cols_ == 1 ? 1 : size.y;
      const bool back = num_cols_ == 1 ? p.y < 0 : p.x < 0;
      const bool forward = num_cols_ == 1 ? p.y >= size.y : p.x >= size.x;
      if (back) FocusItemNum(focused_ - step);
      if (forward) FocusItemNum(focused_ + step);
    }
  }
}

bool TListViewer::HandleKey(const TEvent& event) {
  const int page = size.y * num_cols_;
  int target = focused_;
  switch (event.key_down.key_code) {
    case kbSpace:
      // Space is used up even when there is no item to choose.
      if (focused_ < range_) SelectItem(focused_);
      return true;
    case kbUp:
      target = focused_ - 1;
      break;
    case kbDown:
      target = focused_ + 1;
      break;
    case kbLeft:
      // Not handled, so the key goes on to other views.
      if (num_cols_ == 1) return false;
      target = focused_ - size.y;
      break;
    case kbRight:
      if (num_cols_ == 1) return false;
      target = focused_ + size.y;
      break;
    case kbPgUp:
      target = focused_ - page;
      break;
    case kbPgDn:
      target = focused_ + page;
      break;
    case kbHome:
      // Home and End stay within the items now shown; Ctrl+PgUp/PgDn reach the ends of the list.
      // FocusItemNum clamps any target past the range.
      target = top_item_;
      break;
    case kbEnd:
      target = top_item_ + page - 1;
      break;
    case kbCtrlPgUp:
      target = 0;
      break;
    case kbCtrlPgDn:
      target = range_ - 1;
      break;
    default:
      return false;
  }
  FocusItemNum(target);
  return true;
}

void TListViewer::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  switch (event.what) {
    case evMouseDown: {
      // Read before TrackMouse, which fills event with the later mouse events.
      const bool double_click = event.mouse.double_click;
      TrackMouse(event);
      if (double_click && focused_ < range_) SelectItem(focused_);
      ClearEvent(event);
      break;
    }
    case evMouseWheel:
      // The wheel value is added to the focused item, so its sign sets the direction.
      FocusItemNum(focused_ + event.mouse.wheel);
      ClearEvent(event);
      break;
    case evKeyDown:
      if (HandleKey(event)) ClearEvent(event);
      break;
    case evBroadcast:
      // Broadcasts without info cannot name one of this list's bars, so they are ignored.
      if (event.message.info_ptr == nullptr) break;
      if (event.message.command == cmScrollBarClicked &&
          (event.message.info_ptr == h_scroll_bar_ || event.message.info_ptr == v_scroll_bar_)) {
        if ((options & ofSelectable) != 0) Select();
      } else if (event.message.command == cmScrollBarChanged) {
        if (event.message.info_ptr == v_scroll_bar_) {
          // The vertical bar's value is an item number; the horizontal bar's value is read again
          // by DrawRow.
          FocusItemNum(v_scroll_bar_->Value());
        } else if (event.message.info_ptr == h_scroll_bar_) {
          DrawView();
        }
      }
      break;
    default:
      break;
  }
}

}  // namespace vx::ui

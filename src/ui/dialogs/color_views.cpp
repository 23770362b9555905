/*
 * Implements the views inside the colour dialog, each of which reports to its owner through
 * BroadcastNumber. TColorSelector draws a grid of colour blocks and keeps one colour chosen.
 * TMonoSelector maps four radio buttons to fixed attributes. TColorDisplay paints the sample. The
 * group and item lists broadcast on every cursor move, and the item list records the item position
 * in the group it shows, a group the dialog holds. Since the broadcast is handled before
 * BroadcastNumber returns, the dialog's state is current as soon as a view's method ends.
 */
#include "ui/dialogs/color_views.h"

#include <algorithm>
#include <vector>

#include "text/cp866.h"
#include "ui/core/group.h"
#include "ui/dialogs/dialog_commands.h"
#include "ui/terminal/keys.h"

namespace vx::ui {
namespace {

constexpr std::uint8_t kBlock = 0xDB;   // █
constexpr std::uint8_t kMarker = 0x08;  // ◘
// Four blocks of three cells make a row 12 cells wide; 16 colours need four rows.
constexpr int kPerRow = 4;
constexpr int kCellWidth = 3;
constexpr std::uint8_t kMonoLooks[] = {0x07, 0x0F, 0x01, 0x70};

}  // namespace

void BroadcastNumber(TView* receiver, std::uint16_t command, long number) {
  // A view that has no owner yet sends nothing.
  if (receiver == nullptr) return;
  TEvent e = TEvent::Broadcast(command);
  e.message.info_int = number;
  // Delivered straight to HandleEvent, not queued.
  receiver->HandleEvent(e);
}

TColorSelector::TColorSelector(const TRect& bounds, Kind kind) : TView(bounds), kind_(kind) {
  options |= ofSelectable | ofFirstClick;
  // The cursor starts on the middle cell of the first block, where the marker is drawn.
  SetState(sfCursorVis, true);
  cursor = TPoint{1, 0};
}

// Each colour is a block of its own colour on black; the chosen one has the
// marker in its middle (on grey for black, which would hide it). Cells are
// written whole, since a draw buffer would take attribute 0 (black on black)
// for "keep the old one".
void TColorSelector::Draw() {
  for (int y = 0; y < size.y; ++y) {
    std::vector<Cell> row(static_cast<std::size_t>(std::max(0, size.x)), Cell{' ', 0x07});
    for (int col = 0; col < kPerRow; ++col) {
      // Colour 5 lies in row 1, column 1, on cells 3..5, with its marker at cell 4. Its attribute
      // is 5 itself: colour 5 on black.
      const int c = y * kPerRow + col;
      if (c >= Count()) break;
      for (int i = 0; i < kCellWidth; ++i) {
        const int x = col * kCellWidth + i;
        if (x >= size.x) break;
        const bool marker = c == color_ && i == 1;
        row[static_cast<std::size_t>(x)] =
            Cell{Cp866Glyph(marker ? kMarker : kBlock), static_cast<std::uint8_t>(marker && c == 0 ? 0x70 : c)};
      }
    }
    WriteBuf(0, y, size.x, 1, row.data());
  }
}

void TColorSelector::SetState(std::uint16_t flag, bool enable) {
  TView::SetState(flag, enable);
  if ((flag & (sfSelected | sfFocused)) != 0) DrawView();
}

void TColorSelector::SetColor(std::uint8_t color) {
  // Wraps to the selector's range: a background selector given 12 shows 4. For colour 6 the cursor
  // goes to x = 7, y = 1, on the marker.
  color_ = static_cast<std::uint8_t>(color % Count());
  SetCursor((color_ % kPerRow) * kCellWidth + 1, color_ / kPerRow);
  DrawView();
}

void TColorSelector::Choose(int color) {
  SetColor(static_cast<std::uint8_t>(color));
  // Announces the wrapped color_, not the raw number.
  BroadcastNumber(Owner(), kind_ == Kind::kForeground ? cmColorForegroundChanged : cmColorBackgroundChanged, color_);
}

int TColorSelector::ColorAt(TPoint local) const {
  if (!GetExtent().Contains(local)) return -1;
  const int col = local.x / kCellWidth;
  const int c = local.y * kPerRow + col;
  // Beyond column 3 (x ≥ 12), or past Count (such as a third row of the background selector),
  // nothing is hit.
  return col < kPerRow && c < Count() ? c : -1;
}

bool TColorSelector::HandleKey(const TEvent& event) {
  const int n = Count();
  switch (event.key_down.key_code) {
    case kbLeft:
      Choose((color_ + n - 1) % n);
      return true;
    case kbRight:
      Choose((color_ + 1) % n);
      return true;
    case kbUp:
      // Up and down keep the column and wrap: with 16 colours, Up from 1 gives 13; with 8, it
      // gives 5.
      Choose((color_ + n - kPerRow) % n);
      return true;
    case kbDown:
      Choose((color_ + kPerRow) % n);
      return true;
    default:
      return false;
  }
}

void TColorSelector::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.what == evMouseDown) {
    // Picks on the press and on each move while the button is held, and announces only real
    // changes; positions off the grid are ignored.
    do {
      const int c = ColorAt(MakeLocal(event.mouse.where));
      if (c >= 0 && c != color_) Choose(c);
    } while (MouseEvent(event, evMouseMove));
    ClearEvent(event);
  } else if (event.what == evKeyDown && GetState(sfFocused) && HandleKey(event)) {
    ClearEvent(event);
  }
}

TMonoSelector::TMonoSelector(const TRect& bounds)
    : TRadioButtons(bounds,
                    {std::string(Cp866Text("Обычный").view()), std::string(Cp866Text("Выделенный").view()),
                     std::string(Cp866Text("Подчеркнутый").view()), std::string(Cp866Text("Обратный").view())}) {}

std::uint8_t TMonoSelector::AttributeOf(int index) {
  // Indexes outside 0..3 give the first look.
  return index >= 0 && index < 4 ? kMonoLooks[index] : kMonoLooks[0];
}

void TMonoSelector::SetAttribute(std::uint8_t attr) {
  // 4 marks no look; the selection cursor then sits on the first button. For example, 0x1E is none
  // of the four.
  std::uint16_t value = 4;  // none of the four
  for (std::uint16_t i = 0; i < 4; ++i)
    if (kMonoLooks[i] == attr) value = i;
  SetValue(value);
  SetSel(value < 4 ? value : 0);
}

void TMonoSelector::Press(int index) {
  // Pressing, and moving the cursor below, both announce, so the entry follows the cursor.
  TRadioButtons::Press(index);
  Announce();
}

void TMonoSelector::MovedTo(int index) {
  TRadioButtons::MovedTo(index);
  Announce();
}

void TMonoSelector::Announce() { BroadcastNumber(Owner(), cmColorSet, AttributeOf(Value())); }

TColorDisplay::TColorDisplay(const TRect& bounds, std::string text) : TView(bounds), text_(std::move(text)) {}

void TColorDisplay::SetAttribute(std::uint8_t attr) {
  attr_ = attr;
  DrawView();
}

void TColorDisplay::Draw() {
  std::vector<Cell> row(static_cast<std::size_t>(std::max(0, size.x)), Cell{' ', attr_});
  // Cell x shows text[x mod length], repeating the text across the row; an empty text leaves
  // blanks in the attribute.
  for (std::size_t x = 0; x < row.size() && !text_.empty(); ++x)
    row[x].ch = Cp866Glyph(static_cast<std::uint8_t>(text_[x % text_.size()]));
  for (int y = 0; y < size.y; ++y) WriteBuf(0, y, size.x, 1, row.data());
}

// groups_ is a reference, so the vector passed in must outlive the list.
TColorGroupList::TColorGroupList(const TRect& bounds, TScrollBar* scroll_bar, const std::vector<TColorGroup>& groups)
    : TListViewer(bounds, 1, nullptr, scroll_bar), groups_(groups) {
  SetRange(static_cast<int>(groups_.size()));
}

std::string TColorGroupList::GetText(int item) const {
  return item >= 0 && item < static_cast<int>(groups_.size())
             ? Cp866ToUtf8(groups_[static_cast<std::size_t>(item)].name)
             : std::string();
}

void TColorGroupList::FocusItem(int item) {
  TListViewer::FocusItem(item);
  // Sends the requested number; the dialog ignores any beyond its groups.
  BroadcastNumber(Owner(), cmNewColorGroup, item);
}

TColorItemList::TColorItemList(const TRect& bounds, TScrollBar* scroll_bar)
    : TListViewer(bounds, 1, nullptr, scroll_bar) {}

void TColorItemList::SetGroup(TColorGroup* group) {
  group_ = group;
  // A null group gives an empty list. Otherwise focusing the clamped last-chosen item sends
  // cmNewColorIndex, so the dialog shows that entry.
  const int count = group_ != nullptr ? static_cast<int>(group_->items.size()) : 0;
  SetRange(count);
  if (count > 0) FocusItem(std::min<int>(group_->index, count - 1));
  DrawView();
}

std::string TColorItemList::GetText(int item) const {
  if (group_ == nullptr || item < 0 || item >= static_cast<int>(group_->items.size())) return {};
  return Cp866ToUtf8(group_->items[static_cast<std::size_t>(item)].name);
}

void TColorItemList::FocusItem(int item) {
  TListViewer::FocusItem(item);
  if (group_ == nullptr || item < 0 || item >= static_cast<int>(group_->items.size())) return;
  // Recorded in the group, so returning to the group comes back to this item. The broadcast
  // carries the palette entry, not the position.
  group_->index = static_cast<std::uint8_t>(item);
  BroadcastNumber(Owner(), cmNewColorIndex, group_->items[static_cast<std::size_t>(item)].index);
}

}  // namespace vx::ui

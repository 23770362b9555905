/*
 * Lays out, draws and drives a block of markable items in columns, with check boxes and radio
 * buttons as its two variants. Column and FindItemAt share one layout rule: item i sits in row i %
 * rows and column i / rows, where rows is the view height (at least 1). Each column is as wide as
 * its widest label plus the icon and one blank. DrawBox, SetSel, HandleKey and TrackMouse all
 * follow that rule, and they call the virtual Mark, Press and MovedTo so each variant decides what
 * a mark means for the 16-bit value. SetValue, SetData and SetSel each end in DrawView.
 */
#include "ui/controls/cluster.h"

#include <algorithm>
#include <cstring>

#include "ui/controls/label.h"
#include "ui/core/group.h"
#include "ui/terminal/keys.h"

namespace vx::ui {
namespace {

// Item text starts this many columns after the item's column, and the marker sits at offset 2
// inside the icon.
constexpr int kIconWidth = 5;  // " [X] " before each item's text

}  // namespace

TCluster::TCluster(const TRect& bounds, std::vector<std::string> items) : TView(bounds), items_(std::move(items)) {
  // ofPreProcess and ofPostProcess let the cluster see keys around the focused view, which is how
  // hot letters work while another control has the focus.
  options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
  SetState(sfCursorVis, true);
  // Column 2 is the marker cell of item 0's icon; SetSel keeps the cursor on the marker cell of
  // later items too.
  cursor = TPoint{2, 0};
}

const TPalette* TCluster::GetPalette() const {
  // normal, focused item, hot letter, focused hot letter, disabled
  static const TPalette kPalette{16, 17, 18, 18, 31};
  return &kPalette;
}

// The record is the raw 16-bit value, the size DataSize reports.
void TCluster::GetData(void* record) const { std::memcpy(record, &value_, sizeof value_); }

void TCluster::SetData(const void* record) {
  std::memcpy(&value_, record, sizeof value_);
  DrawView();
}

void TCluster::SetValue(std::uint16_t value) {
  value_ = value;
  DrawView();
}

void TCluster::SetState(std::uint16_t flag, bool enable) {
  TView::SetState(flag, enable);
  // Only selection and focus changes redraw, because the selected item's colour depends on
  // sfFocused.
  if ((flag & (sfSelected | sfFocused)) != 0) DrawView();
}

// Sums the widths of every column left of this item's column. Example: with 2 rows and labels of
// lengths 4, 7, 3, item 2 is in column 1, so x = max(4, 7) + 5 + 1 = 13.
int TCluster::Column(int index) const {
  const int rows = std::max(1, size.y);
  int x = 0;
  for (int col = 0; col < index / rows; ++col) {
    int widest = 0;
    for (int i = col * rows; i < std::min(ItemCount(), (col + 1) * rows); ++i)
      widest = std::max(widest, CStrLen(Item(i)));
    x += widest + kIconWidth + 1;
  }
  return x;
}

int TCluster::FindItemAt(TPoint local) const {
  // Rows outside the view hold no item; the loop then visits only the items of row local.y, one
  // per column.
  if (local.y < 0 || local.y >= size.y) return -1;
  const int rows = std::max(1, size.y);
  for (int i = local.y; i < ItemCount(); i += rows) {
    // An item reaches up to the start of the next item in its row, or to the right edge in the
    // last column.
    const int next = i + rows < ItemCount() ? Column(i + rows) : size.x;
    if (local.x >= Column(i) && local.x < next) return i;
  }
  return -1;
}

void TCluster::DrawBox(std::string_view icon, std::string_view markers) {
  const std::uint16_t normal = GetColor(0x0301);
  const std::uint16_t focused = GetColor(0x0402);
  const int rows = std::max(1, size.y);
  for (int y = 0; y < size.y; ++y) {
    TDrawBuffer b;
    b.MoveChar(0, ' ', static_cast<std::uint8_t>(normal), size.x);
    for (int i = y; i < ItemCount(); i += rows) {
      const int x = Column(i);
      // Only the selected item takes the focused colour, and only while the cluster is focused.
      const std::uint16_t color = (i == sel_ && GetState(sfFocused)) ? focused : normal;
      // Same extent as FindItemAt uses, so the painted background matches the clickable area.
      const int width = (i + rows < ItemCount() ? Column(i + rows) : size.x) - x;
      b.MoveChar(x, ' ', static_cast<std::uint8_t>(color), width);
      b.MoveStr(x, icon, static_cast<std::uint8_t>(color));
      // markers[0] is drawn for an unmarked item and markers[1] for a marked one, so markers needs
      // two characters.
      b.PutChar(x + 2, static_cast<std::uint8_t>(markers[Mark(i) ? 1 : 0]));
      b.MoveCStr(x + kIconWidth, Item(i), color);
    }
    WriteLine(0, y, size.x, 1, b);
  }
}

void TCluster::SetSel(int index) {
  // Out-of-range indexes, including any index in an empty cluster, leave the selection unchanged.
  if (index < 0 || index >= ItemCount()) return;
  sel_ = index;
  const int rows = std::max(1, size.y);
  SetCursor(Column(sel_) + 2, sel_ % rows);
  DrawView();
}

int TCluster::FindHotItem(const TEvent& event) const {
  // A hot letter works without Alt when the cluster is focused or when the owner is in its
  // post-process phase.
  const bool plain = GetState(sfFocused) || (Owner() != nullptr && Owner()->CurrentPhase() == Phase::kPostProcess);
  for (int i = 0; i < ItemCount(); ++i)
    if (IsHotKeyEvent(event, HotLetter(Item(i)), plain)) return i;
  return -1;
}

bool TCluster::HandleKey(TEvent& event) {
  const int rows = std::max(1, size.y);
  const int n = ItemCount();
  // With no items there is nothing to select, and the modulo below would divide by zero.
  if (n == 0) return false;
  int target = -1;
  if (GetState(sfFocused)) {
    switch (event.key_down.key_code) {
      case kbUp:
        // Up and Down wrap over the whole list: with 5 items, Up from item 0 gives (0 + 5 - 1) % 5
        // = 4.
        target = (sel_ + n - 1) % n;
        break;
      case kbDown:
        target = (sel_ + 1) % n;
        break;
      case kbLeft:
        // Left and Right move by one column, rows items at a time, and stay put when no item is
        // there.
        target = sel_ - rows >= 0 ? sel_ - rows : sel_;
        break;
      case kbRight:
        target = sel_ + rows < n ? sel_ + rows : sel_;
        break;
      case kbSpace:
        Press(sel_);
        DrawView();
        return true;
      default:
        break;
    }
    // Each arrow yields a target even when it equals sel_, so the key is consumed; MovedTo then
    // lets radio buttons take the new item as the value.
    if (target >= 0) {
      SetSel(target);
      MovedTo(target);
      DrawView();
      return true;
    }
  }
  // Hot letters are checked whether or not the cluster is focused, and Focus must succeed before
  // the item is marked.
  const int hot = FindHotItem(event);
  if (hot < 0 || !Focus()) return false;
  SetSel(hot);
  Press(hot);
  DrawView();
  return true;
}

// Marks the item under the pointer when the button is released over it.
void TCluster::TrackMouse(TEvent& event) {
  // A press outside every item selects nothing, but tracking still goes on; the mark happens only
  // when the pointer ends over the item selected at that moment.
  const int start = FindItemAt(MakeLocal(event.mouse.where));
  if (start >= 0) SetSel(start);
  // Loops while move events arrive; afterwards event holds the last mouse event, whose position
  // decides the mark.
  while (MouseEvent(event, evMouseMove)) {
    const int over = FindItemAt(MakeLocal(event.mouse.where));
    if (over >= 0) SetSel(over);
  }
  const int released = FindItemAt(MakeLocal(event.mouse.where));
  if (released >= 0 && released == sel_) {
    Press(released);
    DrawView();
  }
}

void TCluster::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  // A disabled cluster ignores everything after the base handling.
  if (GetState(sfDisabled)) return;
  if (event.what == evMouseDown) {
    TrackMouse(event);
    // The mouse-down is consumed even when it fell outside every item.
    ClearEvent(event);
  } else if (event.what == evKeyDown && HandleKey(event)) {
    ClearEvent(event);
  }
}

void TCheckBoxes::Draw() { DrawBox(" [ ] ", " X"); }

// Bit index of the value tells whether item index is checked.
bool TCheckBoxes::Mark(int index) const { return (Value() >> index & 1) != 0; }

// Toggles only that item's bit.
void TCheckBoxes::Press(int index) { SetValue(static_cast<std::uint16_t>(Value() ^ (1u << index))); }

void TRadioButtons::Draw() { DrawBox(" ( ) ", " \x07"); }

bool TRadioButtons::Mark(int index) const { return Value() == index; }

// Choosing an item makes its index the value, which unmarks the item chosen before.
void TRadioButtons::Press(int index) { SetValue(static_cast<std::uint16_t>(index)); }

// Arrow moves change the choice as well.
void TRadioButtons::MovedTo(int index) { SetValue(static_cast<std::uint16_t>(index)); }

void TRadioButtons::SetData(const void* record) {
  TCluster::SetData(record);
  SetSel(Value());  // the cursor starts on the chosen item
}

}  // namespace vx::ui

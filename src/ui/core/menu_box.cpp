/*
 * Lays out, draws and runs one pull-down box. BoundsFor sizes a box to its menu and keeps it
 * inside the host. Execute then reads events one at a time for OnKey or OnMouse. Choose either
 * ends the box with a command or opens a nested box through RunSubMenu and maps that box's exit
 * onto its own. Events that belong to a menu view above are put back with kRedispatch, so each
 * open box in turn closes until the view the event belongs to reads it.
 */
#include "ui/core/menu_box.h"

#include <algorithm>

#include "ui/terminal/keys.h"

namespace vx::ui {
namespace {

constexpr std::uint8_t kSubMenuMark = 0x10;  // ►

int ParamWidth(const TMenu& menu) {
  int w = 0;
  // A submenu item needs one column for its mark; other items need the byte length of their
  // shortcut text.
  for (const TMenuItem& item : menu.items) w = std::max(w, item.IsSubMenu() ? 1 : static_cast<int>(item.param.size()));
  return w;
}

}  // namespace

TMenuBox::TMenuBox(const TRect& bounds, TMenu* menu, TMenuView* parent) : TMenuView(bounds, menu, parent) {
  SetState(sfShadow, true);
  options |= ofPreProcess;
}

TRect TMenuBox::BoundsFor(const TMenu& menu, TPoint anchor, const TRect& limits) {
  int text = 0;
  for (const TMenuItem& item : menu.items) text = std::max(text, CStrLen(item.text));
  const int param = ParamWidth(menu);
  // The frame plus a blank on each side of the text take 4 columns, and a shortcut column adds its
  // width plus 2. A widest text of 10 and the shortcut "F10" give 10 + 4 + 5 = 19 columns; three
  // items give a height of 5.
  const int w = text + 4 + (param > 0 ? param + 2 : 0);
  const int h = static_cast<int>(menu.items.size()) + 2;
  TPoint a = anchor;
  // For example, at anchor x 70 within limits 0..80, the 19-wide box starts at 61. Clamping to the
  // near edge comes last, so a box larger than the limits keeps its left or top edge inside them.
  a.x = std::max(limits.a.x, std::min(a.x, limits.b.x - w));
  a.y = std::max(limits.a.y, std::min(a.y, limits.b.y - h));
  return TRect(a, a + TPoint{w, h});
}

int TMenuBox::ItemAt(TPoint local) const {
  // Row 0 is the top frame, so item i lies on row i + 1; the frame columns belong to no item.
  // Separators do count as items here.
  const int i = local.y - 1;
  if (local.x < 1 || local.x >= size.x - 1 || i < 0 || i >= static_cast<int>(menu_->items.size())) return -1;
  return i;
}

void TMenuBox::Draw() {
  const std::uint8_t normal = MapColor(1);
  TDrawBuffer b;
  b.MoveChar(0, 0xC4, normal, size.x);
  b.PutChar(0, 0xDA);
  b.PutChar(size.x - 1, 0xBF);
  WriteLine(0, 0, size.x, 1, b);
  for (std::size_t i = 0; i < menu_->items.size(); ++i) {
    const TMenuItem& item = menu_->items[i];
    const int y = static_cast<int>(i) + 1;
    if (item.IsLine()) {
      b.MoveChar(0, 0xC4, normal, size.x);
      b.PutChar(0, 0xC3);
      b.PutChar(size.x - 1, 0xB4);
    } else {
      const std::uint16_t colors = ItemColors(item, static_cast<int>(i) == current_);
      // The whole row, frame cells included, is filled in the item's colour; the two side frame
      // characters are rewritten in the frame colour afterwards.
      b.MoveChar(0, ' ', static_cast<std::uint8_t>(colors & 0xFF), size.x);
      b.MoveCStr(2, item.text, colors);
      if (item.IsSubMenu())
        b.PutChar(size.x - 3, kSubMenuMark);
      else
        b.MoveStr(size.x - 2 - static_cast<int>(item.param.size()), item.param,
                  static_cast<std::uint8_t>(colors & 0xFF));
      b.MoveChar(0, 0xB3, normal, 1);
      b.MoveChar(size.x - 1, 0xB3, normal, 1);
    }
    WriteLine(0, y, size.x, 1, b);
  }
  b.MoveChar(0, 0xC4, normal, size.x);
  b.PutChar(0, 0xC0);
  b.PutChar(size.x - 1, 0xD9);
  WriteLine(0, size.y - 1, size.x, 1, b);
}

bool TMenuBox::Choose(int index, std::uint16_t& result) {
  // With no item highlighted (-1) there is nothing to choose.
  if (index < 0) return false;
  current_ = index;
  DrawView();
  const TMenuItem& item = menu_->items[static_cast<std::size_t>(index)];
  // A disabled item is only highlighted, and the box stays open.
  if (!ItemEnabled(item)) return false;
  if (!item.IsSubMenu()) {
    exit_ = MenuExit::kCommand;
    result = item.command;
    return true;
  }
  MenuExit sub_exit;
  // The nested box starts one column inside this box's right frame, on the item's row.
  const std::uint16_t command = RunSubMenu(index, origin + TPoint{size.x - 2, index + 1}, sub_exit);
  switch (sub_exit) {
    case MenuExit::kCommand:
    case MenuExit::kCloseAll:
      exit_ = sub_exit;
      result = command;
      return true;
    case MenuExit::kRight:
      // Past the innermost box: the bar moves to its next menu.
      exit_ = MenuExit::kRight;
      return true;
    default:  // kCancel, kLeft: back in this box; kRedispatch: the event waits for us
      return false;
  }
}

bool TMenuBox::OnKey(TEvent& event, std::uint16_t& result) {
  const std::uint16_t key = event.key_down.key_code;
  switch (key) {
    case kbUp:
      StepCurrent(-1);
      return false;
    case kbDown:
      StepCurrent(1);
      return false;
    case kbHome:
      // Starting from -1, and from 0 for End, the step lands on the first or the last item that is
      // not a separator.
      current_ = -1;
      StepCurrent(1);
      return false;
    case kbEnd:
      current_ = 0;
      StepCurrent(-1);
      return false;
    case kbEnter:
      return Choose(current_, result);
    case kbEsc:
      exit_ = MenuExit::kCancel;
      return true;
    case kbLeft:
    case kbRight: {
      const TMenuItem* item = current_ >= 0 ? &menu_->items[static_cast<std::size_t>(current_)] : nullptr;
      if (key == kbRight && item != nullptr && item->IsSubMenu()) return Choose(current_, result);
      // A box whose parent has no parent of its own was opened by the bar.
      const bool from_bar = parent_ != nullptr && parent_->ParentMenu() == nullptr;
      if (key == kbLeft && !from_bar) {
        exit_ = MenuExit::kCancel;  // a nested box closes back to its parent box
        return true;
      }
      // Left in a box of the bar, or Right on a non-submenu item at any depth, closes the box.
      // Each parent box's Choose passes kRight up until the bar moves to its next menu.
      exit_ = key == kbLeft ? MenuExit::kLeft : MenuExit::kRight;
      return true;
    }
    default:
      break;
  }
  if (GetAltChar(key) != 0) {
    PutEvent(event);  // Alt+letter belongs to the bar
    exit_ = MenuExit::kRedispatch;
    return true;
  }
  // Plain hot letters are matched within this box only.
  if (const int i = FindHotLetter(event.key_down.char_code); i >= 0) return Choose(i, result);
  // Shortcuts are searched through the whole tree from the bar's menu, so any shortcut works from
  // inside any box.
  if (const TMenuItem* item = FindShortcut(RootMenu(), key)) {
    exit_ = MenuExit::kCommand;
    result = item->command;
    return true;
  }
  return false;
}

bool TMenuBox::OnMouse(TEvent& event, std::uint16_t& result) {
  const TPoint where = event.mouse.where;
  const bool held = event.mouse.buttons != 0;
  if (MouseInView(where)) {
    const int i = ItemAt(MakeLocal(where));
    // The mouse treats separators as no item.
    const bool on_item = i >= 0 && !menu_->items[static_cast<std::size_t>(i)].IsLine();
    if (on_item && (event.what == evMouseDown || held)) {
      current_ = i;
      DrawView();
      // A press on a submenu item opens its box at once. That box passes the release back to this
      // one, which reaches Choose again below and reopens it, so the submenu stays open after the
      // click.
      if (event.what == evMouseDown && menu_->items[static_cast<std::size_t>(i)].IsSubMenu()) return Choose(i, result);
    }
    if (event.what == evMouseUp && on_item) return Choose(i, result);
    return false;
  }
  // Over the bar or an outer box, presses, releases and drags are handed back up; plain moves are
  // ignored.
  if (InParentMenus(where)) {
    if (event.what == evMouseDown || event.what == evMouseUp || held) {
      PutEvent(event);
      exit_ = MenuExit::kRedispatch;
      return true;
    }
    return false;
  }
  // A press or release anywhere else closes every menu without a command.
  if (event.what == evMouseDown || event.what == evMouseUp) {
    exit_ = MenuExit::kCloseAll;
    return true;
  }
  return false;
}

std::uint16_t TMenuBox::Execute() {
  // Starts at default_index clamped into range; an empty menu gives 0, and the bound check below
  // keeps that index from being read.
  current_ = std::clamp(menu_->default_index, 0, std::max(0, static_cast<int>(menu_->items.size()) - 1));
  if (current_ < static_cast<int>(menu_->items.size()) && menu_->items[static_cast<std::size_t>(current_)].IsLine())
    StepCurrent(1);
  exit_ = MenuExit::kCancel;
  std::uint16_t result = 0;
  for (;;) {
    TEvent event;
    GetEvent(event);
    bool done = false;
    if (event.what == evKeyDown) {
      done = OnKey(event, result);
    } else if (event.what & (evMouseDown | evMouseUp | evMouseMove | evMouseAuto)) {
      done = OnMouse(event, result);
    } else if (event.what == evCommand) {
      // A command from elsewhere (the status line) closes the menus and runs.
      if (event.message.command != cmMenu) PutEvent(event);
      exit_ = MenuExit::kCloseAll;
      done = true;
    }
    // Only kCommand returns the result; every other exit returns 0, even when Choose has set a
    // result.
    if (done) return exit_ == MenuExit::kCommand ? result : 0;
  }
}

}  // namespace vx::ui

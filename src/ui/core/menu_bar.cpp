/*
 * Draws the menu items along one row and turns keys and mouse events into a choice while the bar
 * runs modally through its owner's ExecView. HandleEvent sees keys and commands before the focused
 * view. It starts a run from F8, a click or an Alt letter, or turns a shortcut key into its
 * command. Activate then runs Execute through ExecView. Execute loops: while dropped_ is set on a
 * submenu item it runs that item's box and acts on how the box was left; otherwise it reads one
 * event for OnKey or OnMouse.
 */
#include "ui/core/menu_bar.h"

#include "ui/core/group.h"
#include "ui/terminal/keys.h"

namespace vx::ui {

TMenuBar::TMenuBar(const TRect& bounds, TMenu menu)
    : TMenuView(bounds, nullptr, nullptr), owned_menu_(std::move(menu)) {
  // The base was built with no menu, so menu_ is pointed at the bar's own copy, which lives as
  // long as the bar.
  menu_ = &owned_menu_;
  grow_mode = gfGrowHiX;
  // Preprocessing hands the bar focused events ahead of the focused view, so its Alt letters and
  // shortcuts work whichever view has the focus.
  options |= ofPreProcess;
}

TRect TMenuBar::ItemRect(int index) const {
  int x = 1;
  // Each item takes its CStrLen plus a blank on each side, starting at column 1: texts of length 4
  // and 5 give cells 1..6 and 7..13.
  for (int i = 0; i < index; ++i) x += CStrLen(menu_->items[static_cast<std::size_t>(i)].text) + 2;
  return TRect(x, 0, x + CStrLen(menu_->items[static_cast<std::size_t>(index)].text) + 2, 1);
}

int TMenuBar::ItemAt(TPoint local) const {
  for (int i = 0; i < static_cast<int>(menu_->items.size()); ++i)
    if (ItemRect(i).Contains(local)) return i;
  return -1;
}

void TMenuBar::Draw() {
  TDrawBuffer b;
  b.MoveChar(0, ' ', MapColor(1), size.x);
  for (int i = 0; i < static_cast<int>(menu_->items.size()); ++i) {
    const TMenuItem& item = menu_->items[static_cast<std::size_t>(i)];
    const TRect r = ItemRect(i);
    // Items that start past the right edge are not drawn.
    if (r.a.x >= size.x) break;
    const std::uint16_t colors = ItemColors(item, active_ && i == current_);
    b.MoveChar(r.a.x, ' ', static_cast<std::uint8_t>(colors & 0xFF), r.Width());
    b.MoveCStr(r.a.x + 1, item.text, colors);
  }
  WriteLine(0, 0, size.x, 1, b);
}

void TMenuBar::HandleEvent(TEvent& event) {
  TMenuView::HandleEvent(event);
  switch (event.what) {
    case evMouseDown:
      if (MouseInView(event.mouse.where)) {
        // Put back before Activate clears the event, so Execute's first GetEvent reads this press
        // and OnMouse highlights and drops the item under the mouse.
        PutEvent(event);  // the bar's loop takes the press and follows the mouse
        Activate(event, current_, false);
      }
      break;
    case evKeyDown:
      if (const int i = FindAltLetter(event.key_down.key_code); i >= 0) {
        const TMenuItem& item = menu_->items[static_cast<std::size_t>(i)];
        // A submenu opens already dropped. An enabled command item rewrites the key in place, so
        // the rest of the dispatch carries the command. A disabled one leaves the key as it is and
        // skips the shortcut search.
        if (item.IsSubMenu())
          Activate(event, i, true);
        else if (ItemEnabled(item))
          event = TEvent::Command(item.command);
      } else if (const TMenuItem* item = FindShortcut(*menu_, event.key_down.key_code)) {
        // FindShortcut returns enabled items only, so no further check is made here.
        const std::uint16_t command = item->command;
        event = TEvent::Command(command);
      }
      break;
    case evCommand:
      if (event.message.command == cmMenu) Activate(event, current_ < 0 ? 0 : current_, false);
      break;
    case evBroadcast:
      // The enabled commands changed, so item colours may have changed.
      if (event.message.command == cmCommandSetChanged) DrawView();
      break;
    default:
      break;
  }
}

void TMenuBar::Activate(TEvent& event, int item, bool dropped) {
  ClearEvent(event);
  // ExecView is called on the owner; with no items there is nothing to highlight.
  if (menu_->items.empty() || Owner() == nullptr) return;
  current_ = item < 0 ? 0 : item;
  dropped_ = dropped;
  // Execute returns 0 after Esc or a close, otherwise the picked command, which is queued only if
  // it is still enabled.
  const std::uint16_t command = Owner()->ExecView(this);
  if (command != 0 && CommandEnabled(command)) PutEvent(TEvent::Command(command));
}

void TMenuBar::Move(int delta) { StepCurrent(delta); }

bool TMenuBar::Pick(int index, std::uint16_t& result) {
  // The item is highlighted in every case. A submenu only sets dropped_ and returns false, so
  // Execute's next pass opens its box; a disabled command keeps the bar open.
  current_ = index;
  DrawView();
  const TMenuItem& item = menu_->items[static_cast<std::size_t>(index)];
  if (item.IsSubMenu()) {
    dropped_ = true;
    return false;
  }
  if (!ItemEnabled(item)) return false;
  result = item.command;
  return true;
}

bool TMenuBar::OnKey(const TEvent& event, std::uint16_t& result) {
  const std::uint16_t key = event.key_down.key_code;
  switch (key) {
    case kbLeft:
      Move(-1);
      return false;
    case kbRight:
      Move(1);
      return false;
    case kbEsc:
      // Closes with the result still 0.
      return true;
    case kbDown:
    case kbEnter:
      return Pick(current_, result);
    default:
      break;
  }
  // Alt letters are tried before plain hot letters typed as characters.
  int i = FindAltLetter(key);
  if (i < 0) i = FindHotLetter(event.key_down.char_code);
  if (i >= 0) return Pick(i, result);
  if (const TMenuItem* item = FindShortcut(*menu_, key)) {
    result = item->command;
    return true;
  }
  return false;
}

bool TMenuBar::OnMouse(const TEvent& event, std::uint16_t& result) {
  // Outside the bar, a press or release ends the run with no command; moves and auto-repeats are
  // ignored.
  if (!MouseInView(event.mouse.where)) return event.what == evMouseDown || event.what == evMouseUp;
  const int i = ItemAt(MakeLocal(event.mouse.where));
  // On a press, or a drag with a button held, the highlight follows the mouse and each submenu
  // under it drops, so dragging along the bar opens menu after menu. A press between or past the
  // items closes the bar.
  if (event.what == evMouseDown || (event.what != evMouseUp && event.mouse.buttons != 0)) {
    if (i < 0) return event.what == evMouseDown;
    if (i != current_ || event.what == evMouseDown) {
      current_ = i;
      DrawView();
      dropped_ = menu_->items[static_cast<std::size_t>(i)].IsSubMenu();
    }
    return false;
  }
  // A release over a submenu item keeps it dropped, over a command item picks it, and off the
  // items closes the bar.
  if (event.what == evMouseUp) {
    if (i < 0) return true;
    if (menu_->items[static_cast<std::size_t>(i)].IsSubMenu()) {
      current_ = i;
      dropped_ = true;
      return false;
    }
    return Pick(i, result);
  }
  return false;
}

std::uint16_t TMenuBar::Execute() {
  active_ = true;
  std::uint16_t result = 0;
  for (bool done = false; !done;) {
    DrawView();
    if (dropped_ && current_ >= 0 && menu_->items[static_cast<std::size_t>(current_)].IsSubMenu()) {
      MenuExit exit;
      // The box's corner sits one row below the bar at the item's column, in the owner's
      // coordinates.
      const TPoint anchor = origin + TPoint{ItemRect(current_).a.x, 1};
      const std::uint16_t command = RunSubMenu(current_, anchor, exit);
      switch (exit) {
        case MenuExit::kCommand:
          result = command;
          done = true;
          continue;
        case MenuExit::kCloseAll:
          done = true;
          continue;
        case MenuExit::kCancel:
          // Esc in the box closes only the box; the bar stays active with the item highlighted.
          dropped_ = false;
          continue;
        case MenuExit::kLeft:
          // dropped_ stays set, so the neighbouring menu opens on the next pass.
          Move(-1);
          continue;
        case MenuExit::kRight:
          Move(1);
          continue;
        case MenuExit::kRedispatch:
          // The box put the event back; GetEvent below reads it and the bar handles it.
          break;
      }
    }
    TEvent event;
    GetEvent(event);
    if (event.what == evKeyDown) {
      done = OnKey(event, result);
    } else if (event.what & (evMouseDown | evMouseUp | evMouseMove | evMouseAuto)) {
      done = OnMouse(event, result);
    } else if (event.what == evCommand) {
      // Any other command is queued again so that it runs after the bar closes; cmMenu only closes
      // the bar.
      if (event.message.command != cmMenu) PutEvent(event);
      done = true;
    }
  }
  // Every way out leaves the bar drawn without a highlight.
  active_ = false;
  dropped_ = false;
  DrawView();
  return result;
}

}  // namespace vx::ui

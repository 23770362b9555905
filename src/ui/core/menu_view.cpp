/*
 * Holds what the bar and its boxes share: enabling rules, lookup of hot letters, Alt letters and
 * shortcuts, item colours, stepping the highlight and running a submenu box. Each box points
 * through parent_ at the view that opened it, and the chain ends at the bar, whose menu is the
 * root of the tree.
 */
#include "ui/core/menu_view.h"

#include "ui/core/group.h"
#include "ui/core/menu_box.h"
#include "ui/terminal/keys.h"

namespace vx::ui {

TMenuView::TMenuView(const TRect& bounds, TMenu* menu, TMenuView* parent)
    : TView(bounds), menu_(menu), parent_(parent) {
  // DispatchTo filters events by this mask, so broadcasts such as cmCommandSetChanged reach a menu
  // view only with this bit set.
  event_mask |= evBroadcast;
}

const TPalette* TMenuView::GetPalette() const {
  static const TPalette kPalette{2, 3, 4, 5, 6, 7};
  return &kPalette;
}

bool TMenuView::ItemEnabled(const TMenuItem& item) {
  if (item.disabled || item.IsLine()) return false;
  // Submenus are enabled whatever the command set says; separators and items marked disabled never
  // are.
  return item.IsSubMenu() || CommandEnabled(item.command);
}

const TMenuItem* TMenuView::FindShortcut(const TMenu& menu, std::uint16_t key_code) {
  // Key 0 never matches, so items without a shortcut are skipped.
  if (key_code == 0) return nullptr;
  for (const TMenuItem& item : menu.items) {
    // The search is depth first in item order and the first enabled match wins; a submenu item's
    // own key_code is never compared.
    if (item.IsSubMenu()) {
      if (const TMenuItem* found = FindShortcut(*item.submenu, key_code)) return found;
    } else if (item.key_code == key_code && ItemEnabled(item)) {
      return &item;
    }
  }
  return nullptr;
}

int TMenuView::FindHotLetter(std::uint8_t ch) const {
  if (menu_ == nullptr || ch == 0) return -1;
  for (std::size_t i = 0; i < menu_->items.size(); ++i) {
    const std::uint8_t hot = HotLetter(menu_->items[i].text);
    if (hot != 0 && HotLetterMatches(hot, ch)) return static_cast<int>(i);
  }
  return -1;
}

int TMenuView::FindAltLetter(std::uint16_t key_code) const {
  // A key that is not an Alt combination matches nothing.
  if (menu_ == nullptr || GetAltChar(key_code) == 0) return -1;
  for (std::size_t i = 0; i < menu_->items.size(); ++i) {
    const std::uint8_t hot = HotLetter(menu_->items[i].text);
    if (hot != 0 && GetAltCode(hot) == key_code) return static_cast<int>(i);
  }
  return -1;
}

std::uint16_t TMenuView::GetHelpCtx() const {
  // With nothing highlighted (-1), the view's own context applies.
  if (menu_ != nullptr && current_ >= 0 && current_ < static_cast<int>(menu_->items.size()))
    return menu_->items[static_cast<std::size_t>(current_)].help_ctx;
  return TView::GetHelpCtx();
}

const TMenu& TMenuView::RootMenu() const {
  const TMenuView* v = this;
  while (v->parent_ != nullptr) v = v->parent_;
  return *v->menu_;
}

bool TMenuView::InParentMenus(TPoint global) const {
  for (const TMenuView* p = parent_; p != nullptr; p = p->parent_)
    if (p->MouseInView(global)) return true;
  return false;
}

std::uint16_t TMenuView::ItemColors(const TMenuItem& item, bool selected) const {
  const bool enabled = ItemEnabled(item);
  // For example, a selected enabled item gives normal 4 and hot 6, passed as 0x0604; a disabled
  // item uses its normal colour for the hot letter too.
  const std::uint16_t normal = selected ? (enabled ? 4 : 5) : (enabled ? 1 : 2);
  const std::uint16_t hot = enabled ? (selected ? 6 : 3) : normal;
  return GetColor(static_cast<std::uint16_t>(normal | (hot << 8)));
}

std::uint16_t TMenuView::RunSubMenu(int index, TPoint anchor, MenuExit& exit) {
  TMenu* sub = menu_->items[static_cast<std::size_t>(index)].submenu.get();
  TGroup* host = Owner();
  if (sub == nullptr || host == nullptr) {
    exit = MenuExit::kCancel;
    return 0;
  }
  // The box lives only during this call, with bounds clamped to the host's extent and this view as
  // its parent. ExecView lends it to the host while it runs and takes it back afterwards.
  TMenuBox box(TMenuBox::BoundsFor(*sub, anchor, host->GetExtent()), sub, this);
  const std::uint16_t command = host->ExecView(&box);
  exit = box.Exit();
  // Only a chosen item yields a command.
  return exit == MenuExit::kCommand ? command : 0;
}

void TMenuView::StepCurrent(int delta) {
  const int n = static_cast<int>(menu_->items.size());
  if (n == 0) return;
  // With nothing highlighted, a forward step starts before item 0 and a backward step wraps from 0
  // to the last item.
  int i = current_ < 0 ? (delta > 0 ? -1 : 0) : current_;
  // There are at most n tries, so a menu of separators only leaves current_ unchanged; (i + delta
  // + n) % n wraps for steps of at most n.
  for (int k = 0; k < n; ++k) {
    i = (i + delta + n) % n;
    if (!menu_->items[static_cast<std::size_t>(i)].IsLine()) {
      current_ = i;
      DrawView();
      return;
    }
  }
}

}  // namespace vx::ui

/*
 * Assembles the colour dialog and routes the broadcasts of its views into pal_, a copy of the
 * palette. Focusing a group sends cmNewColorGroup, and the item list shows that group. Focusing an
 * item sends cmNewColorIndex, and ShowEntry loads that entry's attribute into the selectors, the
 * monochrome looks and the sample. Changes made in the selectors come back as broadcasts that
 * SetAttribute writes into pal_[entry_]. GetData and SetData also carry the group and item choice
 * through the shared ColorIndexes() record.
 */
#include "ui/dialogs/color_dialog.h"

#include <algorithm>
#include <memory>

#include "text/cp866.h"
#include "ui/controls/button.h"
#include "ui/controls/label.h"
#include "ui/controls/scroll_bar.h"
#include "ui/core/program.h"
#include "ui/dialogs/color_views.h"
#include "ui/dialogs/dialog_commands.h"

namespace vx::ui {
namespace {

// Converts a UTF-8 literal into the code page 866 text the dialog's views take.
std::string T(std::string_view utf8) { return std::string(Cp866Text(utf8).view()); }

}  // namespace

// group_list_ holds a reference to groups_ and item_list_ a pointer into it. So groups_ is filled
// here, before the lists, and afterwards only the groups' index fields change.
TColorDialog::TColorDialog(const TPalette& initial, std::vector<TColorGroup> groups)
    : TDialog(TRect(0, 0, 69, 18), T("Цвета")), pal_(initial), groups_(std::move(groups)) {
  options |= ofCentered;
  auto* group_bar = Insert(std::make_unique<TScrollBar>(TRect(20, 3, 21, 14)));
  group_list_ = Insert(std::make_unique<TColorGroupList>(TRect(3, 3, 20, 14), group_bar, groups_));
  Insert(std::make_unique<TLabel>(TRect(2, 2, 9, 3), T("~Г~руппа"), group_list_));
  auto* item_bar = Insert(std::make_unique<TScrollBar>(TRect(49, 3, 50, 14)));
  item_list_ = Insert(std::make_unique<TColorItemList>(TRect(23, 3, 49, 14), item_bar));
  Insert(std::make_unique<TLabel>(TRect(22, 2, 32, 3), T("~Э~лемент"), item_list_));
  // Four columns of three cells make the 12-cell width; 16 foreground colours need four rows, 8
  // background colours two.
  fore_ = Insert(std::make_unique<TColorSelector>(TRect(53, 3, 65, 7), TColorSelector::Kind::kForeground));
  fore_label_ = Insert(std::make_unique<TLabel>(TRect(53, 2, 65, 3), T("~О~сновной"), fore_));
  back_ = Insert(std::make_unique<TColorSelector>(TRect(53, 9, 65, 11), TColorSelector::Kind::kBackground));
  back_label_ = Insert(std::make_unique<TLabel>(TRect(53, 8, 65, 9), T("~Ф~оновый"), back_));
  display_ = Insert(std::make_unique<TColorDisplay>(TRect(52, 12, 66, 14), T(" Текст ")));
  // The monochrome looks take the colour selectors' place, right of the item
  // list's scroll bar, where nothing of the item list is covered.
  mono_ = Insert(std::make_unique<TMonoSelector>(TRect(51, 3, 68, 8)));
  mono_label_ = Insert(std::make_unique<TLabel>(TRect(50, 2, 56, 3), T("~Ц~вет"), mono_));
  // Hidden until SetMonochrome decides which set of views is shown.
  mono_->Hide();
  mono_label_->Hide();
  Insert(std::make_unique<TButton>(TRect(38, 15, 52, 17), T("~У~становить"), cmOK, bfDefault));
  Insert(std::make_unique<TButton>(TRect(52, 15, 66, 17), T("Отмена"), cmCancel, bfNormal));
  group_list_->Select();
  // Without an Application the dialog starts in colour.
  SetMonochrome(Application != nullptr && Application->ShowMarkers());
  // Focusing group 0 sends cmNewColorGroup, so the item list takes the group. Its FocusItem then
  // sends cmNewColorIndex, so the views show the first item's entry.
  SetIndexes(TColorIndexes{});
}

void TColorDialog::SetMonochrome(bool mono) {
  monochrome_ = mono;
  for (TView* v : {static_cast<TView*>(fore_), static_cast<TView*>(fore_label_), static_cast<TView*>(back_),
                   static_cast<TView*>(back_label_)}) {
    if (mono)
      v->Hide();
    else
      v->Show();
  }
  if (mono) {
    mono_->Show();
    mono_label_->Show();
  } else {
    mono_->Hide();
    mono_label_->Hide();
  }
  // Reloads the current entry, so the views just shown do not keep stale values.
  ShowEntry(entry_);
}

void TColorDialog::ShowEntry(std::uint8_t entry) {
  entry_ = entry;
  // entry_ is recorded even when out of range. Entries are 1-based, so 0 (no item yet) leaves the
  // views as they are.
  if (entry_ < 1 || entry_ > pal_.Size()) return;
  const std::uint8_t attr = pal_[entry_];
  // The low nibble is the foreground and bits 4..6 the background: 0x1E gives foreground 14 and
  // background 1.
  fore_->SetColor(attr & 0x0F);
  back_->SetColor((attr >> 4) & 0x07);
  mono_->SetAttribute(attr);
  display_->SetAttribute(attr);
}

// Only pal_ and the sample change; the selector that sent the change already shows it.
void TColorDialog::SetAttribute(std::uint8_t attr) {
  if (entry_ < 1 || entry_ > pal_.Size()) return;
  pal_[entry_] = attr;
  display_->SetAttribute(attr);
}

void TColorDialog::HandleEvent(TEvent& event) {
  TDialog::HandleEvent(event);
  if (event.what != evBroadcast) return;
  const auto value = static_cast<std::uint8_t>(event.message.info_int);
  // Read before the switch; it is 0 while no entry is chosen.
  const std::uint8_t attr = entry_ >= 1 && entry_ <= pal_.Size() ? pal_[entry_] : 0;
  switch (event.message.command) {
    case cmNewColorGroup:
      // A group number beyond the groups is ignored.
      if (value < groups_.size()) item_list_->SetGroup(&groups_[value]);
      break;
    case cmNewColorIndex:
      ShowEntry(value);
      break;
    case cmColorForegroundChanged:
      // Keeps the high nibble: 0x1E with foreground 0x0A becomes 0x1A.
      SetAttribute(static_cast<std::uint8_t>((attr & 0xF0) | (value & 0x0F)));
      break;
    case cmColorBackgroundChanged:
      // Keeps the low nibble but drops bit 7: 0x9E with background 3 becomes 0x3E.
      SetAttribute(static_cast<std::uint8_t>((attr & 0x0F) | ((value & 0x07) << 4)));
      break;
    case cmColorSet:
      SetAttribute(value);
      break;
    default:
      // Other broadcasts are returned without being cleared.
      return;
  }
  ClearEvent(event);
}

TColorIndexes TColorDialog::GetIndexes() const {
  TColorIndexes indexes;
  // A cursor of -1 is recorded as group 0.
  indexes.group_index = static_cast<std::uint8_t>(std::max(0, group_list_->Focused()));
  for (const TColorGroup& g : groups_) indexes.color_index.push_back(g.index);
  return indexes;
}

// A record made for other groups is taken as far as it goes; what lies
// outside the groups or their items is brought within them.
void TColorDialog::SetIndexes(const TColorIndexes& indexes) {
  for (std::size_t i = 0; i < groups_.size(); ++i) {
    const std::size_t count = groups_[i].items.size();
    const std::uint8_t item = i < indexes.color_index.size() ? indexes.color_index[i] : 0;
    // A group of 6 items given 9 takes item 5. A missing index becomes 0, and so does any index of
    // an empty group.
    groups_[i].index = static_cast<std::uint8_t>(count == 0 ? 0 : std::min<std::size_t>(item, count - 1));
  }
  if (groups_.empty()) return;
  // For example, group 7 with four groups becomes 3. Focusing it starts the same broadcast chain
  // as in the constructor.
  const int group = std::min<int>(indexes.group_index, static_cast<int>(groups_.size()) - 1);
  group_list_->FocusItem(group);
}

void TColorDialog::GetData(void* record) const {
  *static_cast<TPalette*>(record) = pal_;
  // Besides filling the record, this records the choice in the program-wide ColorIndexes().
  ColorIndexes() = GetIndexes();
}

void TColorDialog::SetData(const void* record) {
  pal_ = *static_cast<const TPalette*>(record);
  // Decides the monochrome state afresh, then takes the recorded choice, or the first items when
  // none is recorded.
  SetMonochrome(Application != nullptr && Application->ShowMarkers());
  SetIndexes(ColorIndexes().value_or(TColorIndexes{}));
}

}  // namespace vx::ui

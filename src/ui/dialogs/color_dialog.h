#pragma once
// TColorDialog: edits the colours of the application palette. The group list
// chooses a group, the item list one of its items (a palette entry); the
// foreground and background selectors — or, on a monochrome screen, the four
// monochrome looks — set that entry, and the sample shows it. The dialog
// edits a copy: the palette changes only when the dialog is confirmed.
//
// Data record: a TPalette. Coming in, the dialog also takes the recorded
// choice of group and items (ColorIndexes); going out (confirmed), it
// records its choice there.

#include <cstdint>
#include <vector>

#include "ui/controls/dialog.h"
#include "ui/core/palette.h"
#include "ui/dialogs/color_indexes.h"
#include "ui/dialogs/color_items.h"

namespace vx::ui {

class TColorSelector;
class TMonoSelector;
class TColorDisplay;
class TColorGroupList;
class TColorItemList;
class TLabel;

class TColorDialog : public TDialog {
 public:
  TColorDialog(const TPalette& initial, std::vector<TColorGroup> groups);

  void HandleEvent(TEvent& event) override;
  std::size_t DataSize() const override { return sizeof(TPalette); }
  void GetData(void* record) const override;
  void SetData(const void* record) override;

  const TPalette& Palette() const { return pal_; }
  // The group and per-group items chosen now, and choosing them.
  TColorIndexes GetIndexes() const;
  void SetIndexes(const TColorIndexes& indexes);
  // The palette entry being edited (0 before any item is chosen).
  std::uint8_t Entry() const { return entry_; }
  bool Monochrome() const { return monochrome_; }

  // The foreground colour selector.
  TColorSelector* ForeSelector() const { return fore_; }

 private:
  void ShowEntry(std::uint8_t entry);
  void SetAttribute(std::uint8_t attr);
  // Shows the colour selectors, or the monochrome looks instead.
  void SetMonochrome(bool mono);

  TPalette pal_;
  std::vector<TColorGroup> groups_;
  std::uint8_t entry_ = 0;
  bool monochrome_ = false;
  TColorGroupList* group_list_ = nullptr;
  TColorItemList* item_list_ = nullptr;
  TColorSelector* fore_ = nullptr;
  TColorSelector* back_ = nullptr;
  TLabel* fore_label_ = nullptr;
  TLabel* back_label_ = nullptr;
  TColorDisplay* display_ = nullptr;
  TMonoSelector* mono_ = nullptr;
  TLabel* mono_label_ = nullptr;
};

}  // namespace vx::ui

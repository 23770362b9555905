#pragma once
// TListViewer: a list of text items in one or more columns with an optional
// vertical and horizontal scroll bar. Arrows, PgUp/PgDn, Home/End and
// Ctrl+PgUp/PgDn move the focused item, the mouse focuses the item under it
// (dragging beyond the edges scrolls), the wheel scrolls, and Space or a
// double-click selects the focused item (cmListItemSelected to the owner).
// Derived classes supply the texts through GetText.

#include <string>

#include "ui/controls/scroll_bar.h"
#include "ui/core/view.h"

namespace vx::ui {

class TListViewer : public TView {
 public:
  // The scroll bars (either may be nullptr) belong to the owner; the list
  // keeps them in step with its range and focused item.
  TListViewer(const TRect& bounds, int num_cols, TScrollBar* h_scroll_bar, TScrollBar* v_scroll_bar);

  void Draw() override;
  const TPalette* GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t flag, bool enable) override;

  // The text of item `item` (0-based), UTF-8; drawing cuts it to the column.
  virtual std::string GetText(int item) const;
  // Items other than the focused one drawn in the "selected" colour.
  virtual bool IsSelected(int item) const { return item == focused_; }
  // Chooses item `item`: tells the owner with cmListItemSelected.
  virtual void SelectItem(int item);
  // Makes `item` the focused item and scrolls it into view.
  virtual void FocusItem(int item);
  // FocusItem with `item` kept within the range.
  void FocusItemNum(int item);
  void SetRange(int range);

  int Range() const { return range_; }
  int Focused() const { return focused_; }
  int TopItem() const { return top_item_; }
  int NumCols() const { return num_cols_; }

 protected:
  TScrollBar* h_scroll_bar_;
  TScrollBar* v_scroll_bar_;

 private:
  int ColumnWidth() const { return size.x / num_cols_ + 1; }
  int ItemAt(TPoint local) const;
  bool HandleKey(const TEvent& event);
  void TrackMouse(TEvent& event);
  void DrawRow(int row, bool active);

  int num_cols_;
  int top_item_ = 0;
  int focused_ = 0;
  int range_ = 0;
};

}  // namespace vx::ui

#pragma once
// TCluster: a block of items in columns, each a marker and a label with a hot
// letter; the base of TCheckBoxes and TRadioButtons. Items run down the first
// column, then the next, one row each. Arrows move among the items, Space or
// a click marks the item under the cursor, and an item's hot letter (with
// Alt, or plain when the cluster has the focus or the focused view leaves the
// key) focuses the cluster and marks that item.
//
// Data record: one 16-bit word, the value.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/core/view.h"

namespace vx::ui {

class TCluster : public TView {
 public:
  // Item texts are code page 866 with the hot letter between tildes.
  TCluster(const TRect& bounds, std::vector<std::string> items);

  const TPalette* GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t flag, bool enable) override;

  std::size_t DataSize() const override { return sizeof(std::uint16_t); }
  void GetData(void* record) const override;
  void SetData(const void* record) override;

  std::uint16_t Value() const { return value_; }
  void SetValue(std::uint16_t value);
  int Sel() const { return sel_; }
  int ItemCount() const { return static_cast<int>(items_.size()); }
  const std::string& Item(int index) const { return items_[static_cast<std::size_t>(index)]; }

  // Whether item `index` shows as marked.
  virtual bool Mark(int index) const = 0;
  // What marking item `index` (Space, click, hot letter) does to the value.
  virtual void Press(int index) = 0;
  // Called when the cursor moves to `index` by the arrow keys.
  virtual void MovedTo(int index) { (void)index; }

 protected:
  // Draws every item as `icon` (e.g. " [ ] ") with the marker character from
  // `markers` (index 0: unmarked, 1: marked) at icon position 2.
  void DrawBox(std::string_view icon, std::string_view markers);
  // Moves the cursor to item `index` (ignored outside the items).
  void SetSel(int index);

 private:
  int Column(int index) const;  // screen column where item `index` starts
  int FindItemAt(TPoint local) const;
  int FindHotItem(const TEvent& event) const;
  bool HandleKey(TEvent& event);
  void TrackMouse(TEvent& event);

  std::vector<std::string> items_;
  std::uint16_t value_ = 0;
  int sel_ = 0;
};

// Check boxes " [X] ": the value is a bit mask, bit i for item i.
class TCheckBoxes : public TCluster {
 public:
  using TCluster::TCluster;
  void Draw() override;
  bool Mark(int index) const override;
  void Press(int index) override;
};

// Radio buttons " (•) ": the value is the index of the one chosen item; the
// arrow keys choose as they move.
class TRadioButtons : public TCluster {
 public:
  using TCluster::TCluster;
  void Draw() override;
  bool Mark(int index) const override;
  void Press(int index) override;
  void MovedTo(int index) override;
  void SetData(const void* record) override;
};

}  // namespace vx::ui

#pragma once
// The views inside the colour dialog. Each tells the dialog what the user
// chose through a broadcast (see dialog_commands.h); the dialog edits its
// copy of the palette and sets the other views.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/controls/cluster.h"
#include "ui/controls/list_viewer.h"
#include "ui/dialogs/color_items.h"

namespace vx::ui {

// Blocks of colour, four to a row, three cells each; the chosen one carries
// a marker. Arrows move the choice (wrapping round), a click or drag picks.
class TColorSelector : public TView {
 public:
  enum class Kind : std::uint8_t { kForeground, kBackground };  // 16 or 8 colours

  TColorSelector(const TRect& bounds, Kind kind);

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t flag, bool enable) override;

  // Shows `color` as chosen without telling the dialog.
  void SetColor(std::uint8_t color);
  std::uint8_t Color() const { return color_; }
  int Count() const { return kind_ == Kind::kForeground ? 16 : 8; }

 private:
  void Choose(int color);  // sets and announces
  int ColorAt(TPoint local) const;
  bool HandleKey(const TEvent& event);

  Kind kind_;
  std::uint8_t color_ = 0;
};

// The four looks of a monochrome screen as radio buttons: normal, bright,
// underlined, reverse.
class TMonoSelector : public TRadioButtons {
 public:
  explicit TMonoSelector(const TRect& bounds);

  void Press(int index) override;
  void MovedTo(int index) override;
  // Marks the look of `attr`; none when it is not one of the four.
  void SetAttribute(std::uint8_t attr);
  // The attribute of look `index` (0..3).
  static std::uint8_t AttributeOf(int index);

 private:
  void Announce();
};

// The sample: the text repeated over the whole view in the chosen attribute.
class TColorDisplay : public TView {
 public:
  TColorDisplay(const TRect& bounds, std::string text);

  void Draw() override;
  void SetAttribute(std::uint8_t attr);
  std::uint8_t Attribute() const { return attr_; }

 private:
  std::string text_;
  std::uint8_t attr_ = 0x07;
};

// The groups; moving the cursor broadcasts cmNewColorGroup.
class TColorGroupList : public TListViewer {
 public:
  TColorGroupList(const TRect& bounds, TScrollBar* scroll_bar, const std::vector<TColorGroup>& groups);
  std::string GetText(int item) const override;
  void FocusItem(int item) override;

 private:
  const std::vector<TColorGroup>& groups_;
};

// The items of one group; moving the cursor records it in the group and
// broadcasts cmNewColorIndex with the item's palette entry.
class TColorItemList : public TListViewer {
 public:
  TColorItemList(const TRect& bounds, TScrollBar* scroll_bar);
  // Shows `group`'s items with the cursor on its last chosen one.
  void SetGroup(TColorGroup* group);
  const TColorGroup* Group() const { return group_; }
  std::string GetText(int item) const override;
  void FocusItem(int item) override;

 private:
  TColorGroup* group_ = nullptr;
};

// Sends a broadcast with a number to `receiver`.
void BroadcastNumber(TView* receiver, std::uint16_t command, long number);

}  // namespace vx::ui

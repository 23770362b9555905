#pragma once
// TStatusLine: the bottom row. It shows the keys of the status definition
// whose help-context range holds the focused view's context; their keys
// issue the commands from anywhere (also in modal dialogs), as does a click.
// Items with an empty text are keys that are not shown. Items whose command
// is disabled are greyed and do nothing.

#include <string>
#include <vector>

#include "ui/core/view.h"

namespace vx::ui {

struct TStatusItem {
  TStatusItem(std::string item_text, std::uint16_t item_key_code, std::uint16_t item_command)
      : text(std::move(item_text)), key_code(item_key_code), command(item_command) {}
  std::string text;  // code page 866, "~F1~ Помощь"; empty: a hidden key
  std::uint16_t key_code;
  std::uint16_t command;
};

struct TStatusDef {
  TStatusDef(std::uint16_t min_ctx, std::uint16_t max_ctx, std::vector<TStatusItem> def_items)
      : min(min_ctx), max(max_ctx), items(std::move(def_items)) {}
  std::uint16_t min, max;  // help contexts min..max (inclusive) use these items
  std::vector<TStatusItem> items;
};

class TStatusLine : public TView {
 public:
  TStatusLine(const TRect& bounds, std::vector<TStatusDef> defs);

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  const TPalette* GetPalette() const override;
  // A text shown after the keys for a help context; none by default.
  virtual std::string Hint(std::uint16_t context) const;
  // Follows the help context of the focused view (called from Idle).
  void Update();

  // The items shown now, and the cells of item `index` (-1 when hidden).
  const std::vector<TStatusItem>& Items() const;
  TRect ItemRect(std::size_t index) const;

 private:
  void FindItems();
  int ItemAt(TPoint local) const;
  void TrackClick(TEvent& event);

  std::vector<TStatusDef> defs_;
  const std::vector<TStatusItem>* items_ = nullptr;
  std::uint16_t shown_ctx_ = hcNoContext;
  int pressed_ = -1;
};

}  // namespace vx::ui

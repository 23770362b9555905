#pragma once
// The mouse settings dialog "Настройки мыши": a bar for the double-click
// interval, a field to try double-clicks on, and the check box that exchanges
// the buttons. The bar sets DoubleDelay at once, so the field answers at the
// chosen speed while the dialog is open; cancelling restores the interval the
// dialog found. The check box is the dialog's data: ExecuteDialog loads it
// and stores it only on confirmation (RunMouseSettings in utilities.h).

#include <cstdint>
#include <string_view>

#include "ui/controls/dialog.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/static_text.h"

namespace vx {

// A one-row text that switches between the dialog's label colour and its
// selected-label colour on every double-click; single clicks do nothing.
class TDoubleClickTest : public ui::TStaticText {
 public:
  TDoubleClickTest(const ui::TRect& bounds, std::string_view text);

  void Draw() override;
  const ui::TPalette* GetPalette() const override;
  void HandleEvent(ui::TEvent& event) override;

  bool Toggled = false;
};

class TMouseSettingsDialog : public ui::TDialog {
 public:
  // The whole dialog, 34 x 12, centred, focus on the bar, which shows
  // DoubleDelay within 1..20.
  TMouseSettingsDialog();

  // cmCancel restores DoubleDelay before the dialog ends; a change of the
  // bar's value becomes DoubleDelay at once.
  void HandleEvent(ui::TEvent& event) override;

  ui::TScrollBar* DelayBar = nullptr;
  std::uint16_t SavedDelay = 0;
};

}  // namespace vx

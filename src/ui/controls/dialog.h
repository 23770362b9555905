#pragma once
// TDialog: a window for controls. It uses a dialog palette (grey unless set
// otherwise), cannot be resized or zoomed, turns Esc into cmCancel and Enter
// into the cmDefault broadcast that the default button answers, and, while
// it runs modally, ends on cmOK, cmCancel, cmYes and cmNo.
//
// Data record: the records of its controls (input lines, clusters, ...) one
// after another in insertion order, packed without gaps.

#include <string>

#include "ui/core/window.h"

namespace vx::ui {

class TDialog : public TWindow {
 public:
  // `title` is code page 866; the dialog has no number.
  // The title as TWindow takes it: code page 866, or UTF-8 with kUtf8.
  TDialog(const TRect& bounds, std::string_view title, TextForm form = TextForm::kCp866);

  // Which dialog palette: dpGrayDialog (default), dpBlueDialog or dpCyanDialog.
  // Stored in TWindow::palette.
  const TPalette* GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  // cmCancel is always allowed; other commands ask every control.
  bool Valid(std::uint16_t command) override;
};

}  // namespace vx::ui

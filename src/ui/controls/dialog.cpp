/*
 * Sets up a dialog window and maps Esc, Enter and the four closing commands onto the modal run.
 */
#include "ui/controls/dialog.h"

#include "ui/core/commands.h"
#include "ui/terminal/keys.h"

namespace vx::ui {

TDialog::TDialog(const TRect& bounds, std::string_view dialog_title, TextForm form)
    : TWindow(bounds, dialog_title, wnNoNumber, form) {
  grow_mode = 0;
  flags = wfMove | wfClose;
  palette = dpGrayDialog;
  // Dialogs are left out of tiling.
  options &= static_cast<std::uint16_t>(~ofTileable);
}

const TPalette* TDialog::GetPalette() const { return &DialogPaletteOf(palette); }

void TDialog::HandleEvent(TEvent& event) {
  TWindow::HandleEvent(event);
  switch (event.what) {
    case evKeyDown:
      if (event.key_down.key_code == kbEsc) {
        // Esc is queued as a cmCancel command event, so it comes back through the command branch
        // below and ends a modal run.
        PutEvent(TEvent::Command(cmCancel));
        ClearEvent(event);
      } else if (event.key_down.key_code == kbEnter) {
        // Enter goes to the dialog's own views as a cmDefault broadcast.
        Message(this, evBroadcast, cmDefault, nullptr);
        ClearEvent(event);
      }
      break;
    case evCommand:
      switch (event.message.command) {
        case cmOK:
        case cmCancel:
        case cmYes:
        case cmNo:
          // Outside a modal run the four commands pass on untouched.
          if (GetState(sfModal)) {
            EndModal(event.message.command);
            ClearEvent(event);
          }
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

bool TDialog::Valid(std::uint16_t command) { return command == cmCancel || TWindow::Valid(command); }

}  // namespace vx::ui

/*
 * Builds a modal dialog on the fly and returns the command it ended with. The low two bits of the
 * options choose the title. The message fills the body as static text. Each button flag adds one
 * button to a centred bottom row, in the order Yes, No, OK, Cancel. Without a program to host the
 * box, nothing is shown and cmCancel is returned.
 */
#include "ui/controls/message_box.h"

#include <memory>
#include <vector>

#include "text/cp866.h"
#include "ui/controls/button.h"
#include "ui/controls/dialog.h"
#include "ui/controls/static_text.h"
#include "ui/core/commands.h"
#include "ui/core/desktop.h"
#include "ui/core/program.h"

namespace vx::ui {
namespace {

constexpr int kButtonWidth = 10;
constexpr int kButtonGap = 2;

std::string TitleOf(std::uint16_t options) {
  static const ShortString kTitles[] = {Cp866Text("Предупреждение"), Cp866Text("Ошибка"), Cp866Text("Информация"),
                                        Cp866Text("Подтверждение")};
  // Only the two low bits choose the title, so every value picks one of these four.
  return std::string(kTitles[options & 0x03].view());
}

struct ButtonKind {
  std::uint16_t flag;
  ShortString title;
  std::uint16_t command;
};

const std::vector<ButtonKind>& ButtonKinds() {
  // The buttons appear left to right in this order.
  static const std::vector<ButtonKind> kKinds = {
      {mfYesButton, Cp866Text("~Д~а"), cmYes},
      {mfNoButton, Cp866Text("~Н~ет"), cmNo},
      {mfOKButton, Cp866Text("O~K~"), cmOK},
      {mfCancelButton, Cp866Text("Отмена"), cmCancel},
  };
  return kKinds;
}

// The group that runs the box: the desktop, or the program itself.
TGroup* HostOf(std::uint16_t options) {
  if (Application == nullptr) return nullptr;
  // mfInsertInApp runs the box in the program itself; otherwise it runs in the program's modal
  // host.
  return (options & mfInsertInApp) != 0 ? Application : Application->ModalHost();
}

}  // namespace

std::uint16_t MessageBoxRect(const TRect& bounds, std::string_view message, std::uint16_t options) {
  TGroup* host = HostOf(options);
  if (host == nullptr) return cmCancel;
  auto dialog = std::make_unique<TDialog>(bounds, TitleOf(options));
  const TPoint size = dialog->size;
  const TextForm form = (options & mfUtf8Text) != 0 ? TextForm::kUtf8 : TextForm::kCp866;
  // The text starts three cells in and two rows down, and leaves the last three rows for the
  // buttons.
  dialog->Insert(std::make_unique<TStaticText>(TRect(3, 2, size.x - 2, size.y - 3), message, form));
  std::vector<const ButtonKind*> chosen;
  for (const ButtonKind& kind : ButtonKinds())
    if ((options & kind.flag) != 0) chosen.push_back(&kind);
  const int count = static_cast<int>(chosen.size());
  // With three buttons the row is 3 × 12 − 2 = 34 cells, so in a 40-cell dialog it starts at x =
  // 3.
  const int row_width = count * (kButtonWidth + kButtonGap) - kButtonGap;
  int x = (size.x - row_width) / 2;
  for (const ButtonKind* kind : chosen) {
    dialog->Insert(std::make_unique<TButton>(TRect(x, size.y - 3, x + kButtonWidth, size.y - 1), kind->title.view(),
                                             kind->command, bfNormal));
    x += kButtonWidth + kButtonGap;
  }
  // The first button inserted is the current view: Enter and Space press it.
  return host->ExecView(dialog.get());
}

std::uint16_t MessageBox(std::string_view message, std::uint16_t options) {
  const TGroup* host = HostOf(options);
  if (host == nullptr) return cmCancel;
  TRect r(0, 0, kMessageBoxWidth, kMessageBoxHeight);
  // The box is centred in its host, with odd leftovers rounded down.
  r.Move((host->size.x - kMessageBoxWidth) / 2, (host->size.y - kMessageBoxHeight) / 2);
  return MessageBoxRect(r, message, options);
}

}  // namespace vx::ui

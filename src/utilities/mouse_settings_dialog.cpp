/*
 * Holds a double-click test field and the mouse settings dialog. The dialog's bar writes
 * DoubleDelay on each of its change broadcasts, so TDoubleClickTest answers at the new interval
 * while the dialog is still open. SavedDelay, taken in the constructor, is written back when
 * cmCancel arrives. MouseReverse travels as ExecuteDialog's data in RunMouseSettings and is stored
 * only when the dialog does not end with cancel.
 */
#include "utilities/mouse_settings_dialog.h"

#include <memory>
#include <string>
#include <vector>

#include "text/cp866.h"
#include "ui/controls/button.h"
#include "ui/controls/cluster.h"
#include "ui/controls/label.h"
#include "ui/core/mouse_input.h"
#include "ui/core/program.h"
#include "utilities/help_contexts.h"
#include "utilities/utilities.h"

namespace vx {
namespace {

// The bar's maximum is the slowest setting, so the fast end lies on the left, under "Быстро".
constexpr int kSlowest = 20;  // the bar's range of DoubleDelay, in timer ticks
constexpr int kFastest = 1;

std::string T(std::string_view utf8) { return Cp866Text(utf8).str(); }

}  // namespace

TDoubleClickTest::TDoubleClickTest(const ui::TRect& bounds, std::string_view text) : TStaticText(bounds, text) {}

const ui::TPalette* TDoubleClickTest::GetPalette() const {
  // The dialog's normal and selected label colours.
  static const ui::TPalette kPalette{7, 8};
  return &kPalette;
}

void TDoubleClickTest::Draw() {
  // Palette entry 1 is the normal label colour and entry 2 the selected one.
  const auto color = static_cast<std::uint8_t>(GetColor(Toggled ? 2 : 1));
  ui::TDrawBuffer b;
  // Filling the whole width first leaves no old characters past a shorter text.
  b.MoveChar(0, ' ', color, size.x);
  b.MoveUtf8(0, text_, color);
  WriteLine(0, 0, size.x, 1, b);
}

void TDoubleClickTest::HandleEvent(ui::TEvent& event) {
  TStaticText::HandleEvent(event);
  if (event.what != ui::evMouseDown) return;
  if (event.mouse.double_click) {
    Toggled = !Toggled;
    DrawView();
  }
  // Every mouse-down is consumed, single clicks included, so nothing after this view handles it.
  ClearEvent(event);
}

TMouseSettingsDialog::TMouseSettingsDialog() : TDialog(ui::TRect(0, 0, 34, 12), T("Настройки мыши")) {
  options |= ui::ofCentered;
  help_ctx = hcMouseSettings;
  auto bar = std::make_unique<ui::TScrollBar>(ui::TRect(3, 4, 31, 5));
  // Makes the bar able to take the focus set at the end of the constructor.
  bar->options |= ui::ofSelectable;
  bar->SetParams(ui::DoubleDelay, kFastest, kSlowest, kSlowest, 1);  // kept within 1..20
  DelayBar = Insert(std::move(bar));
  Insert(std::make_unique<ui::TLabel>(ui::TRect(2, 2, 23, 3), T("~Д~войное нажатие мыши"), DelayBar));
  Insert(std::make_unique<TDoubleClickTest>(ui::TRect(3, 3, 31, 4), T("Быстро    Средне    Медленно")));
  Insert(std::make_unique<ui::TCheckBoxes>(ui::TRect(3, 6, 31, 7), std::vector<std::string>{T("~И~нверсия кнопок")}));
  Insert(std::make_unique<ui::TButton>(ui::TRect(3, 9, 17, 11), T("~У~становить"), ui::cmOK, ui::bfDefault));
  Insert(std::make_unique<ui::TButton>(ui::TRect(17, 9, 31, 11), T("Отмена"), ui::cmCancel, ui::bfNormal));
  SetCurrent(DelayBar, ui::SelectMode::kNormal);
  // The interval to restore on cancel.
  SavedDelay = ui::DoubleDelay;
}

void TMouseSettingsDialog::HandleEvent(ui::TEvent& event) {
  // This runs before the dialog's own handling, because that handling of cmCancel ends the modal
  // run.
  if (event.what == ui::evCommand && event.message.command == ui::cmCancel) ui::DoubleDelay = SavedDelay;
  TDialog::HandleEvent(event);
  if (event.what == ui::evBroadcast && event.message.command == ui::cmScrollBarChanged &&
      event.message.info_ptr == DelayBar) {
    ui::DoubleDelay = static_cast<std::uint16_t>(DelayBar->Value());
    ClearEvent(event);
  }
}

void RunMouseSettings() {
  if (ui::Application == nullptr) return;
  // The dialog's data is the check box's 16-bit word; MouseReverse is one
  // flag, so the word goes through a variable of its own and only its low
  // byte decides.
  std::uint16_t data = ui::MouseReverse ? 1 : 0;
  if (ui::Application->ExecuteDialog(std::make_unique<TMouseSettingsDialog>(), &data) != ui::cmCancel) {
    ui::MouseReverse = (data & 0xFF) != 0;
  }
}

}  // namespace vx

/*
 * Builds the start-up greeting dialog and computes centred rectangles for fixed-size boxes, both
 * from constants and with no shared state.
 */
#include "app/greeting.h"

#include "text/cp866.h"
#include "ui/controls/button.h"
#include "ui/controls/static_text.h"

namespace vx {

std::unique_ptr<ui::TDialog> MakeGreetingDialog() {
  auto dialog = std::make_unique<ui::TDialog>(ui::TRect(0, 0, 36, 12), std::string());
  dialog->options |= ui::ofCentered;
  // Each line starts with the centring character 3; lines end with CR LF.
  static constexpr ShortString kText = Cp866Text(
      "\x03"
      "Добро пожаловать\r\n\x03"
      "в varnelix\r\n\x03"
      "(блокнот с набором утилит)");
  dialog->Insert(std::make_unique<ui::TStaticText>(ui::TRect(4, 2, 32, 7), kText.view()));
  // The only button answers cmCancel, so every way of closing the dialog yields the same command.
  dialog->Insert(std::make_unique<ui::TButton>(ui::TRect(12, 9, 22, 11), "~O~K", ui::cmCancel, ui::bfNormal));
  return dialog;
}

ui::TRect CenterOnDesktop(std::uint8_t width, std::uint8_t height) {
  // Width 36 and height 12 give origin (40 - 18, 11 - 6) = (22, 5) and the rectangle (22, 5) to
  // (58, 17).
  const auto x = static_cast<std::uint8_t>(40 - width / 2);
  const auto y = static_cast<std::uint8_t>(11 - height / 2);
  return ui::TRect(x, y, x + width, y + height);
}

}  // namespace vx

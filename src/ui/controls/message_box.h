#pragma once
// Message boxes: a dialog with a text, a title by kind and a row of buttons,
// run modally; the result is the command of the button pressed, or cmCancel
// for Esc and the close icon.

#include <cstdint>
#include <string_view>

#include "ui/core/geometry.h"

namespace vx::ui {

enum MessageBoxFlag : std::uint16_t {
  // The kind, in the low two bits, chooses the title.
  mfWarning = 0x0000,       // "Предупреждение"
  mfError = 0x0001,         // "Ошибка"
  mfInformation = 0x0002,   // "Информация"
  mfConfirmation = 0x0003,  // "Подтверждение"
  // The message is UTF-8 (it carries the user's data, a file name) instead
  // of the framework's code page 866.
  mfUtf8Text = 0x0040,
  // Centre on (and run in) the whole program instead of the desktop.
  mfInsertInApp = 0x0080,
  // Buttons, left to right in this order.
  mfYesButton = 0x0100,     // "~Д~а" -> cmYes
  mfNoButton = 0x0200,      // "~Н~ет" -> cmNo
  mfOKButton = 0x0400,      // "O~K~" -> cmOK
  mfCancelButton = 0x0800,  // "Отмена" -> cmCancel
  mfYesNoCancel = mfYesButton | mfNoButton | mfCancelButton,
  mfOKCancel = mfOKButton | mfCancelButton,
};

// The size of the box MessageBox makes.
inline constexpr int kMessageBoxWidth = 49;
inline constexpr int kMessageBoxHeight = 9;

// Shows `message` (code page 866, or UTF-8 with mfUtf8Text; already
// formatted) in a 49 x 9 box centred
// on the desktop, or on the program with mfInsertInApp. Needs a running
// program; returns cmCancel without one.
std::uint16_t MessageBox(std::string_view message, std::uint16_t options);

// The same in the box `bounds`, in the coordinates of the desktop (of the
// program with mfInsertInApp). The text fills (3, 2) to (width - 2,
// height - 3); the buttons, 10 x 2 and 2 columns apart, are centred in a row
// whose top is height - 3.
std::uint16_t MessageBoxRect(const TRect& bounds, std::string_view message, std::uint16_t options);

}  // namespace vx::ui

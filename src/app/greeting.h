#pragma once
// The greeting dialog shown once at start, and the routine that places the
// environment's fixed-size boxes.

#include <cstdint>
#include <memory>

#include "ui/controls/dialog.h"

namespace vx {

// A 36 x 12 dialog without a title, centred on the desktop, with the three
// centred lines "Добро пожаловать" / "в varnelix" / "(блокнот с набором
// утилит)" and the only selectable view, the button "~O~K" that answers
// cmCancel (so Enter, Space, Alt+O and Esc all close it).
std::unique_ptr<ui::TDialog> MakeGreetingDialog();

// A box of width x height centred on an 80 x 23 desktop whatever the real
// screen size: origin (40 - width div 2, 11 - height div 2), computed in
// 8 bits as the arguments are. Meant for widths up to 80 and heights up to 22.
ui::TRect CenterOnDesktop(std::uint8_t width, std::uint8_t height);

}  // namespace vx

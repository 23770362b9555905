#pragma once
// The terminal description read for the ScreenWriter (ncurses' terminfo).

#include <optional>

#include "ui/terminal/screen_writer.h"

namespace vx::ui {

// The controls of the current curses terminal when it speaks the ANSI
// sequences the ScreenWriter sends (cursor addressing, colours and video
// attributes as SGR); nothing otherwise, and curses draws instead.
std::optional<TerminalControls> ControlsFromTerminfo(ColorMode mode);

}  // namespace vx::ui

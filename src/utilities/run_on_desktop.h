#pragma once
// Runs a dialog modally on the desktop of the running program (on the program
// itself when it has no desktop). Internal to the utilities.

#include <cstdint>

#include "ui/core/view.h"

namespace vx {

// The command that ended the dialog; cmCancel when no program runs.
std::uint16_t ExecOnDesktop(ui::TView& dialog);

}  // namespace vx

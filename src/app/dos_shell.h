#pragma once
// The "Вызов DOS" command: the environment leaves the full screen, runs the
// user's command interpreter on the terminal and comes back when it ends.

#include <string>

#include "ui/core/application.h"

namespace vx {

// The interpreter to run: the program named by COMSPEC when that is set and
// not empty, otherwise the user's SHELL, otherwise /bin/sh.
std::string ShellProgram(const char* comspec, const char* shell);

// Starts `program` with an empty command line on the terminal, with the
// interrupt and quit signals at their defaults in the child, and waits for it.
// False when it could not be started (then nothing waits).
bool RunProgramAndWait(const std::string& program);

// The whole command: suspends the screen, prints the line "Для возврата
// введите exit", runs the interpreter, then takes the screen back and
// redraws everything. A failure to start returns at once; nothing is reported.
void RunDosShell(ui::TApplication& app);

}  // namespace vx

#pragma once
// Gives the terminal back when the program is stopped by a signal or crashes,
// so the user's shell is never left in raw mode without an echo. Used by the
// ncurses backend only.

namespace vx::ui::terminal_guard {

// Installs handlers for SIGINT, SIGTERM, SIGHUP, SIGQUIT (restore, then die of
// the signal as usual) and SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL (restore,
// then re-raise). The handlers found first are kept for Remove; calling it
// again re-arms the handlers (after IgnoreInterrupts).
void Install();
// Puts the previous handlers back.
void Remove();
// While the terminal is lent to a shell: SIGINT and SIGQUIT are ignored by
// this process (as the shell's parent), the crash handlers stay.
void IgnoreInterrupts();

}  // namespace vx::ui::terminal_guard

#pragma once
// What the program does about signals while it holds the terminal. A request
// to end (SIGINT, SIGTERM, SIGHUP, SIGQUIT) is only noted: the handler sets a
// flag and nothing else, and the program's loop sees it at its next turn
// (StopSignal), writes what must not be lost, gives the terminal back and ends
// as the signal would have ended it. A crash (SIGSEGV, SIGABRT, SIGBUS, SIGFPE,
// SIGILL) restores the terminal and dies at once, so the user's shell is never
// left in raw mode without an echo. Used by the ncurses backend only.

namespace vx::ui::terminal_guard {

// Installs the handlers; the ones found first are kept for Remove. Calling it
// again re-arms the handlers (after IgnoreInterrupts) and keeps a noted request.
// `leave_modes`, when not null, is written to `out_fd` after the terminal is
// restored on a crash: the string that switches off the modes curses does not
// know of (bracketed paste); it must live until Remove.
void Install(int out_fd = -1, const char* leave_modes = nullptr);
// Puts the previous handlers back and forgets a noted request.
void Remove();
// While the terminal is lent to a shell: SIGINT and SIGQUIT are ignored by
// this process (as the shell's parent); the other handlers stay.
void IgnoreInterrupts();
// The first request to end that arrived since Install, 0 when none did.
int StopSignal();

}  // namespace vx::ui::terminal_guard

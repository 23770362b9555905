#include "ui/terminal/terminal_guard.h"

#include <curses.h>

#include <array>
#include <csignal>

namespace vx::ui::terminal_guard {
namespace {

constexpr std::array<int, 9> kSignals = {SIGINT,  SIGTERM, SIGHUP, SIGQUIT, SIGSEGV,
                                         SIGABRT, SIGBUS,  SIGFPE, SIGILL};

// Signal handlers can reach no object, so the saved dispositions live here.
std::array<struct sigaction, kSignals.size()> g_previous{};
volatile std::sig_atomic_t g_installed = 0;

extern "C" void RestoreAndReraise(int signal_number) {
  // endwin is not async-signal-safe in general, but the program is about to
  // die either way, and a terminal left raw is the worse outcome.
  if (!isendwin()) endwin();
  // SA_RESETHAND has restored the default action; SA_NODEFER lets it run now.
  std::raise(signal_number);
}

}  // namespace

void Install() {
  struct sigaction action {};
  action.sa_handler = RestoreAndReraise;
  sigemptyset(&action.sa_mask);
  action.sa_flags = static_cast<int>(SA_RESETHAND | SA_NODEFER);
  // A second call (after IgnoreInterrupts) re-arms the handlers but keeps the
  // dispositions saved by the first.
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    sigaction(kSignals[i], &action, g_installed ? nullptr : &g_previous[i]);
  }
  g_installed = 1;
}

void Remove() {
  if (!g_installed) return;
  for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &g_previous[i], nullptr);
  g_installed = 0;
}

void IgnoreInterrupts() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGINT, &ignore, nullptr);
  sigaction(SIGQUIT, &ignore, nullptr);
}

}  // namespace vx::ui::terminal_guard

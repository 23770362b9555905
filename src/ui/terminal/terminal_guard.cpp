#include "ui/terminal/terminal_guard.h"

#include <curses.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>

namespace vx::ui::terminal_guard {
namespace {

constexpr std::array<int, 4> kStopSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr std::array<int, 5> kCrashSignals = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr std::size_t kCount = kStopSignals.size() + kCrashSignals.size();

int SignalAt(std::size_t i) {
  return i < kStopSignals.size() ? kStopSignals[i] : kCrashSignals[i - kStopSignals.size()];
}

// Signal handlers can reach no object, so the saved dispositions and the
// noted request live here.
std::array<struct sigaction, kCount> PreviousActions{};
volatile std::sig_atomic_t HandlersInstalled = 0;
volatile std::sig_atomic_t GStopSignal = 0;
volatile int LeaveFd = -1;
const char* volatile LeaveModes = nullptr;

// Only a store to a sig_atomic_t: the writing of emergency copies and the
// terminal's restoring happen in the program's loop, where any call is safe.
// A second request (a hang-up often brings SIGHUP twice) keeps the first.
extern "C" void NoteStop(int signal_number) {
  if (GStopSignal == 0) GStopSignal = signal_number;
}

extern "C" void RestoreAndReraise(int signal_number) {
  // endwin is not async-signal-safe in general, but the program is about to
  // die either way, and a terminal left raw is the worse outcome.
  if (!isendwin()) {
    endwin();
    if (LeaveFd >= 0 && LeaveModes != nullptr) {
      [[maybe_unused]] const ssize_t written = write(LeaveFd, LeaveModes, std::strlen(LeaveModes));
    }
  }
  // SA_RESETHAND has restored the default action; SA_NODEFER lets it run now.
  std::raise(signal_number);
}

}  // namespace

void Install(int out_fd, const char* leave_modes) {
  LeaveFd = out_fd;
  LeaveModes = leave_modes;
  struct sigaction stop {};
  stop.sa_handler = NoteStop;
  sigemptyset(&stop.sa_mask);
  // No SA_RESTART: a wait for input is interrupted, so the loop sees the
  // request at once.
  stop.sa_flags = 0;
  struct sigaction crash {};
  crash.sa_handler = RestoreAndReraise;
  sigemptyset(&crash.sa_mask);
  crash.sa_flags = static_cast<int>(SA_RESETHAND | SA_NODEFER);
  // A second call (after IgnoreInterrupts) re-arms the handlers but keeps the
  // dispositions saved by the first.
  for (std::size_t i = 0; i < kCount; ++i) {
    sigaction(SignalAt(i), i < kStopSignals.size() ? &stop : &crash, HandlersInstalled ? nullptr : &PreviousActions[i]);
  }
  HandlersInstalled = 1;
}

void Remove() {
  if (!HandlersInstalled) return;
  for (std::size_t i = 0; i < kCount; ++i) sigaction(SignalAt(i), &PreviousActions[i], nullptr);
  HandlersInstalled = 0;
  GStopSignal = 0;
  LeaveFd = -1;
  LeaveModes = nullptr;
}

void IgnoreInterrupts() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGINT, &ignore, nullptr);
  sigaction(SIGQUIT, &ignore, nullptr);
}

int StopSignal() { return GStopSignal; }

}  // namespace vx::ui::terminal_guard

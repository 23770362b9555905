// TProgram's end at once: a termination signal, or a terminal that is gone.

#include <signal.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "ui/core/program.h"

namespace vx::ui {

std::vector<std::string> TProgram::WriteEmergencyCopies() { return {}; }

void TProgram::EndBySignal(int signal_number) {
  std::vector<std::string> notes;
  try {
    notes = WriteEmergencyCopies();
  } catch (...) {
    // Out of memory on the way out: the terminal must still be given back.
  }
  // The backend gives the terminal back and the signal handlers it set.
  backend_.reset();
  for (const std::string& note : notes) std::fprintf(stderr, "%s\n", note.c_str());
  std::fflush(stderr);
  // End as the signal ends a program, so the caller sees the usual status.
  std::signal(signal_number, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal_number);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  std::raise(signal_number);
  std::_Exit(128 + signal_number);
}

}  // namespace vx::ui

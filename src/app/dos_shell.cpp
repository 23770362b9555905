#include "app/dos_shell.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

extern char** environ;

namespace vx {
namespace {

bool Set(const char* value) { return value != nullptr && *value != '\0'; }

// Waits for the child, through interruptions by signals.
void WaitFor(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

std::string ShellProgram(const char* comspec, const char* shell) {
  if (Set(comspec)) return comspec;
  if (Set(shell)) return shell;
  return "/bin/sh";
}

bool RunProgramAndWait(const std::string& program) {
  // While the terminal is lent out this process ignores SIGINT and SIGQUIT;
  // the child must not inherit that, or Ctrl+C would not stop its programs.
  posix_spawnattr_t attr;
  if (posix_spawnattr_init(&attr) != 0) return false;
  sigset_t defaults, empty;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGQUIT);
  sigemptyset(&empty);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setsigmask(&attr, &empty);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  std::string arg0 = program;
  char* argv[] = {arg0.data(), nullptr};
  pid_t child = 0;
  const int failed = posix_spawnp(&child, program.c_str(), nullptr, &attr, argv, environ);
  posix_spawnattr_destroy(&attr);
  if (failed != 0) return false;
  WaitFor(child);
  return true;
}

void RunDosShell(ui::TApplication& app) {
  app.Suspend();
  // Linux shells know only the lower-case command; the line end puts the
  // shell's prompt on a line of its own.
  std::fputs("Для возврата введите exit\n", stdout);
  std::fflush(stdout);
  RunProgramAndWait(ShellProgram(std::getenv("COMSPEC"), std::getenv("SHELL")));
  app.Resume();
}

}  // namespace vx

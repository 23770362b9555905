#pragma once
// For benchmarks that count what the ncurses backend sends: an 80x25
// xterm-256color backend writing to a file, and that file's size.

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "ui/terminal/ncurses_backend.h"

namespace vx::bench {

inline std::unique_ptr<ui::NcursesBackend> OpenCursesOn(std::FILE* in, std::FILE* out) {
  setenv("LINES", "25", 1);
  setenv("COLUMNS", "80", 1);
  ui::NcursesBackend::Options options;
  options.input = in;
  options.output = out;
  options.term = "xterm-256color";
  options.mouse = false;
  options.guard_signals = false;
  return ui::NcursesBackend::Open(options);
}

inline long FileSize(std::FILE* f) {
  std::fflush(f);
  struct stat st {};
  fstat(fileno(f), &st);
  return static_cast<long>(st.st_size);
}

}  // namespace vx::bench

#include "cli/standard_io.h"

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string_view>

namespace vx::cli {
namespace {

constexpr std::size_t kBufferSize = 1 << 16;

// Highlighting is for a person at a terminal that shows it, and can be
// switched off by the usual NO_COLOR variable.
bool ColourWanted(bool terminal) {
  if (!terminal) return false;
  const char* no_colour = std::getenv("NO_COLOR");
  if (no_colour != nullptr && *no_colour != '\0') return false;
  const char* term = std::getenv("TERM");
  return term != nullptr && std::string_view(term) != "dumb";
}

}  // namespace

CliIo StandardIo() {
  static char in_buffer[kBufferSize];
  static char out_buffer[kBufferSize];
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  std::cin.rdbuf()->pubsetbuf(in_buffer, kBufferSize);
  std::cout.rdbuf()->pubsetbuf(out_buffer, kBufferSize);

  const bool terminal = ::isatty(STDOUT_FILENO) == 1;
  CliIo io{std::cin, std::cout, std::cerr, terminal, ColourWanted(terminal)};
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (::localtime_r(&now, &local) != nullptr) {
    io.current_year = local.tm_year + 1900;
    io.current_month = local.tm_mon + 1;
  }
  return io;
}

}  // namespace vx::cli

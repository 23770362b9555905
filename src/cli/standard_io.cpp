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
  const char* noColour = std::getenv("NO_COLOR");
  if (noColour != nullptr && *noColour != '\0') return false;
  const char* term = std::getenv("TERM");
  return term != nullptr && std::string_view(term) != "dumb";
}

}  // namespace

CliIo StandardIo() {
  static char inBuffer[kBufferSize];
  static char outBuffer[kBufferSize];
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  std::cin.rdbuf()->pubsetbuf(inBuffer, kBufferSize);
  std::cout.rdbuf()->pubsetbuf(outBuffer, kBufferSize);

  const bool terminal = ::isatty(STDOUT_FILENO) == 1;
  CliIo io{std::cin, std::cout, std::cerr, terminal, ColourWanted(terminal)};
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (::localtime_r(&now, &local) != nullptr) {
    io.currentYear = local.tm_year + 1900;
    io.currentMonth = local.tm_mon + 1;
  }
  return io;
}

}  // namespace vx::cli

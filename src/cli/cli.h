#pragma once
// The batch command line: `varnelix --calc`, `--cal`, `--help`, `--version`.
// Every command is a function of its arguments and three streams, so tests
// drive it with string streams; main only wires up the process's own.

#include <iosfwd>
#include <optional>
#include <span>
#include <string_view>

namespace vx::cli {

// The streams and facts about the process a command may use.
struct CliIo {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  bool out_is_terminal = false;  // output goes to a person: flush every line
  bool colour = false;           // the terminal may be sent highlighting escapes
  int current_year = 2000;       // today's date, for the calendar's default month
  int current_month = 1;
};

// Runs the command named by args[0] with the remaining arguments and returns
// its exit status: 0 success, 1 a failed expression, 2 wrong usage. Nothing
// when args is empty or does not start with an option, so the caller starts
// the full-screen program instead.
std::optional<int> Dispatch(std::span<const std::string_view> args, CliIo& io);

// Prints the summary of every command.
void PrintHelp(std::ostream& out);

}  // namespace vx::cli

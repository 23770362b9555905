#pragma once
// The table of batch commands. A new command is one entry here plus the
// function that runs it.

#include <span>
#include <string>
#include <string_view>

#include "cli/cli.h"

namespace vx::cli {

using Arguments = std::span<const std::string_view>;

struct Command {
  std::string_view option;                // "--calc"
  std::string_view usage;                 // the arguments after the option, for the help text
  std::string_view summary;               // one line of Russian help
  int (*run)(Arguments args, CliIo& io);  // args exclude the option itself
};

std::span<const Command> Commands();

// The commands' functions.
int RunCalc(Arguments args, CliIo& io);
int RunCalendar(Arguments args, CliIo& io);
int RunHelp(Arguments args, CliIo& io);
int RunVersion(Arguments args, CliIo& io);

// An argument for a message: in «», with bytes that are not UTF-8 shown as
// U+FFFD, so the message stays UTF-8 whatever was typed.
std::string Quoted(std::string_view argument);
// True when the argument is valid UTF-8 throughout.
bool IsUtf8(std::string_view argument);

// Writes "varnelix: " and message to the error stream; returns the exit
// status of wrong usage, so callers can `return UsageError(io, ...)`.
int UsageError(CliIo& io, std::string_view message);

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

}  // namespace vx::cli

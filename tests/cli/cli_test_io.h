#pragma once
// String streams standing in for the process's own, for driving commands.

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.h"

namespace vx::cli {

struct TestIo {
  explicit TestIo(std::string input = {}) : in(std::move(input)) {}

  // Runs `varnelix args...` and returns the exit status; 99 when the
  // arguments name no command.
  int Run(std::vector<std::string_view> args) { return Dispatch(args, io).value_or(99); }

  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  CliIo io{in, out, err};
};

}  // namespace vx::cli

// The program entry: a batch command when the first argument names one,
// otherwise the full-screen working environment.

#include <csignal>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/workspace_app.h"
#include "cli/cli.h"
#include "cli/standard_io.h"

int main(int argc, char** argv) {
  // A write past the file size limit (ulimit -f) then fails with EFBIG and is
  // reported like a full disk, instead of killing the program mid-save.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  vx::cli::CliIo io = vx::cli::StandardIo();
  if (const auto status = vx::cli::Dispatch(args, io)) return *status;

  // Anything else names files to open, each in an edit window.
  return vx::RunWorkspace(std::vector<std::string>(args.begin(), args.end()));
}

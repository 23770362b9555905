// The program entry: a batch command when the first argument names one,
// otherwise the full-screen working environment.

#include <csignal>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/workspace_app.h"
#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/standard_io.h"
#include "document/encoding.h"

namespace {

// `varnelix --encoding NAME FILE...`: the files, read in that encoding, in
// the full screen; a wrong name or no file is wrong usage.
int RunWithEncoding(std::span<const std::string_view> args, vx::cli::CliIo& io) {
  if (args.size() < 2) return vx::cli::UsageError(io, "--encoding: не указана кодировка");
  const std::optional<vx::TextEncoding> encoding = vx::ParseEncodingName(args[1]);
  if (!encoding) {
    vx::cli::UsageError(io, "--encoding: неизвестная кодировка " + vx::cli::Quoted(args[1]));
    io.err << "Кодировки: utf-8, cp866, windows-1251 (cp1251), koi8-r.\n";
    return vx::cli::kExitUsage;
  }
  if (args.size() < 3) return vx::cli::UsageError(io, "--encoding: не указаны файлы");
  return vx::RunWorkspace(std::vector<std::string>(args.begin() + 2, args.end()), encoding);
}

}  // namespace

int main(int argc, char** argv) {
  // A write past the file size limit (ulimit -f) then fails with EFBIG and is
  // reported like a full disk, instead of killing the program mid-save.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  vx::cli::CliIo io = vx::cli::StandardIo();
  if (!args.empty() && args[0] == "--encoding") return RunWithEncoding(args, io);
  if (const auto status = vx::cli::Dispatch(args, io)) return *status;

  // Anything else names files to open, each in an edit window.
  return vx::RunWorkspace(std::vector<std::string>(args.begin(), args.end()));
}

// links: vx_cli
// Feeds arbitrary bytes to `varnelix --calc --tsv` as its standard input:
// line splitting, UTF-8 decoding, the length limit and the evaluator.
// Every input line must give exactly one output line.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::istringstream in(input);
  std::ostringstream out, err;
  vx::cli::CliIo io{in, out, err};
  const std::vector<std::string_view> args{"--calc", "--no-ini", "--tsv", "--correct"};
  const auto status = vx::cli::Dispatch(args, io);
  if (!status || *status > 1) std::abort();

  std::size_t lines = 0;
  for (std::size_t i = 0; i < input.size(); ++i) lines += input[i] == '\n';
  if (!input.empty() && input.back() != '\n') ++lines;
  std::size_t written = 0;
  for (const char c : out.str()) written += c == '\n';
  if (written != lines) std::abort();
  return 0;
}

#pragma once
// The process's own streams for the batch commands.

#include "cli/cli.h"

namespace vx::cli {

// Standard input, output and error, set up for batch work: large buffers
// instead of stdio synchronisation, and the facts the commands ask about
// (a terminal on the output, colours allowed, today's date). Call once,
// before any other use of the standard streams.
CliIo StandardIo();

}  // namespace vx::cli

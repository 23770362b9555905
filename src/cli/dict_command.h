#pragma once
// varnelix --dict WORD...: translates each word with the dictionary file,
// exactly as the dictionary dialog does, one line of translation per word.

#include "cli/commands.h"

namespace vx::cli {

// Prints each word's translation on its own line (an empty line for an empty
// translation). A word that is not found prints nothing on standard output
// and a Russian message on the error stream; the status is then 1.
int RunDict(Arguments args, CliIo& io);

}  // namespace vx::cli

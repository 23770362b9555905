#pragma once
// The one reset of the process state every test fixture uses: each module's
// globals (the calculator's options, error text and digits, the running
// program, the mouse settings, the clipboard and the editors' hook and search
// texts, the history lists, the colour dialog's choice, the stream registry,
// the open-file name) go back to what a run starts with, so that no test's
// result depends on which tests ran before it in the same process.

namespace vx::test {

// Call when no program exists (before making one, after destroying it).
void ResetProcessState();

}  // namespace vx::test

// Pastes and the clipboard between the program and the terminal, in tmux:
// a bracketed paste arrives exactly, a copy reaches tmux's buffers through
// OSC 52, and the paste mode goes with the program.

#include <gtest/gtest.h>

#include <thread>

#include "tmux_test.h"

namespace vx::e2e {
namespace {

class PasteE2E : public TmuxTest {
 protected:
  // The program on `file`, greeting closed, the file's window in front.
  void Start(const std::string& file) {
    Launch(std::string(VX_BINARY) + " " + file);
    if (HasFatalFailure()) return;
    CloseGreeting();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(tmux_->WaitFor([&](const Rows& rows) { return rows.size() > 1 && Contains(rows[1], file); }))
        << tmux_->Dump();
  }
  // Polls until `read` gives `expected`.
  template <class Read>
  bool Becomes(Read read, const std::string& expected) {
    for (int i = 0; i < 400; ++i) {
      if (read() == expected) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
};

// Typed, each line of this block would be indented further by the one
// before it (auto-indent); pasted, it is saved exactly, tabs included.
TEST_F(PasteE2E, ABracketedPasteOfAnIndentedBlockIsExact) {
  Start("block.txt");
  const std::string block = "def f(a):\n    if a:\n\treturn [1,\n\t        2]\n    return 0\n";
  tmux_->Paste(block);
  tmux_->Keys({"F2"});
  EXPECT_TRUE(FileHolds(dir_ / "block.txt", block)) << ReadFile(dir_ / "block.txt");
  QuitCleanly();
}

TEST_F(PasteE2E, CtrlInsPutsTheSelectionInTmuxsBuffer) {
  tmux_->SetServerOption("set-clipboard", "on");
  WriteFile(dir_ / "copy.txt", "Ёлка и ель\nsecond\n");
  Start("copy.txt");
  tmux_->Keys({"S-Down", "S-End"});
  tmux_->Keys({"C-IC"});
  EXPECT_TRUE(Becomes([&] { return tmux_->NewestBuffer(); }, "Ёлка и ель\nsecond")) << tmux_->NewestBuffer();
  QuitCleanly();
}

// After the program the shell gets a paste as plain text: the mode that
// brackets it is off again.
TEST_F(PasteE2E, ThePasteModeIsOffAfterTheProgram) {
  Start("any.txt");
  QuitCleanly();
  tmux_->Command("cat > after.txt");
  tmux_->Paste("plain\n");
  tmux_->Keys({"C-d"});
  EXPECT_TRUE(FileHolds(dir_ / "after.txt", "plain\n")) << ReadFile(dir_ / "after.txt");
}

}  // namespace
}  // namespace vx::e2e

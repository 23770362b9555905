#pragma once
// The fixture every end-to-end test starts from: a temporary directory of its
// own and an 80×25 tmux pane with a shell in it; the test is skipped where
// tmux is missing. Both are gone again after the test. Helpers start the
// program and close its greeting.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"
#include "tmux_session.h"

namespace vx::e2e {

namespace fs = std::filesystem;
using Rows = std::vector<std::string>;
using test::ReadFile;
using test::WriteFile;

inline bool Contains(const std::string& row, const std::string& text) { return row.find(text) != std::string::npos; }

class TmuxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
    tmux_ = std::make_unique<TmuxSession>(dir_.string(), 80, 25);
  }
  void TearDown() override { tmux_.reset(); }

  // Polls until the file holds `bytes`.
  bool FileHolds(const fs::path& p, const std::string& bytes) {
    for (int i = 0; i < 400; ++i) {
      if (ReadFile(p) == bytes) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  // Quits with F10 (nothing left to save) and waits for the shell's "exit=0".
  void QuitCleanly() {
    tmux_->Keys({"F10"});
    ASSERT_TRUE(tmux_->WaitForText("exit=0")) << tmux_->Dump();
  }

  // Runs `command` (the program, unless told otherwise) from the shell, which
  // shows its exit status after it as "exit=N", and waits for the greeting.
  void Launch(const std::string& command = VX_BINARY) {
    tmux_->Command(command + "; echo \"exit=$?\"");
    ASSERT_TRUE(tmux_->WaitForText("Добро пожаловать")) << tmux_->Dump();
  }
  // Closes the greeting and waits until it is gone.
  void CloseGreeting() {
    tmux_->Keys({"Escape"});
    ASSERT_TRUE(tmux_->WaitForText("Добро пожаловать", false)) << tmux_->Dump();
  }

 private:
  test::TempDir temp_{"vx_e2e_"};

 protected:
  fs::path dir_ = temp_.Path();
  std::unique_ptr<TmuxSession> tmux_;
};

}  // namespace vx::e2e

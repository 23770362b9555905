#pragma once
// The fixture every end-to-end test starts from: a temporary directory of its
// own and an 80×25 tmux pane with a shell in it; the test is skipped where
// tmux is missing. Both are gone again after the test.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "tmux_session.h"

namespace vx::e2e {

class TmuxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
    std::string pattern = (std::filesystem::temp_directory_path() / "vx_e2e_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    tmux_ = std::make_unique<TmuxSession>(dir_.string(), 80, 25);
  }
  void TearDown() override {
    tmux_.reset();
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
  }

  std::filesystem::path dir_;
  std::unique_ptr<TmuxSession> tmux_;
};

}  // namespace vx::e2e

#pragma once
// Test harness for the application shell: TWorkspaceApp on the shared
// headless fixture (80 x 25 unless a test asks otherwise), started inside a
// scratch directory so that the settings file it reads and writes is the
// test's own. The mouse, calculator and history globals are reset around
// every test.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "app/workspace_app.h"
#include "support/headless_test.h"
#include "support/temp_dir.h"

namespace vx::app_test {

using test::C;

// An invisible view that sees, after the desktop, every command on its way
// through the application and writes it down without handling it.
class CommandProbe : public ui::TView {
 public:
  explicit CommandProbe(std::vector<std::uint16_t>& log) : TView(ui::TRect()), log_(log) {
    options |= ui::ofPostProcess;
  }
  void HandleEvent(ui::TEvent& event) override {
    if (event.what == ui::evCommand) log_.push_back(event.message.command);
  }

 private:
  std::vector<std::uint16_t>& log_;
};

// The application with a log of the commands that reach its dispatch and a
// hook that lets a test act while a modal loop waits for input.
class TestWorkspace : public test::TestProgram<TWorkspaceApp> {
 public:
  TestWorkspace(std::unique_ptr<ui::Backend> backend, WorkspaceStartOptions start)
      : TestProgram(std::move(backend), start) {
    Insert(std::make_unique<CommandProbe>(commands));
  }

  std::vector<std::uint16_t> commands;
};

class WorkspaceTest : public test::HeadlessTest<TestWorkspace> {
 protected:
  // (Re)creates the application at the given size, without the greeting.
  void Make(int width = 80, int height = 25);

  // One idle pass (the clock, the window commands) and the frame after it.
  void IdlePass() { app->RunOneTurn(0); }
  // Posts a key (Alt with a letter key, a command as the menus send it) and
  // runs the steps while the modal view it opens waits.
  void KeyThen(std::uint16_t key_code, const test::Steps& steps);
  void AltCharThen(char32_t ch, const test::Steps& steps);
  void CommandThen(std::uint16_t command, const test::Steps& steps);

 private:
  void PostThen(const std::function<void()>& post, const test::Steps& steps);

  test::TempDir temp_{"vx_app_"};
  test::ChangeDirectory inside_{temp_.path()};

 protected:
  std::filesystem::path dir = temp_.path();
};

}  // namespace vx::app_test

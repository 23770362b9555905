#pragma once
// Test harness for the application shell: TWorkspaceApp on the headless
// terminal (80 x 25 unless a test asks otherwise), started inside a scratch
// directory so that the settings file it reads and writes is the test's own.
// The mouse, calculator and history globals are reset around every test.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/workspace_app.h"
#include "ui/terminal/headless_backend.h"
#include "ui/terminal/keys.h"

namespace vx::app_test {

// UTF-8 source text as the code page 866 the program works in.
std::string C(std::string_view utf8);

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
class TestWorkspace : public TWorkspaceApp {
 public:
  TestWorkspace(std::unique_ptr<ui::Backend> backend, WorkspaceStartOptions start)
      : TWorkspaceApp(std::move(backend), start) {
    Insert(std::make_unique<CommandProbe>(commands));
  }

  void Idle() override {
    TWorkspaceApp::Idle();
    if (on_idle) on_idle();
  }

  std::vector<std::uint16_t> commands;
  std::function<void()> on_idle;
};

class WorkspaceTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // (Re)creates the application at the given size, without the greeting.
  void Make(int width = 80, int height = 25);

  // Runs the loop until the posted input is handled and the screen is shown.
  bool Run() { return app->RunPending(); }
  // One idle pass (the clock, the window commands) and the frame after it.
  void IdlePass() { app->RunOneTurn(0); }
  // Starts something modal with `open`, then runs each step on a later idle
  // pass, when the screen shows what the previous input did. The last step
  // must end the modal loop. Returns what `open` returned.
  std::uint16_t RunSteps(const std::function<std::uint16_t()>& open,
                         const std::vector<std::function<void()>>& steps);
  // Posts a key and runs the steps while the modal view it opens waits.
  void KeyThen(std::uint16_t key_code, const std::vector<std::function<void()>>& steps);

  void Key(std::uint16_t key_code, std::uint8_t shift = 0) { term->PushKey(key_code, shift); }
  // Alt with the key that types `utf8_char`, decoded as the terminal's
  // Esc-prefixed form is: Alt+ф and Alt+a give the same key code.
  void AltChar(char32_t ch);

  // Screen text, rows y0..y1-1 and columns x0..x1-1, as the terminal shows it.
  std::string Row(int y) const { return term->RowUtf8(y); }
  std::string Row(int y, int x0, int x1) const;
  std::vector<std::string> Rows(int x0, int y0, int x1, int y1) const;
  std::uint8_t AttrAt(int x, int y) const { return term->Screen().At(x, y).attr; }

  std::filesystem::path dir;
  ui::HeadlessBackend* term = nullptr;
  std::unique_ptr<TestWorkspace> app;

 private:
  std::filesystem::path previous_dir_;
};

}  // namespace vx::app_test

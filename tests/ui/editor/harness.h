#pragma once
// Test harness for the editor views: the shared headless fixture at 80 x 25
// with the standard editor dialogs, helpers to open edit windows and send
// menu commands, and steps that act while a modal dialog waits for input.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/headless_test.h"
#include "ui/core/desktop.h"
#include "ui/editor/edit_window.h"

namespace vx::ui::editor_test {

using test::C;
using test::U;

// A text with the cursor marked by '|' and, when something is selected, the
// other end of the selection by '^'.
struct Marked {
  std::string text;  // markers removed
  std::size_t anchor = 0;
  std::size_t cursor = 0;
};
Marked ParseMarked(std::string_view utf8);
std::string FormatMarked(const TEditor& editor);

class EditorTest : public test::HeadlessTest<test::TestApplication> {
 protected:
  void SetUp() override;
  void TearDown() override;

  // An untitled edit window holding `marked` (see Marked), inserted on the desktop.
  TEditWindow* Open(std::string_view marked = "", TRect bounds = TRect(0, 0, 40, 12));
  // The hidden clipboard window, made as the application makes it.
  TEditWindow* MakeClipboard();
  TEditor* Editor() const { return window_ != nullptr ? window_->editor : nullptr; }

  // Runs the input posted so far, then the command, as the menus send it.
  void Command(std::uint16_t command) {
    Run();
    app->PutEvent(TEvent::Command(command));
    Run();
  }

  // Each time a modal dialog waits for input, the next step runs (it may read
  // the screen and post keys). Without steps left, Esc is posted.
  void OnDialog(std::function<void()> step) { steps_.push_back(std::move(step)); }
  int DialogsSeen() const { return dialogs_seen_; }

  std::string Text() const { return Editor()->Text(); }

  TEditWindow* window_ = nullptr;

 private:
  void IdleStep();
  std::vector<std::function<void()>> steps_;
  std::size_t next_step_ = 0;
  int dialogs_seen_ = 0;
};

}  // namespace vx::ui::editor_test

#pragma once
// Test harness for the editor views: an application on the headless terminal
// at 80 x 25 with the standard editor dialogs, helpers to open edit windows,
// post input, run the loop, read the screen, and act while a modal dialog
// waits for input.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "text/cp866.h"
#include "ui/core/application.h"
#include "ui/core/desktop.h"
#include "ui/editor/edit_window.h"
#include "ui/terminal/headless_backend.h"
#include "ui/terminal/keys.h"

namespace vx::ui::editor_test {

// UTF-8 source text as code page 866, and back.
inline std::string C(std::string_view utf8) { return vx::Utf8ToCp866(utf8).text; }
inline std::string U(std::string_view cp866) { return vx::Cp866ToUtf8(cp866); }

// A text with the cursor marked by '|' and, when something is selected, the
// other end of the selection by '^' (UTF-8 in tests, code page 866 inside).
struct Marked {
  std::string text;  // code page 866, markers removed
  std::size_t anchor = 0;
  std::size_t cursor = 0;
};
Marked ParseMarked(std::string_view utf8);
std::string FormatMarked(const TEditor& editor);

class EditorApp : public TApplication {
 public:
  using TApplication::TApplication;
  void Idle() override {
    TApplication::Idle();
    if (on_idle) on_idle();
  }
  std::function<void()> on_idle;
};

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // An untitled edit window holding `marked` (see Marked), inserted on the desktop.
  TEditWindow* Open(std::string_view marked = "", TRect bounds = TRect(0, 0, 40, 12));
  // The hidden clipboard window, made as the application makes it.
  TEditWindow* MakeClipboard();
  TEditor* ed() const { return window_ != nullptr ? window_->editor : nullptr; }

  void Key(std::uint16_t key_code, std::uint8_t shift = 0) { term->PushKey(key_code, shift); }
  void Type(std::string_view utf8) { term->PushText(std::string(utf8)); }
  void Run() { app->RunPending(); }
  // Runs the input posted so far, then the command, as the menus send it.
  void Command(std::uint16_t command) {
    Run();
    app->PutEvent(TEvent::Command(command));
    Run();
  }
  void Press(int x, int y) { term->PushMouse(TerminalEvent::Kind::kMouseDown, x, y, kMouseLeft); }
  void Drag(int x, int y) { term->PushMouse(TerminalEvent::Kind::kMouseMove, x, y, kMouseLeft); }
  void Release(int x, int y) { term->PushMouse(TerminalEvent::Kind::kMouseUp, x, y, kMouseLeft); }
  void Click(int x, int y) { term->PushClick(x, y); }
  void Wheel(int x, int y, int notches) {
    term->PushMouse(TerminalEvent::Kind::kMouseWheel, x, y, 0, notches);
  }

  // Each time a modal dialog waits for input, the next step runs (it may read
  // the screen and post keys). Without steps left, Esc is posted.
  void OnDialog(std::function<void()> step) { steps_.push_back(std::move(step)); }
  int DialogsSeen() const { return dialogs_seen_; }

  std::string Row(int y) const { return term->RowUtf8(y); }
  std::string Row(int y, int x0, int x1) const;
  std::vector<std::string> Rows(int x0, int y0, int x1, int y1) const;
  // The editor's text as UTF-8.
  std::string Text() const { return U(ed()->Text()); }

  HeadlessBackend* term = nullptr;
  std::unique_ptr<EditorApp> app;
  TEditWindow* window_ = nullptr;

 private:
  void IdleStep();
  std::vector<std::function<void()>> steps_;
  std::size_t next_step_ = 0;
  int dialogs_seen_ = 0;
};

}  // namespace vx::ui::editor_test

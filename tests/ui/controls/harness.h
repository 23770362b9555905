#pragma once
// Test harness for the controls: an application on the headless terminal at
// 80 x 25, with helpers to show a dialog on the desktop, post input, run the
// loop and read the screen back as text (frames included) and as the dialog
// palette entries that coloured each cell.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "text/cp866.h"
#include "ui/controls/dialog.h"
#include "ui/core/application.h"
#include "ui/terminal/headless_backend.h"
#include "ui/terminal/keys.h"

namespace vx::ui::controls_test {

// UTF-8 source text as the code page 866 the framework works in.
inline std::string C(std::string_view utf8) { return vx::Utf8ToCp866(utf8).text; }

// The application with a hook that runs while a modal loop waits for input.
class TestApp : public TApplication {
 public:
  using TApplication::TApplication;
  void HandleEvent(TEvent& event) override {
    TApplication::HandleEvent(event);
    if (event.what == evCommand) {
      commands.push_back(event.message.command);
      ClearEvent(event);
    }
  }
  void Idle() override {
    TApplication::Idle();
    if (on_idle) on_idle();
  }
  std::vector<std::uint16_t> commands;  // commands that reached the application
  std::function<void()> on_idle;
};

class ControlsTest : public ::testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  // Inserts the dialog into the desktop (not modal) and shows it.
  template <class D>
  D* Show(std::unique_ptr<D> dialog) {
    D* d = desk()->Insert(std::move(dialog));
    Run();
    return d;
  }
  TGroup* desk() const;

  // Runs the loop until the posted input is handled and the screen is shown.
  void Run() { app->RunPending(); }

  void Key(std::uint16_t key_code, std::uint8_t shift = 0) { term->PushKey(key_code, shift); }
  void Text(std::string_view utf8) { term->PushText(std::string(utf8)); }
  void Click(int x, int y) { term->PushClick(x, y); }
  void DoubleClick(int x, int y) {
    Click(x, y);
    Click(x, y);
  }
  void Press(int x, int y) { term->PushMouse(TerminalEvent::Kind::kMouseDown, x, y, kMouseLeft); }
  void Drag(int x, int y) { term->PushMouse(TerminalEvent::Kind::kMouseMove, x, y, kMouseLeft); }
  void Release(int x, int y) { term->PushMouse(TerminalEvent::Kind::kMouseUp, x, y, kMouseLeft); }

  // Screen rows y0..y1-1, columns x0..x1-1, as the terminal shows them.
  std::vector<std::string> Rows(int x0, int y0, int x1, int y1) const;
  std::string Row(int y, int x0, int x1) const { return Rows(x0, y, x1, y + 1)[0]; }
  // Each cell of row y as the dialog palette entry (1..32 of the grey dialog
  // palette) that coloured it, in runs: "2x3 10x8" is three cells of entry 2
  // then eight of entry 10. Cells of other colours show as "?".
  std::string Entries(int y, int x0, int x1) const;
  const CursorState& Cursor() const { return term->Cursor(); }

  HeadlessBackend* term = nullptr;
  // Calls `open` (which runs something modal) and, once its first frame is
  // on the screen, `at_open`, which reads the screen and posts the input
  // that ends the modal loop. Returns what `open` returned.
  std::uint16_t RunModal(const std::function<std::uint16_t()>& open,
                         const std::function<void()>& at_open) {
    return RunSteps(open, {at_open});
  }
  // The same with several steps, each run once the input of the step before
  // has been handled and its frame is on the screen.
  std::uint16_t RunSteps(const std::function<std::uint16_t()>& open,
                         const std::vector<std::function<void()>>& steps);

  std::unique_ptr<TestApp> app;
};

}  // namespace vx::ui::controls_test

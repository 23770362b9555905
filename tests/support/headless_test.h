#pragma once
// The fixture of every test that drives a program on the headless terminal:
// it makes the program at a given size, posts keys, text and mouse input,
// runs the loop until the input is handled, acts while a modal loop waits,
// and reads the screen back as UTF-8 text and colour runs.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/cp866_literal.h"
#include "support/modal_steps.h"
#include "support/process_state.h"
#include "support/screen_text.h"
#include "ui/core/application.h"
#include "ui/terminal/headless_backend.h"
#include "ui/terminal/keys.h"

namespace vx::test {

// A program whose Idle also runs a test's hook and counts the passes.
template <class Base>
class TestProgram : public Base {
 public:
  using Base::Base;
  void Idle() override {
    Base::Idle();
    ++idle_count;
    if (on_idle) {
      auto hook = on_idle;  // the hook may replace itself
      hook();
    }
  }
  std::function<void()> on_idle;  // lets a test act while a modal loop waits
  int idle_count = 0;
};

// The framework's application, writing down the commands no view handled.
class TestApplication : public TestProgram<ui::TApplication> {
 public:
  using TestProgram::TestProgram;
  void HandleEvent(ui::TEvent& event) override {
    TApplication::HandleEvent(event);
    if (event.what == ui::evCommand) {
      commands.push_back(event.message.command);
      ClearEvent(event);
    }
  }
  std::vector<std::uint16_t> commands;  // commands that reached the application
};

// Makes every application palette entry its own number, so that a cell's
// attribute names the entry that coloured it.
void UseIndexPalette(ui::TProgram& program);
// The key event the terminal gives for Alt with the key that types `ch`
// (decoded as the Esc-prefixed form is: Alt+ф and Alt+a give the same code).
void PushAltChar(ui::HeadlessBackend& term, char32_t ch);

// `App` is a TestProgram made from a backend and any further arguments.
template <class App>
class HeadlessTest : public ::testing::Test {
 public:
  // Every test starts and ends with the process state of a fresh run.
  HeadlessTest() { ResetProcessState(); }
  ~HeadlessTest() override {
    app.reset();
    ResetProcessState();
  }
  HeadlessTest(const HeadlessTest&) = delete;
  HeadlessTest& operator=(const HeadlessTest&) = delete;

  // (Re)makes the program on a new terminal of the given size.
  template <class... Args>
  App& MakeApp(int width, int height, bool colors, Args&&... args) {
    app = std::make_unique<App>(NewTerminal(width, height, colors), std::forward<Args>(args)...);
    return *app;
  }
  // Ends the program and makes the terminal for the next one, for a test
  // that sets the terminal up before the program starts.
  std::unique_ptr<ui::HeadlessBackend> NewTerminal(int width, int height, bool colors = true) {
    app.reset();
    auto backend = std::make_unique<ui::HeadlessBackend>(width, height, colors);
    term = backend.get();
    return backend;
  }
  void UseIndexPalette() {
    test::UseIndexPalette(*app);
    Run();
  }

  // Runs the loop until the posted input is handled and the screen is shown;
  // false once the program has ended.
  bool Run() { return app->RunPending(); }
  // Calls `open`, which runs something modal, and runs each step once the
  // input of the step before has been handled and its frame is on the
  // screen. The last step must end the modal loop. Returns what `open` does.
  template <class Open>
  auto RunSteps(Open&& open, const Steps& steps) {
    ModalSteps driver(app->on_idle, *term, steps);
    return open();
  }
  // The same with one step, which reads the first frame and ends the loop.
  template <class Open>
  auto RunModal(Open&& open, const std::function<void()>& at_open) {
    return RunSteps(std::forward<Open>(open), Steps{at_open});
  }

  // Input, in the order the program is to read it.
  void Key(std::uint16_t key_code, std::uint8_t shift = 0) { term->PushKey(key_code, shift); }
  void AltChar(char32_t ch) { PushAltChar(*term, ch); }
  void Type(std::string_view utf8) { term->PushText(std::string(utf8)); }
  void Click(int x, int y) { term->PushClick(x, y); }
  void DoubleClick(int x, int y) {
    Click(x, y);
    Click(x, y);
  }
  void Press(int x, int y, std::uint8_t buttons = ui::kMouseLeft) {
    Mouse(ui::TerminalEvent::Kind::kMouseDown, x, y, buttons);
  }
  void Drag(int x, int y, std::uint8_t buttons = ui::kMouseLeft) {
    Mouse(ui::TerminalEvent::Kind::kMouseMove, x, y, buttons);
  }
  void Release(int x, int y, std::uint8_t buttons = ui::kMouseLeft) {
    Mouse(ui::TerminalEvent::Kind::kMouseUp, x, y, buttons);
  }
  void Wheel(int x, int y, int notches) { term->PushMouse(ui::TerminalEvent::Kind::kMouseWheel, x, y, 0, notches); }

  // The screen: rows as the terminal shows them, y0..y1-1 and x0..x1-1.
  std::string Row(int y) const { return term->RowUtf8(y); }
  std::string Row(int y, int x0, int x1) const { return Rows(x0, y, x1, y + 1)[0]; }
  std::vector<std::string> Rows(int x0, int y0, int x1, int y1) const { return ScreenRows(*term, x0, y0, x1, y1); }
  // The first row holding `utf8`, -1 when none does.
  int RowWith(std::string_view utf8) const { return test::RowWith(*term, utf8); }
  bool ScreenHas(std::string_view utf8) const { return RowWith(utf8) >= 0; }
  std::uint8_t AttrAt(int x, int y) const { return term->Screen().At(x, y).attr; }
  // Attributes of row y as runs ("2x5 5x3"): as numbers, and as grey dialog
  // palette entries (with UseIndexPalette).
  std::string Colors(int y, int x0, int x1) const { return AttrNumberRuns(*term, y, x0, x1); }
  std::string Entries(int y, int x0, int x1) const { return DialogEntryRuns(*term, y, x0, x1); }
  const ui::CursorState& Cursor() const { return term->Cursor(); }

  ui::HeadlessBackend* term = nullptr;
  std::unique_ptr<App> app;

 private:
  void Mouse(ui::TerminalEvent::Kind kind, int x, int y, std::uint8_t buttons) { term->PushMouse(kind, x, y, buttons); }
};

}  // namespace vx::test

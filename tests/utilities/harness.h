#pragma once
// Test harness for the utilities' dialogs: an application on the headless
// terminal at 80 x 25 whose palette entries are their own numbers, so a
// cell's attribute names the palette entry that coloured it. A dialog's entry
// operation runs modally; the steps given to RunSteps read the screen and post
// the input of the next turn while the dialog waits.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "text/cp866.h"
#include "ui/core/application.h"
#include "ui/terminal/headless_backend.h"
#include "ui/terminal/keys.h"

namespace vx::utilities_test {

// UTF-8 source text as the code page 866 the program works in.
inline std::string C(std::string_view utf8) { return vx::Utf8ToCp866(utf8).text; }

class TestApp : public ui::TApplication {
 public:
  using TApplication::TApplication;
  void Idle() override {
    TApplication::Idle();
    if (on_idle) on_idle();
  }
  std::function<void()> on_idle;
};

class UtilitiesTest : public ::testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  // Calls `open` (an entry operation that runs a dialog modally) and, each
  // time the input posted by the step before has been handled and its frame
  // is shown, the next step. A step that does not end the dialog leaves it
  // to the next; after the last step the dialog must have ended.
  void RunSteps(const std::function<void()>& open, const std::vector<std::function<void()>>& steps);

  void Key(std::uint16_t key_code, std::uint8_t shift = 0) { term->PushKey(key_code, shift); }
  void Text(std::string_view utf8) { term->PushText(std::string(utf8)); }
  void Click(int x, int y) { term->PushClick(x, y); }

  // Screen rows y0..y1-1, columns x0..x1-1, as the terminal shows them.
  std::vector<std::string> Rows(int x0, int y0, int x1, int y1) const;
  std::string Row(int y, int x0, int x1) const { return Rows(x0, y, x1, y + 1)[0]; }
  // Each cell of row y as the grey dialog palette entry (1..32) that coloured
  // it, in runs: "2x3 10x8" is three cells of entry 2, then eight of entry 10.
  std::string Entries(int y, int x0, int x1) const;
  const ui::CursorState& Cursor() const { return term->Cursor(); }
  // The modal view now running (the dialog), nullptr when none.
  ui::TView* Modal() const;

  ui::HeadlessBackend* term = nullptr;
  std::unique_ptr<TestApp> app;
};

}  // namespace vx::utilities_test

#pragma once
// Test harness for the utilities' dialogs: the shared headless fixture at
// 80 x 25 with the framework's application, whose palette entries are their
// own numbers so that Entries() names the entry that coloured a cell. A
// dialog's entry operation runs modally inside RunSteps, whose steps read the
// screen and post the input of the next turn while the dialog waits. The
// calculator and mouse globals and the history lists start fresh each test.

#include "support/headless_test.h"

namespace vx::utilities_test {

using test::C;
using TestApp = test::TestApplication;

class UtilitiesTest : public test::HeadlessTest<TestApp> {
 public:
  void SetUp() override;

  // The modal view now running (the dialog), nullptr when none.
  ui::TView* Modal() const;
};

}  // namespace vx::utilities_test

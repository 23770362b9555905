#pragma once
// Test harness for the controls: the shared headless fixture at 80 x 25 with
// the framework's application, whose palette entries are their own numbers so
// that Entries() names the dialog palette entry that coloured each cell, and
// a helper that shows a dialog on the desktop.

#include <memory>

#include "support/headless_test.h"
#include "ui/controls/dialog.h"
#include "ui/core/application.h"

namespace vx::ui::controls_test {

using test::C;
using TestApp = test::TestApplication;

class ControlsTest : public test::HeadlessTest<TestApp> {
 public:
  void SetUp() override;
  void TearDown() override;

  // Inserts the dialog into the desktop (not modal) and shows it.
  template <class D>
  D* Show(std::unique_ptr<D> dialog) {
    D* d = Desk()->Insert(std::move(dialog));
    Run();
    return d;
  }
  TGroup* Desk() const;
};

}  // namespace vx::ui::controls_test

/*
 * Creates the 80 x 25 application with its views and index palette per test, destroying it
 * afterwards.
 */
#include "harness.h"

#include "ui/core/desktop.h"

namespace vx::ui::controls_test {

void ControlsTest::SetUp() {
  MakeApp(80, 25, true).InitViews();
  UseIndexPalette();
}

void ControlsTest::TearDown() { app.reset(); }

TGroup* ControlsTest::desk() const { return app->DeskTop(); }

}  // namespace vx::ui::controls_test

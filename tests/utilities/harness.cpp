/*
 * Builds the headless 80 x 25 application with index palette, and finds the modal dialog above it.
 */
#include "harness.h"

namespace vx::utilities_test {

void UtilitiesTest::SetUp() {
  MakeApp(80, 25, true).InitViews();
  UseIndexPalette();
}

ui::TView* UtilitiesTest::Modal() const {
  ui::TView* top = app->ModalTop();
  return top == app.get() ? nullptr : top;
}

}  // namespace vx::utilities_test

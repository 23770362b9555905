/*
 * Inserts a window through the application, runs the loop so it is shown, and returns it.
 */
#include "test_app.h"

namespace vx::ui::testing {

TWindow* AppTest::AddWindow(const TRect& bounds, std::string_view title, int number) {
  TWindow* w = app->InsertWindow(std::make_unique<TWindow>(bounds, std::string(title), number));
  Run();
  return w;
}

}  // namespace vx::ui::testing

/*
 * Draws a numbered window and prints all 25 screen rows, asserting nothing.
 */
#include "test_app.h"

namespace vx::ui::testing {
namespace {

TEST_F(AppTest, Smoke) {
  AddWindow(TRect(2, 1, 30, 10), "Hello", 1);
  for (int y = 0; y < 25; ++y) std::printf("%s\n", Row(y).c_str());
}

}  // namespace
}  // namespace vx::ui::testing

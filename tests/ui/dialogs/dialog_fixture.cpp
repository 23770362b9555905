/*
 * Builds the known tree under a temporary root, then enters work and points HOME at work/docs for
 * each dialog test. Teardown undoes both, in reverse order, before the controls' own teardown.
 */
#include "dialog_fixture.h"

namespace vx::ui::dialogs_test {

void DialogTest::SetUp() {
  ControlsTest::SetUp();
  tree.Dir("work");
  tree.Dir("work/docs");
  tree.Dir("work/src");
  tree.File("work/a.txt", 100);
  tree.File("work/b.txt", 2048, kSomeEvening - 86400 * 40);
  tree.File("work/notes.md", 5);
  tree.File("work/README", 0);
  tree.File("work/.hidden", 1);
  tree.File("work/docs/plan.txt", 7);
  tree.Dir("work/docs/old");
  // Making entries changed their directories' times, so those times are set again, innermost
  // first.
  for (const char* dir : {"work/docs", "work", "."}) tree.Touch(dir, kSomeEvening);
  work = tree.Path("work");
  inside_.emplace(work);
  home_.emplace("HOME", tree.Path("work/docs"));
}

void DialogTest::TearDown() {
  home_.reset();
  inside_.reset();
  ControlsTest::TearDown();
}

Lines DialogTest::DialogRows(int width, int height) const {
  // For the 49 x 19 file dialog: x = (80 - 49) / 2 = 15 and y = 1 + (23 - 19) / 2 = 3.
  const int x = (80 - width) / 2;
  const int y = 1 + (23 - height) / 2;
  return Rows(x, y, x + width, y + height);
}

}  // namespace vx::ui::dialogs_test

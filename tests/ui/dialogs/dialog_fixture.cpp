#include "dialog_fixture.h"

#include <unistd.h>

#include <cstdlib>

#include "ui/controls/history_store.h"
#include "ui/dialogs/color_indexes.h"
#include "ui/dialogs/path_names.h"

namespace vx::ui::dialogs_test {

void DialogTest::SetUp() {
  ControlsTest::SetUp();
  ColorIndexes().reset();
  old_cwd = CurrentDirectory();
  if (const char* home = std::getenv("HOME")) old_home = home;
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
  for (const char* dir : {"work/docs", "work", "."}) tree.Touch(dir, kSomeEvening);
  work = tree.Path("work");
  ASSERT_EQ(chdir(work.c_str()), 0);
  setenv("HOME", tree.Path("work/docs").c_str(), 1);
}

void DialogTest::TearDown() {
  if (chdir(old_cwd.c_str()) != 0) ADD_FAILURE() << "cannot go back to " << old_cwd;
  if (old_home.empty()) {
    unsetenv("HOME");
  } else {
    setenv("HOME", old_home.c_str(), 1);
  }
  ColorIndexes().reset();
  ControlsTest::TearDown();
}

Lines DialogTest::DialogRows(int width, int height) const {
  const int x = (80 - width) / 2;
  const int y = 1 + (23 - height) / 2;
  return Rows(x, y, x + width, y + height);
}

int DialogTest::RowWith(std::string_view utf8) const {
  for (int y = 0; y < 25; ++y)
    if (Row(y, 0, 80).find(utf8) != std::string::npos) return y;
  return -1;
}

}  // namespace vx::ui::dialogs_test

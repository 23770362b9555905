#include "harness.h"

#include "ui/controls/history_store.h"
#include "ui/core/desktop.h"

namespace vx::ui::controls_test {

void ControlsTest::SetUp() {
  HistoryLists().Clear();
  MakeApp(80, 25, true).InitViews();
  UseIndexPalette();
}

void ControlsTest::TearDown() {
  app.reset();
  HistoryLists().Clear();
}

TGroup* ControlsTest::desk() const { return app->DeskTop(); }

}  // namespace vx::ui::controls_test

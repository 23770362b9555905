#include "harness.h"

#include "numeric/calc_options.h"
#include "ui/controls/history_store.h"
#include "ui/core/mouse_input.h"

namespace vx::utilities_test {
namespace {

void ResetGlobals() {
  ui::HistoryLists().Clear();
  CalcOptions = CalcOptionsRecord{};
  DeriveWorkRadix();
  ui::DoubleDelay = 8;
  ui::MouseReverse = false;
}

}  // namespace

void UtilitiesTest::SetUp() {
  ResetGlobals();
  MakeApp(80, 25, true).InitViews();
  UseIndexPalette();
}

void UtilitiesTest::TearDown() {
  app.reset();
  ResetGlobals();
}

ui::TView* UtilitiesTest::Modal() const {
  ui::TView* top = app->ModalTop();
  return top == app.get() ? nullptr : top;
}

}  // namespace vx::utilities_test

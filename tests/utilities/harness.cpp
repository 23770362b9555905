#include "harness.h"

#include <sstream>

#include "numeric/calc_options.h"
#include "ui/controls/history_store.h"
#include "ui/core/app_palette.h"
#include "ui/core/desktop.h"
#include "ui/core/mouse_input.h"

namespace vx::utilities_test {

void UtilitiesTest::SetUp() {
  ui::HistoryLists().Clear();
  CalcOptions = CalcOptionsRecord{};
  DeriveWorkRadix();
  ui::DoubleDelay = 8;
  ui::MouseReverse = false;
  auto backend = std::make_unique<ui::HeadlessBackend>(80, 25, true);
  term = backend.get();
  app = std::make_unique<TestApp>(std::move(backend));
  app->InitViews();
  for (int i = 1; i <= ui::kAppPaletteSize; ++i) {
    app->AppPalette()[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
  }
  app->Invalidate();
  app->RunPending();
}

void UtilitiesTest::TearDown() {
  app.reset();
  ui::HistoryLists().Clear();
  CalcOptions = CalcOptionsRecord{};
  DeriveWorkRadix();
  ui::DoubleDelay = 8;
  ui::MouseReverse = false;
}

void UtilitiesTest::RunSteps(const std::function<void()>& open,
                             const std::vector<std::function<void()>>& steps) {
  int idles = 0;
  app->on_idle = [&] {
    // A frame is composed right after an idle pass; the next pass sees it.
    ++idles;
    const auto step = static_cast<std::size_t>(idles / 2 - 1);
    if (idles % 2 == 0 && step < steps.size()) steps[step]();
    if (idles > 2 * static_cast<int>(steps.size()) + 40) {
      ADD_FAILURE() << "the dialog did not end after its last step";
      term->PushKey(ui::kbEsc);
    }
  };
  open();
  app->on_idle = nullptr;
  EXPECT_GE(static_cast<std::size_t>(idles / 2), steps.size()) << "the dialog ended before its last step";
}

std::vector<std::string> UtilitiesTest::Rows(int x0, int y0, int x1, int y1) const {
  std::vector<std::string> rows;
  for (int y = y0; y < y1; ++y) {
    const std::string cp = term->RowCp866(y).substr(static_cast<std::size_t>(x0),
                                                    static_cast<std::size_t>(x1 - x0));
    rows.push_back(vx::Cp866GlyphsToUtf8(cp));
  }
  return rows;
}

std::string UtilitiesTest::Entries(int y, int x0, int x1) const {
  auto entry = [&](int x) {
    const int attr = term->Screen().At(x, y).attr;
    const int k = attr - ui::DialogPaletteBase(ui::dpGrayDialog) + 1;
    return k >= 1 && k <= 32 ? std::to_string(k) : std::string("?");
  };
  std::ostringstream out;
  int start = x0;
  for (int x = x0 + 1; x <= x1; ++x) {
    if (x < x1 && entry(x) == entry(start)) continue;
    if (start != x0) out << ' ';
    out << entry(start) << 'x' << (x - start);
    start = x;
  }
  return out.str();
}

ui::TView* UtilitiesTest::Modal() const {
  ui::TView* top = app->ModalTop();
  return top == app.get() ? nullptr : top;
}

}  // namespace vx::utilities_test

#include "harness.h"

#include <sstream>

#include "ui/controls/history_store.h"
#include "ui/core/desktop.h"

namespace vx::ui::controls_test {

void ControlsTest::SetUp() {
  HistoryLists().Clear();
  auto backend = std::make_unique<HeadlessBackend>(80, 25, true);
  term = backend.get();
  app = std::make_unique<TestApp>(std::move(backend));
  app->InitViews();
  // Every palette entry is its own number, so a cell's attribute names its entry.
  for (int i = 1; i <= kAppPaletteSize; ++i) {
    app->AppPalette()[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
  }
  app->Invalidate();
  Run();
}

void ControlsTest::TearDown() {
  app.reset();
  HistoryLists().Clear();
}

std::uint16_t ControlsTest::RunSteps(const std::function<std::uint16_t()>& open,
                                     const std::vector<std::function<void()>>& steps) {
  int idles = 0;
  app->on_idle = [&] {
    // A frame is composed right after an idle pass; the next pass sees it.
    ++idles;
    const auto step = static_cast<std::size_t>(idles / 2 - 1);
    if (idles % 2 == 0 && step < steps.size()) steps[step]();
    if (idles > 50) {
      ADD_FAILURE() << "the modal loop did not end";
      term->PushKey(kbEsc);
    }
  };
  const std::uint16_t result = open();
  app->on_idle = nullptr;
  return result;
}

TGroup* ControlsTest::desk() const { return app->DeskTop(); }

std::vector<std::string> ControlsTest::Rows(int x0, int y0, int x1, int y1) const {
  std::vector<std::string> rows;
  for (int y = y0; y < y1; ++y) {
    const std::string cp = term->RowCp866(y).substr(static_cast<std::size_t>(x0),
                                                    static_cast<std::size_t>(x1 - x0));
    rows.push_back(vx::Cp866GlyphsToUtf8(cp));
  }
  return rows;
}

std::string ControlsTest::Entries(int y, int x0, int x1) const {
  auto entry = [&](int x) {
    const int attr = term->Screen().At(x, y).attr;
    const int k = attr - DialogPaletteBase(dpGrayDialog) + 1;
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

}  // namespace vx::ui::controls_test

#include "test_app.h"

#include <sstream>

namespace vx::ui::testing {

std::string AppTest::Row(int y, int x0, int x1) const {
  const std::string cp = term->RowCp866(y).substr(static_cast<std::size_t>(x0), static_cast<std::size_t>(x1 - x0));
  return vx::Cp866GlyphsToUtf8(cp);
}

std::string AppTest::Colors(int y, int x0, int x1) const {
  std::ostringstream out;
  int run_start = x0;
  for (int x = x0 + 1; x <= x1; ++x) {
    if (x < x1 && AttrAt(x, y) == AttrAt(run_start, y)) continue;
    if (run_start != x0) out << ' ';
    out << static_cast<int>(AttrAt(run_start, y)) << 'x' << (x - run_start);
    run_start = x;
  }
  return out.str();
}

TWindow* AppTest::AddWindow(const TRect& bounds, std::string_view title, int number) {
  TWindow* w = app->InsertWindow(std::make_unique<TWindow>(bounds, std::string(title), number));
  Run();
  return w;
}

}  // namespace vx::ui::testing

#include "harness.h"

#include <unistd.h>

#include <cstdlib>

#include "numeric/calc_options.h"
#include "text/cp866.h"
#include "ui/controls/history_store.h"
#include "ui/core/mouse_input.h"
#include "ui/terminal/key_decoder.h"

namespace vx::app_test {
namespace {

void ResetGlobals() {
  ui::HistoryLists().Clear();
  ui::DoubleDelay = 8;
  ui::MouseReverse = false;
  CalcOptions = CalcOptionsRecord{};
  OpenFileName = "*.*";
}

}  // namespace

std::string C(std::string_view utf8) { return Utf8ToCp866(utf8).text; }

void WorkspaceTest::SetUp() {
  ResetGlobals();
  std::string pattern = (std::filesystem::temp_directory_path() / "vx_app_XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  dir = pattern;
  previous_dir_ = std::filesystem::current_path();
  std::filesystem::current_path(dir);
}

void WorkspaceTest::TearDown() {
  app.reset();
  std::filesystem::current_path(previous_dir_);
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
  ResetGlobals();
}

void WorkspaceTest::Make(int width, int height) {
  app.reset();
  auto backend = std::make_unique<ui::HeadlessBackend>(width, height, true);
  term = backend.get();
  term->SetLocalTime(9, 5, 7);
  app = std::make_unique<TestWorkspace>(std::move(backend), WorkspaceStartOptions{false});
  IdlePass();
}

std::uint16_t WorkspaceTest::RunSteps(const std::function<std::uint16_t()>& open,
                                      const std::vector<std::function<void()>>& steps) {
  int idles = 0;
  app->on_idle = [&] {
    // A frame is composed right after an idle pass; the next pass sees it.
    ++idles;
    const auto step = static_cast<std::size_t>(idles / 2 - 1);
    if (idles % 2 == 0 && step < steps.size()) steps[step]();
    if (idles > 2 * static_cast<int>(steps.size()) + 40) {
      ADD_FAILURE() << "the modal loop did not end";
      term->PushKey(ui::kbEsc);
    }
  };
  const std::uint16_t result = open();
  app->on_idle = nullptr;
  return result;
}

void WorkspaceTest::KeyThen(std::uint16_t key_code, const std::vector<std::function<void()>>& steps) {
  RunSteps(
      [&] {
        Key(key_code);
        Run();
        return std::uint16_t{0};
      },
      steps);
}

void WorkspaceTest::AltChar(char32_t ch) {
  const std::optional<ui::TerminalEvent> ev = ui::KeyEventFor(ui::KeyInput{ch}, true);
  ASSERT_TRUE(ev.has_value());
  term->PushEvent(*ev);
}

std::vector<std::string> WorkspaceTest::Rows(int x0, int y0, int x1, int y1) const {
  std::vector<std::string> rows;
  for (int y = y0; y < y1; ++y) {
    const std::string cp = term->RowCp866(y).substr(static_cast<std::size_t>(x0),
                                                    static_cast<std::size_t>(x1 - x0));
    rows.push_back(Cp866GlyphsToUtf8(cp));
  }
  return rows;
}

std::string WorkspaceTest::Row(int y, int x0, int x1) const { return Rows(x0, y, x1, y + 1)[0]; }

}  // namespace vx::app_test

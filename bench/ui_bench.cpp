// links: vx_ui vx_terminal vx_text
// The framework's per-turn costs on an 80x25 screen holding the desktop,
// four overlapping windows, the menu bar and the status line: composing a
// whole frame (Present discarded), composing and diffing it on the headless
// terminal, and routing one key through the focus chain.

#include <benchmark/benchmark.h>

#include <memory>

#include "ui/core/application.h"
#include "ui/core/desktop.h"
#include "ui/core/menu_bar.h"
#include "ui/core/status_line.h"
#include "ui/core/window.h"
#include "ui/terminal/headless_backend.h"
#include "ui/terminal/keys.h"

namespace vx::ui {
namespace {

// A terminal that shows nothing, so that only composition is measured.
class NullBackend final : public Backend {
 public:
  int Width() const override { return 80; }
  int Height() const override { return 25; }
  bool HasColors() const override { return true; }
  void Present(const ScreenBuffer& frame, const CursorState&) override { benchmark::DoNotOptimize(frame.At(0, 0)); }
  std::optional<TerminalEvent> ReadEvent(int) override { return std::nullopt; }
  std::int64_t NowMs() const override { return 0; }
  void LocalTime(int& h, int& m, int& s) const override { h = m = s = 0; }
  void LocalDate(int& y, int& mo, int& d) const override {
    y = 2024;
    mo = d = 1;
  }
  void Suspend() override {}
  void Resume() override {}
  void Tone(int, int) override {}
  void SetClipboard(std::string_view) override {}
};

// A window interior that fills itself with text, as an editor does.
class TextPane : public TView {
 public:
  explicit TextPane(const TRect& r) : TView(r) {
    options |= ofSelectable;
    event_mask |= evKeyDown;
  }
  void Draw() override {
    TDrawBuffer b;
    for (int y = 0; y < size.y; ++y) {
      b.MoveChar(0, ' ', MapColor(6), size.x);
      b.MoveStr(0, "The quick brown fox jumps over the lazy dog 0123456789", MapColor(6));
      WriteLine(0, y, size.x, 1, b);
    }
  }
  void HandleEvent(TEvent& e) override {
    TView::HandleEvent(e);
    if (e.what == evKeyDown) ClearEvent(e);
  }
};

class BenchApp : public TApplication {
 public:
  explicit BenchApp(std::unique_ptr<Backend> b) : TApplication(std::move(b)) {
    InitViews();
    for (int i = 0; i < 4; ++i) {
      auto w = std::make_unique<TWindow>(TRect(i * 6, i * 3, 50 + i * 6, 14 + i * 3), "Window", i + 1);
      w->Insert(std::make_unique<TextPane>(TRect(1, 1, w->size.x - 1, w->size.y - 1)));
      InsertWindow(std::move(w));
    }
  }
  std::unique_ptr<TMenuBar> InitMenuBar() override {
    return std::make_unique<TMenuBar>(
        TRect(0, 0, 80, 1), TMenu{{
                                TSubMenu("~F~ile", hcNoContext, {TMenuItem("~O~pen", cmOpen, kbF3, hcNoContext, "F3")}),
                                TSubMenu("~E~dit", hcNoContext, {TMenuItem("~C~ut", cmCut, kbShiftDel)}),
                                TSubMenu("~W~indow", hcNoContext, {TMenuItem("~T~ile", cmTile, kbNoKey)}),
                            }});
  }
  std::unique_ptr<TStatusLine> InitStatusLine() override {
    return std::make_unique<TStatusLine>(
        TRect(0, 24, 80, 25),
        std::vector<TStatusDef>{
            TStatusDef(0, 0xFFFF, {TStatusItem("~F2~ Save", kbF2, cmSave), TStatusItem("~F10~ Quit", kbF10, cmQuit)})});
  }
};

void BM_ComposeFrame(benchmark::State& state) {
  BenchApp app(std::make_unique<NullBackend>());
  for (auto _ : state) {
    app.Invalidate();
    app.UpdateScreen();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ComposeFrame);

void BM_ComposeAndDiffOnHeadless(benchmark::State& state) {
  BenchApp app(std::make_unique<HeadlessBackend>(80, 25));
  int flip = 0;
  for (auto _ : state) {
    app.DeskTop()->Current()->MoveTo(flip, 0);  // a small change, as a typical turn has
    flip ^= 1;
    app.UpdateScreen();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ComposeAndDiffOnHeadless);

void BM_RouteKey(benchmark::State& state) {
  BenchApp app(std::make_unique<NullBackend>());
  for (auto _ : state) {
    TEvent e = TEvent::Key(kbDown);
    app.HandleEvent(e);
    benchmark::DoNotOptimize(e.what);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RouteKey);

}  // namespace
}  // namespace vx::ui

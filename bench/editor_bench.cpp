// links: vx_ui_editor vx_ui_controls vx_ui vx_terminal vx_document vx_text
// The editor's costs: composing the screen with a full edit window, typing a
// key (time, and cells and bytes the terminal gets per key), and opening a
// 20 MiB file (ASCII, and Russian in UTF-8) and jumping to its end.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "curses_output.h"
#include "ui/core/application.h"
#include "ui/core/desktop.h"
#include "ui/editor/edit_window.h"
#include "ui/terminal/headless_backend.h"
#include "ui/terminal/keys.h"
#include "ui/terminal/ncurses_backend.h"

namespace {

using namespace vx::ui;

// An 80 x 25 program on the headless terminal with one edit window filling
// the desktop, holding `lines` lines of 70 characters.
struct Scene {
  explicit Scene(int lines) {
    auto backend = std::make_unique<HeadlessBackend>(80, 25, true);
    term = backend.get();
    app = std::make_unique<TApplication>(std::move(backend));
    app->InitViews();
    window = app->InsertWindow(std::make_unique<TEditWindow>(TRect(0, 0, 80, 23), "", wnNoNumber));
    std::string text;
    for (int i = 0; i < lines; ++i) {
      std::string line = "line " + std::to_string(i) + "\tsome text to fill the width of the window";
      line.resize(70, '.');
      text += line + "\n";
    }
    window->editor->SetText(text);
    app->UpdateScreen();
  }
  void Press(std::uint16_t code, std::uint8_t ch = 0) {
    TEvent e = TEvent::Key(code, ch);
    window->editor->HandleEvent(e);
  }
  HeadlessBackend* term = nullptr;
  std::unique_ptr<TApplication> app;
  TEditWindow* window = nullptr;
};

void BM_DrawFullEditWindow(benchmark::State& state) {
  Scene scene(5000);
  scene.Press(kbPgDn);
  for (auto _ : state) {
    scene.app->Invalidate();
    scene.app->UpdateScreen();
  }
}
BENCHMARK(BM_DrawFullEditWindow);

// One typed character and its frame; Backspace takes it away again on the
// next turn so the text stays the same size.
void BM_TypeKey(benchmark::State& state) {
  Scene scene(5000);
  scene.Press(kbDown);
  long cells = 0;
  long keys = 0;
  for (auto _ : state) {
    if (keys % 2 == 0)
      scene.Press(CharKeyCode('x'), 'x');
    else
      scene.Press(kbBack);
    scene.app->UpdateScreen();
    cells += scene.term->LastChangedCells();
    ++keys;
  }
  state.counters["cells_per_key"] = static_cast<double>(cells) / static_cast<double>(keys);
}
BENCHMARK(BM_TypeKey);

// The frames of typing go through the ncurses backend into a file: the
// bytes a terminal receives for one typed key, after the first full frame.
void BM_BytesPerTypedKey(benchmark::State& state) {
  std::FILE* in = std::fopen("/dev/null", "r");
  std::FILE* out = std::tmpfile();
  auto curses = vx::bench::OpenCursesOn(in, out);
  if (!curses) {
    state.SkipWithError("no terminal description for xterm-256color");
    return;
  }
  Scene scene(200);
  scene.Press(kbDown);
  scene.Press(kbEnd);  // typing at a line's end changes the typed cell and the indicator
  scene.app->UpdateScreen();
  curses->Present(scene.app->Frame(), scene.app->Cursor());
  long bytes = 0;
  long cells = 0;
  long keys = 0;
  for (auto _ : state) {
    const long before = vx::bench::FileSize(out);
    scene.Press(CharKeyCode('x'), 'x');
    scene.app->UpdateScreen();
    curses->Present(scene.app->Frame(), scene.app->Cursor());
    bytes += vx::bench::FileSize(out) - before;
    cells += scene.term->LastChangedCells();
    ++keys;
  }
  state.counters["bytes_per_key"] = static_cast<double>(bytes) / static_cast<double>(keys);
  state.counters["cells_per_key"] = static_cast<double>(cells) / static_cast<double>(keys);
  curses.reset();
  std::fclose(in);
  std::fclose(out);
}
BENCHMARK(BM_BytesPerTypedKey)->Iterations(200);

// A 20 MiB text file of 64-byte lines, made once.
const std::string& BigFile() {
  static const std::string kPath = [] {
    const std::string p =
        (std::filesystem::temp_directory_path() / ("vx_editor_bench_" + std::to_string(::getpid()) + ".txt")).string();
    std::ofstream out(p, std::ios::binary);
    std::string line(63, 'a');
    line += '\n';
    for (int i = 0; i < (20 << 20) / 64; ++i) {
      std::snprintf(line.data(), 12, "%010d", i);
      line[10] = ' ';
      out << line;
    }
    std::atexit([] { std::filesystem::remove(kPath); });
    return p;
  }();
  return kPath;
}

void BM_Open20MiBAndJumpToEnd(benchmark::State& state) {
  const std::string& path = BigFile();
  auto backend = std::make_unique<HeadlessBackend>(80, 25, true);
  TApplication app(std::move(backend));
  app.InitViews();
  for (auto _ : state) {
    auto* w = app.InsertWindow(std::make_unique<TEditWindow>(TRect(0, 0, 80, 23), path, wnNoNumber));
    if (w == nullptr) {
      state.SkipWithError("the file could not be read");
      return;
    }
    TEvent e = TEvent::Key(kbCtrlPgDn);
    w->editor->HandleEvent(e);
    app.UpdateScreen();
    state.PauseTiming();
    app.DeskTop()->Remove(w);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Open20MiBAndJumpToEnd)->Unit(benchmark::kMillisecond)->Iterations(5);

// Heap bytes in use (the allocator's own count, large blocks included).
std::size_t HeapInUse() {
  const struct mallinfo2 info = ::mallinfo2();
  return info.uordblks + info.hblkhd;
}

// A 20 MiB file of Russian prose in UTF-8 (two bytes a letter), made once.
const std::string& RussianUtf8File() {
  static const std::string kPath = [] {
    const std::string p =
        (std::filesystem::temp_directory_path() / ("vx_editor_bench_ru_" + std::to_string(::getpid()) + ".txt"))
            .string();
    std::ofstream out(p, std::ios::binary);
    const std::string line = "Осенью в нашем городе рано темнеет, и фонари горят вдоль реки.\n";
    for (std::size_t written = 0; written < (20u << 20); written += line.size()) out << line;
    std::atexit([] { std::filesystem::remove(kPath); });
    return p;
  }();
  return kPath;
}

// Opening it in an edit window: the first screen drawn, then Ctrl+PgDn and
// the last screen. "held" is the heap the open window keeps, as a multiple of
// the file's size.
void BM_OpenRussianUtf8AndJumpToEnd(benchmark::State& state) {
  const std::string& path = RussianUtf8File();
  const double file_size = static_cast<double>(std::filesystem::file_size(path));
  auto backend = std::make_unique<HeadlessBackend>(80, 25, true);
  TApplication app(std::move(backend));
  app.InitViews();
  app.UpdateScreen();
  double held = 0;
  for (auto _ : state) {
    const std::size_t before = HeapInUse();
    auto* w = app.InsertWindow(std::make_unique<TEditWindow>(TRect(0, 0, 80, 23), path, wnNoNumber));
    if (w == nullptr) {
      state.SkipWithError("the file could not be read");
      return;
    }
    app.UpdateScreen();
    TEvent e = TEvent::Key(kbCtrlPgDn);
    w->editor->HandleEvent(e);
    app.UpdateScreen();
    state.PauseTiming();
    held = static_cast<double>(HeapInUse() - before) / file_size;
    app.DeskTop()->Remove(w);
    state.ResumeTiming();
  }
  state.counters["held"] = held;
}
BENCHMARK(BM_OpenRussianUtf8AndJumpToEnd)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

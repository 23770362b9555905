// links: vx_terminal
// The cost of showing frames through the ncurses backend, writing to a file
// instead of a terminal: a whole new 80x25 frame, an unchanged frame, and the
// bytes a one-cell change sends (counters "bytes_*").

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "curses_output.h"
#include "ui/terminal/ncurses_backend.h"

namespace {

using vx::ui::Cell;
using vx::ui::CursorState;
using vx::ui::ScreenBuffer;

// A desktop-like frame: a shaded background, a framed blue window, text.
ScreenBuffer SampleFrame(int variant) {
  // 80 by 25 cells, the size OpenCursesOn sets through LINES and COLUMNS.
  ScreenBuffer frame(80, 25);
  frame.Fill(Cell{U'▒', 0x71});
  // The window covers rows 2 to 19 and columns 5 to 69; edge is true only on its outer border.
  for (int y = 2; y < 20; ++y) {
    for (int x = 5; x < 70; ++x) {
      const bool edge = y == 2 || y == 19 || x == 5 || x == 69;
      // Letters that no scroll or shift of another variant reproduces.
      const unsigned mix = static_cast<unsigned>(x * 7919 + y * 104729 + variant * 1299709);
      // Interior cells get a letter a to z from the mixed position; variant enters the mix, so
      // variants 0 and 1 differ cell by cell.
      const auto ch = static_cast<char32_t>(edge ? U'═' : U'a' + (mix ^ (mix >> 7)) % 26);
      frame.At(x, y) = Cell{ch, static_cast<std::uint8_t>(edge ? 0x1F : 0x1E)};
    }
  }
  for (int x = 0; x < 80; ++x) {
    // The top row cycles through 32 letters from А: with variant 0, x = 0 gives А and x = 32 gives
    // А again; variant 1 shifts every letter by one.
    frame.At(x, 0) = Cell{static_cast<char32_t>(U'А' + (x + variant) % 32), 0x70};
  }
  return frame;
}

// Output goes to /dev/null, so only time is measured here, not bytes.
void BM_PresentWholeNewFrame(benchmark::State& state) {
  std::FILE* in = std::fopen("/dev/null", "r");
  std::FILE* out = std::fopen("/dev/null", "w");
  auto backend = vx::bench::OpenCursesOn(in, out);
  if (!backend) {
    state.SkipWithError("no terminal description for xterm-256color");
    return;
  }
  const ScreenBuffer frames[2] = {SampleFrame(0), SampleFrame(1)};
  int i = 0;
  // i ^= 1 gives 1, 0, 1 and so on, so each Present receives the other frame than the last one,
  // starting with frames[1].
  for (auto _ : state) backend->Present(frames[i ^= 1], CursorState{});
  backend.reset();
  std::fclose(in);
  std::fclose(out);
}
BENCHMARK(BM_PresentWholeNewFrame);

void BM_PresentUnchangedFrame(benchmark::State& state) {
  std::FILE* in = std::fopen("/dev/null", "r");
  std::FILE* out = std::fopen("/dev/null", "w");
  auto backend = vx::bench::OpenCursesOn(in, out);
  if (!backend) {
    state.SkipWithError("no terminal description for xterm-256color");
    return;
  }
  const ScreenBuffer frame = SampleFrame(0);
  // The first Present happens before timing, so the loop times only frames identical to what the
  // backend last showed.
  backend->Present(frame, CursorState{});
  for (auto _ : state) backend->Present(frame, CursorState{});
  backend.reset();
  std::fclose(in);
  std::fclose(out);
}
BENCHMARK(BM_PresentUnchangedFrame);

// Bytes sent: the first frame, a whole new frame, and one changed cell.
void BM_BytesSent(benchmark::State& state) {
  std::FILE* in = std::fopen("/dev/null", "r");
  // A real temporary file, unlike /dev/null, so FileSize can count the bytes each Present writes.
  std::FILE* out = std::tmpfile();
  auto backend = vx::bench::OpenCursesOn(in, out);
  if (!backend) {
    state.SkipWithError("no terminal description for xterm-256color");
    return;
  }
  ScreenBuffer frame = SampleFrame(0);
  long first = 0, whole = 0, one_cell = 0;
  // Each iteration measures the whole sequence; the counters keep only the last iteration's
  // values.
  for (auto _ : state) {
    const long start = vx::bench::FileSize(out);
    backend->Present(frame, CursorState{});
    const long after_first = vx::bench::FileSize(out);
    backend->Present(SampleFrame(1), CursorState{});
    const long after_whole = vx::bench::FileSize(out);
    // Showing frame again first means before_cell starts from a state matching frame, so one_cell
    // counts only the single change below.
    backend->Present(frame, CursorState{});
    const long before_cell = vx::bench::FileSize(out);
    // Cell (40, 12) lies inside the window; toggling between x and y makes it differ from what was
    // last shown on every run.
    frame.At(40, 12).ch = frame.At(40, 12).ch == 'x' ? 'y' : 'x';
    backend->Present(frame, CursorState{});
    one_cell = vx::bench::FileSize(out) - before_cell;
    first = after_first - start;
    whole = after_whole - after_first;
    state.PauseTiming();
    // Untimed: a new backend and an emptied file, so the next iteration's first frame is measured
    // from the same starting point.
    backend.reset();
    std::rewind(out);
    if (ftruncate(fileno(out), 0) != 0) state.SkipWithError("cannot truncate the output file");
    backend = vx::bench::OpenCursesOn(in, out);
    // Undoes the change to cell (40, 12) made above.
    frame = SampleFrame(0);
    state.ResumeTiming();
  }
  state.counters["bytes_first_frame"] = static_cast<double>(first);
  state.counters["bytes_new_frame"] = static_cast<double>(whole);
  state.counters["bytes_one_cell"] = static_cast<double>(one_cell);
  backend.reset();
  std::fclose(in);
  std::fclose(out);
}
// Three runs suffice because the counters report byte counts, not timing.
BENCHMARK(BM_BytesSent)->Iterations(3);

}  // namespace

// links: vx_document vx_text
// The document model on large texts (UTF-8 inside): opening a 20 MiB file
// (UTF-8, code page 866, Windows-1251, KOI8-R), finding its last line, typing
// in its middle, searching 100 MB, replacing all in 20 MiB.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "document/document.h"
#include "document/motion.h"
#include "document/search.h"
#include "document/single_byte_text.h"
#include "text/cp866.h"

namespace vx {
namespace {

// Lines of about 60 bytes of Russian and Latin words (UTF-8), `bytes` in total.
std::string MakeText(std::size_t bytes, const char* line_end = "\n") {
  const std::string words[] = {"студент", "editor", "текст", "line", "Поиск", "cat", "x1", "word_2"};
  std::string text;
  text.reserve(bytes + 100);
  std::size_t n = 0;
  while (text.size() < bytes) {
    std::size_t line_start = text.size();
    while (text.size() - line_start < 60) {
      text += words[(n * 7 + n / 3) % std::size(words)];
      text += ' ';
      ++n;
    }
    text += line_end;
  }
  return text;
}

std::string WriteTemp(const std::string& name, const std::string& bytes) {
  const std::string path = (std::filesystem::temp_directory_path() / name).string();
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

constexpr std::size_t k20MiB = 20u << 20;

// A file of the text in code page 866, or in UTF-8 (range(1) = 1).
void BM_Open20MiB(benchmark::State& state) {
  const bool crlf = state.range(0) != 0;
  const bool utf8 = state.range(1) != 0;
  std::string bytes = MakeText(k20MiB, crlf ? "\r\n" : "\n");
  if (!utf8) bytes = Utf8ToCp866(bytes).text;
  const std::string path = WriteTemp("vx_bench_open.txt", bytes);
  for (auto _ : state) {
    Document doc;
    benchmark::DoNotOptimize(doc.Load(path).Ok());
    benchmark::DoNotOptimize(doc.Buffer().LineCount());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
  std::remove(path.c_str());
}
BENCHMARK(BM_Open20MiB)
    ->ArgNames({"crlf", "utf8"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

// A 20 MiB file in Windows-1251 (0) or KOI8-R (1): the encoding is detected
// from its letters, then the text is converted through a table.
void BM_OpenSingleByte20MiB(benchmark::State& state) {
  const SingleByteEncoding encoding =
      state.range(0) == 0 ? SingleByteEncoding::kWindows1251 : SingleByteEncoding::kKoi8r;
  std::string bytes;
  AppendSingleByte(bytes, encoding, Cp866ToUtf8(MakeText(k20MiB)));
  const std::string path = WriteTemp("vx_bench_open_single_byte.txt", bytes);
  for (auto _ : state) {
    Document doc;
    benchmark::DoNotOptimize(doc.Load(path).Ok());
    benchmark::DoNotOptimize(doc.Buffer().LineCount());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
  std::remove(path.c_str());
}
BENCHMARK(BM_OpenSingleByte20MiB)->ArgName("koi8r")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same open as the edit window does it: with a progress callback, so the
// file is read, converted and indexed in chunks with a report after each.
void BM_Open20MiBReporting(benchmark::State& state) {
  std::string bytes = MakeText(k20MiB, "\r\n");
  const std::string path = WriteTemp("vx_bench_open_reporting.txt", bytes);
  std::size_t reports = 0;
  const FileProgress progress = [&reports](std::uint64_t, std::uint64_t) {
    ++reports;
    return true;
  };
  for (auto _ : state) {
    Document doc;
    benchmark::DoNotOptimize(doc.Load(path, progress).Ok());
    benchmark::DoNotOptimize(doc.Buffer().LineCount());
  }
  state.counters["reports"] = static_cast<double>(reports) / static_cast<double>(state.iterations());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
  std::remove(path.c_str());
}
BENCHMARK(BM_Open20MiBReporting)->Unit(benchmark::kMillisecond);

void BM_JumpToEnd(benchmark::State& state) {
  Document doc(MakeText(k20MiB));
  for (auto _ : state) {
    const std::size_t last = doc.Buffer().LineCount() - 1;
    const std::size_t pos = MoveLines(doc.Buffer(), 0, static_cast<long>(last), 40);
    benchmark::DoNotOptimize(doc.Buffer().LineOf(pos));
  }
}
BENCHMARK(BM_JumpToEnd);

// Typing keys in the middle of a 20 MiB text; with range(0) = 1 every key goes
// to the other end of the text, so the gap travels half the text each time.
void BM_TypeInMiddle(benchmark::State& state) {
  const bool jumping = state.range(0) != 0;
  Document doc(MakeText(k20MiB));
  std::size_t pos = doc.size() / 2;
  std::size_t key = 0;
  for (auto _ : state) {
    if (jumping) pos = (++key % 2) ? doc.size() / 4 : doc.size() * 3 / 4;
    doc.SetCursor(pos);
    doc.ReplaceSelection("a", EditKind::kTyping);
    pos = doc.CurrentSelection().cursor;
  }
}
BENCHMARK(BM_TypeInMiddle)->ArgName("jumping")->Arg(0)->Arg(1);

// A missing phrase. Case-insensitive search looks for the needle's rarest
// letter: "г" of "Нет такого" never occurs in the text, "у" of "Поиск
// студента" in every eighth word (range(1) = 1).
void BM_Search100MB(benchmark::State& state) {
  const SearchOptions options{state.range(0) != 0, false};
  Document doc(MakeText(100'000'000));
  doc.Insert(doc.size() / 2, "x");  // put the gap in the middle
  const std::string needle = state.range(1) != 0 ? "Поиск студента" : "Нет такого";
  for (auto _ : state) benchmark::DoNotOptimize(FindNext(doc.Buffer(), needle, 0, options));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(BM_Search100MB)
    ->ArgNames({"caseSensitive", "frequentAnchor"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

// Searching backwards (Find previous) over the same text.
void BM_SearchBack100MB(benchmark::State& state) {
  const SearchOptions options{state.range(0) != 0, false};
  Document doc(MakeText(100'000'000));
  doc.Insert(doc.size() / 2, "x");
  for (auto _ : state) benchmark::DoNotOptimize(FindPrevious(doc.Buffer(), "Поиск студента", doc.size(), options));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(BM_SearchBack100MB)->ArgName("caseSensitive")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ReplaceAll20MiB(benchmark::State& state) {
  const std::string text = MakeText(k20MiB);
  const std::string word = "текст";
  std::size_t replaced = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Document doc(text);
    state.ResumeTiming();
    replaced = doc.ReplaceAll(word, state.range(0) ? "a longer replacement" : "t", {});
    benchmark::DoNotOptimize(doc.size());
    state.PauseTiming();
    doc = Document();
    state.ResumeTiming();
  }
  state.counters["replaced"] = static_cast<double>(replaced);
}
BENCHMARK(BM_ReplaceAll20MiB)->ArgName("growing")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_UndoReplaceAll20MiB(benchmark::State& state) {
  Document doc(MakeText(k20MiB));
  doc.ReplaceAll("текст", "t", {});
  for (auto _ : state) {
    doc.Undo();
    doc.Redo();
  }
}
BENCHMARK(BM_UndoReplaceAll20MiB)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vx

// links: vx_dictionary vx_text
// Looking words up in the full english.dic (built by tools/build-dictionary.sh
// from the Mueller dictionary): the whole LookupWord request as the dialog
// makes it (open, search, read, close), found and not found, and the index
// search alone in a file kept open. The file is taken from $VX_DICTIONARY,
// the current directory, or build/<dir>/src/app beside this program; without
// it every benchmark is skipped.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "dictionary/index_search.h"
#include "dictionary/lookup.h"

namespace {

std::filesystem::path FindDictionary() {
  if (const char* path = std::getenv("VX_DICTIONARY")) return path;
  if (std::filesystem::exists("english.dic")) return std::filesystem::absolute("english.dic");
  const auto self = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const auto beside = self.parent_path() / "src" / "app" / "english.dic";
  return std::filesystem::exists(beside) ? beside : std::filesystem::path();
}

// Every key of the index, walked from the start: only to choose words to look up.
std::vector<std::string> AllKeys(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> keys;
  std::size_t pos = 0;
  std::size_t index_end = bytes.size();
  while (pos + 6 < index_end) {
    const std::size_t end = bytes.find('\1', pos + 1);
    if (end == std::string::npos || end + 5 > bytes.size()) break;
    keys.push_back(bytes.substr(pos + 1, end - pos - 1));
    if (keys.size() == 1) {
      index_end = 0;
      for (int i = 0; i < 4; ++i) index_end |= std::size_t{static_cast<unsigned char>(bytes[end + 1 + i])} << (8 * i);
    }
    pos = end + 5;
  }
  return keys;
}

struct Fixture {
  std::filesystem::path path = FindDictionary();
  std::vector<std::string> words;
  Fixture() {
    if (path.empty()) return;
    std::vector<std::string> keys = AllKeys(path);
    std::mt19937 random(7);
    for (int i = 0; i < 4096 && !keys.empty(); ++i) words.push_back(keys[random() % keys.size()]);
  }
};

const Fixture& Words() {
  static const Fixture kFixture;
  return kFixture;
}

void LookupWords(benchmark::State& state, const std::string& suffix) {
  const Fixture& f = Words();
  if (f.words.empty()) {
    state.SkipWithError("english.dic not found: run tools/build-dictionary.sh or set VX_DICTIONARY");
    return;
  }
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(f.path.parent_path());
  const std::string stem = f.path.stem().string();
  vx::MemoData memo;
  std::size_t i = 0;
  for (auto _ : state) {
    const auto status = vx::LookupWord(vx::ShortString(f.words[i++ % f.words.size()] + suffix), memo, stem, {});
    benchmark::DoNotOptimize(status);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
  std::filesystem::current_path(previous);
}

void BM_LookupWordFound(benchmark::State& state) { LookupWords(state, ""); }
void BM_LookupWordNotFound(benchmark::State& state) { LookupWords(state, "QX"); }

// Counts the reads and bytes the search asks for.
class CountingSource final : public vx::ByteSource {
 public:
  explicit CountingSource(const vx::ByteSource& file) : file_(file) {}
  std::uint64_t Size() const override { return file_.Size(); }
  bool ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const override {
    ++reads;
    bytes += out.size();
    return file_.ReadAt(offset, out);
  }
  mutable std::uint64_t reads = 0;
  mutable std::uint64_t bytes = 0;

 private:
  const vx::ByteSource& file_;
};

void BM_IndexSearchOpenFile(benchmark::State& state) {
  const Fixture& f = Words();
  auto file = f.path.empty() ? std::nullopt : vx::FileByteSource::Open(f.path.string());
  if (f.words.empty() || !file) {
    state.SkipWithError("english.dic not found: run tools/build-dictionary.sh or set VX_DICTIONARY");
    return;
  }
  CountingSource counted(*file);
  std::string translation;
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(vx::FindTranslation(counted, f.words[i++ % f.words.size()], translation));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
  const double lookups = static_cast<double>(state.iterations());
  state.counters["reads_per_lookup"] = static_cast<double>(counted.reads) / lookups;
  state.counters["bytes_per_lookup"] = static_cast<double>(counted.bytes) / lookups;
}

BENCHMARK(BM_LookupWordFound);
BENCHMARK(BM_LookupWordNotFound);
BENCHMARK(BM_IndexSearchOpenFile);

}  // namespace

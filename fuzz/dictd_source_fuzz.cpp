// links: vx_dictionary vx_text
// Arbitrary bytes as a dictd dictionary for varnelix-mkdict's converter: the
// input is split at its first 0xFF byte into the index text and the article
// data. The conversion must not crash or throw, every translation must fit a
// record, and the entries must always make a dictionary file in which every
// key is found again.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dictionary/byte_source.h"
#include "dictionary/dictd_source.h"
#include "dictionary/dictionary_format.h"
#include "dictionary/index_search.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = std::min(input.find('\xFF'), input.size());
  const std::string_view index = input.substr(0, split);
  const std::string_view articles = input.substr(std::min(split + 1, input.size()));

  vx::dictd::ConversionReport report;
  const auto entries = vx::dictd::ConvertDictd(index, articles, report);
  if (!vx::CheckDictionaryEntries(entries).empty()) __builtin_trap();
  if (entries.empty()) return 0;
  const std::string image = vx::BuildDictionaryImage(entries);
  const vx::MemoryByteSource file(image);
  std::string translation;
  for (const auto& entry : entries) {
    if (vx::FindTranslation(file, entry.key, translation) != vx::SearchResult::kFound) __builtin_trap();
    if (translation != entry.translation) __builtin_trap();
  }
  return 0;
}

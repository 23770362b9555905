/*
 * Turns a list of entries into the bytes of a dictionary file. CheckDictionaryEntries reports the
 * first reason the entries cannot be written. BuildDictionaryImage runs that check, sorts the
 * entries with KeyLess and writes the index and the records in one pass. IndexSize gives the index
 * length in advance, so each offset can be computed before any record is written.
 */
#include "dictionary/dictionary_format.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace vx {
namespace {

// Four bytes, least significant first, as the format requires; 0x00000102 is written as 02 01 00
// 00.
void AppendOffset(std::string& out, std::uint32_t offset) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((offset >> shift) & 0xFF));
}

// Each index entry is its key plus six bytes: the start mark, the end mark and the four offset
// bytes. Keys "A" and "BC" give 7 + 8 = 15.
std::uint64_t IndexSize(const std::vector<DictionaryEntry>& entries) {
  std::uint64_t size = 0;
  for (const auto& entry : entries) size += entry.key.size() + 6;
  return size;
}

}  // namespace

bool KeyLess(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  // memcmp compares bytes as unsigned char, which gives the unsigned order the index needs; an
  // empty side skips the call.
  const int order = common == 0 ? 0 : std::memcmp(a.data(), b.data(), common);
  // With equal common bytes the shorter key comes first, so "AB" sorts before "ABC".
  return order != 0 ? order < 0 : a.size() < b.size();
}

std::string CheckDictionaryEntries(const std::vector<DictionaryEntry>& entries) {
  std::uint64_t total = IndexSize(entries);
  for (const auto& entry : entries) {
    if (entry.key.empty()) return "empty key";
    if (entry.key.find_first_of(std::string_view("\0\1", 2)) != std::string::npos)
      return "key contains a 0x00 or 0x01 byte: " + entry.key;
    if (entry.translation.size() > kMaxTranslationLength)
      return "translation longer than 255 bytes for key " + entry.key;
    total += 1 + entry.translation.size();
  }
  // Records are addressed by 32-bit offsets, so the whole file must fit in that range.
  if (total > std::numeric_limits<std::uint32_t>::max()) return "file would exceed 4 GiB";
  std::vector<std::string_view> keys;
  keys.reserve(entries.size());
  for (const auto& entry : entries) keys.push_back(entry.key);
  std::sort(keys.begin(), keys.end(), KeyLess);
  // After sorting, equal keys sit next to each other, so one adjacent scan finds any duplicate.
  auto twin = std::adjacent_find(keys.begin(), keys.end());
  if (twin != keys.end()) return "duplicate key " + std::string(*twin);
  return {};
}

std::string BuildDictionaryImage(std::vector<DictionaryEntry> entries) {
  if (std::string problem = CheckDictionaryEntries(entries); !problem.empty()) throw std::invalid_argument(problem);
  std::sort(entries.begin(), entries.end(),
            [](const DictionaryEntry& a, const DictionaryEntry& b) { return KeyLess(a.key, b.key); });
  std::string index;
  std::string records;
  const std::uint64_t index_size = IndexSize(entries);
  index.reserve(index_size);
  for (const auto& entry : entries) {
    index.push_back(static_cast<char>(kKeyStartMark));
    index += entry.key;
    index.push_back(static_cast<char>(kKeyEndMark));
    // The offset is taken before the record is appended, so the first entry points exactly at the
    // end of the index.
    AppendOffset(index, static_cast<std::uint32_t>(index_size + records.size()));
    // The length fits in one byte because the check limited translations to 255 bytes.
    records.push_back(static_cast<char>(entry.translation.size()));
    records += entry.translation;
  }
  return index + records;
}

}  // namespace vx

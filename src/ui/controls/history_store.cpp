/*
 * Keeps every history list in one flat byte area, newest first, plus an in-memory list per id for
 * UTF-8 texts. EntrySizeAt is the one parser of the area: each walk starts at offset 1 and stops
 * at the first offset where no whole entry begins. Add edits the area in place, deleting an equal
 * entry of the list, dropping entries from the end until the new one fits, and inserting it right
 * after the leading zero byte. AddUtf8 updates the memory list and also calls Add when the text
 * converts to code page 866.
 */
#include "ui/controls/history_store.h"

#include <algorithm>

#include "text/cp866.h"

namespace vx::ui {
namespace {

// The length is a single byte, so a text holds at most 255 bytes, the kMaxText limit.
constexpr std::size_t kEntryHeader = 3;  // zero byte, list number, length

// Size of the entry that starts at offset, or 0 when no whole entry starts there.
std::size_t EntrySizeAt(std::span<const std::uint8_t> area, std::size_t offset) {
  // A header needs three bytes and must begin with zero; otherwise 0 reports that no entry starts
  // here.
  if (offset + kEntryHeader > area.size() || area[offset] != 0) return 0;
  const std::size_t size = kEntryHeader + area[offset + 2];
  // Example: bytes 0, 2, 3, 'a', 'b', 'c' at the offset give size 6, provided those six bytes lie
  // inside the area.
  return offset + size <= area.size() ? size : 0;
}

}  // namespace

std::vector<HistoryStore::Span> HistoryStore::EntriesOf(std::uint8_t id) const {
  std::vector<Span> found;
  // Offset 0 is the area's leading zero byte, not an entry.
  for (std::size_t at = 1; at < area_.size();) {
    const std::size_t size = EntrySizeAt(area_, at);
    if (size == 0) break;
    if (area_[at + 1] == id) found.push_back({at, size});
    at += size;
  }
  return found;
}

void HistoryStore::DropOldestUntilFree(std::size_t needed) {
  // Each pass drops the last, oldest whole entry of the area, whatever its list, until needed more
  // bytes fit in kCapacity or only the leading byte is left.
  while (area_.size() + needed > kCapacity && area_.size() > 1) {
    std::size_t last = 1;
    // Walks to the start of the last whole entry.
    for (std::size_t at = 1, size = 0; (size = EntrySizeAt(area_, at)) != 0; at += size) {
      last = at;
    }
    area_.resize(last);
  }
}

void HistoryStore::Add(std::uint8_t id, std::string_view text) {
  if (text.empty()) return;
  // Cut to kMaxText so the length fits its one byte.
  text = text.substr(0, std::min(text.size(), kMaxText));
  for (const Span& s : EntriesOf(id)) {
    const auto* chars = area_.data() + s.offset + kEntryHeader;
    if (std::string_view(reinterpret_cast<const char*>(chars), s.size - kEntryHeader) == text) {
      // Erasing shifts the bytes behind it, so the spans are stale and the loop stops after the
      // first match.
      area_.erase(area_.begin() + static_cast<std::ptrdiff_t>(s.offset),
                  area_.begin() + static_cast<std::ptrdiff_t>(s.offset + s.size));
      break;  // the store never holds the same text twice in one list
    }
  }
  std::vector<std::uint8_t> entry{0, id, static_cast<std::uint8_t>(text.size())};
  entry.insert(entry.end(), text.begin(), text.end());
  DropOldestUntilFree(entry.size());
  // Inserted after the leading zero byte, so it becomes the newest entry.
  area_.insert(area_.begin() + 1, entry.begin(), entry.end());
}

void HistoryStore::AddUtf8(std::uint8_t id, std::string_view utf8) {
  if (utf8.empty()) return;
  std::vector<std::string>& list = utf8_lists_[id];
  // An equal text is removed first, so it moves to the front instead of repeating.
  std::erase(list, utf8);
  list.insert(list.begin(), std::string(utf8));
  // As much memory as the area's, at most: the oldest go first.
  std::size_t total = 0;
  // Keeps entries from the newest while their sizes sum to at most kCapacity, but the newest
  // always stays. Sizes 600, 300, 200 pass 1024 at the third, so two are kept.
  for (std::size_t k = 0; k < list.size(); ++k) {
    total += list[k].size();
    if (total > kCapacity && k > 0) {
      list.resize(k);
      break;
    }
  }
  const Cp866Decoded cp866 = Utf8ToCp866(utf8);
  // The area gets the text only when the conversion reports no bad position and the result fits
  // kMaxText.
  if (cp866.bad_position == 0 && cp866.text.size() <= kMaxText) Add(id, cp866.text);
}

std::vector<std::string> HistoryStore::Utf8Entries(std::uint8_t id) const {
  std::vector<std::string> entries;
  // Memory texts come first; the area's texts follow only when the memory list lacks them.
  if (const auto it = utf8_lists_.find(id); it != utf8_lists_.end()) entries = it->second;
  for (const std::string& cp866 : Entries(id)) {
    std::string utf8 = Cp866ToUtf8(cp866);
    if (std::find(entries.begin(), entries.end(), utf8) == entries.end()) entries.push_back(std::move(utf8));
  }
  return entries;
}

int HistoryStore::Count(std::uint8_t id) const { return static_cast<int>(EntriesOf(id).size()); }

std::string HistoryStore::Entry(std::uint8_t id, int index) const {
  // Each call reparses the area, so Entries walks it once for the count and once per entry.
  const std::vector<Span> spans = EntriesOf(id);
  if (index < 0 || index >= static_cast<int>(spans.size())) return {};
  const Span& s = spans[static_cast<std::size_t>(index)];
  const auto* chars = area_.data() + s.offset + kEntryHeader;
  return std::string(reinterpret_cast<const char*>(chars), s.size - kEntryHeader);
}

std::vector<std::string> HistoryStore::Entries(std::uint8_t id) const {
  std::vector<std::string> texts;
  const int n = Count(id);
  for (int i = 0; i < n; ++i) texts.push_back(Entry(id, i));
  return texts;
}

bool HistoryStore::LoadArea(std::span<const std::uint8_t> bytes) {
  Clear();
  // Empty input or a missing leading zero leaves the cleared store and returns false.
  if (bytes.empty() || bytes[0] != 0) return false;
  // Bytes past kCapacity are never read.
  const auto limited = bytes.first(std::min(bytes.size(), kCapacity));
  std::size_t end = 1;
  while (const std::size_t size = EntrySizeAt(limited, end)) end += size;
  area_.assign(limited.begin(), limited.begin() + static_cast<std::ptrdiff_t>(end));
  // True only when every input byte belonged to a whole entry within the capacity.
  return end == bytes.size();
}

HistoryStore& HistoryLists() {
  // One function-local static shared by every caller.
  static HistoryStore store;
  return store;
}

}  // namespace vx::ui

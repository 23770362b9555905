#include "dictionary/index_search.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "dictionary/dictionary_format.h"

namespace vx {
namespace {

// Below this many bytes of index the search walks the entries one by one.
constexpr std::uint64_t kWalkSpan = 2048;
// Entries that must follow a candidate start, well formed, before it is trusted.
constexpr int kResyncChain = 3;

// Byte access to [0, limit) of the file through one cached window.
class WindowReader {
 public:
  WindowReader(const ByteSource& file, std::uint64_t limit) : file_(file), limit_(limit) {}
  void SetLimit(std::uint64_t limit) { limit_ = limit; }
  std::uint64_t Limit() const { return limit_; }
  bool Failed() const { return failed_; }

  // The byte at pos, or -1 at or past the limit or on a read error.
  int Byte(std::uint64_t pos) {
    if (pos >= limit_) return -1;
    if (pos < start_ || pos >= start_ + length_) {
      const std::uint64_t count = std::min<std::uint64_t>(buffer_.size(), limit_ - pos);
      if (!file_.ReadAt(pos, std::span(buffer_.data(), count))) {
        failed_ = true;
        length_ = 0;
        return -1;
      }
      start_ = pos;
      length_ = count;
    }
    return buffer_[pos - start_];
  }

 private:
  const ByteSource& file_;
  std::uint64_t limit_;
  std::array<std::uint8_t, 512> buffer_{};
  std::uint64_t start_ = 0;
  std::uint64_t length_ = 0;
  bool failed_ = false;
};

struct Entry {
  std::uint64_t end = 0;     // first byte behind the entry
  std::uint32_t offset = 0;  // of the translation record
  int order = 0;             // key compared with the entry's key: <0, 0, >0
};

// Parses the entry starting at pos, comparing the key with its key on the way.
std::optional<Entry> ParseEntry(WindowReader& in, std::uint64_t pos, std::string_view key) {
  if (in.Byte(pos) != kKeyStartMark) return std::nullopt;
  std::size_t matched = 0;
  int order = 0;
  std::uint64_t at = pos + 1;
  for (;; ++at) {
    const int byte = in.Byte(at);
    if (byte < 0 || byte == kKeyStartMark) return std::nullopt;
    if (byte == kKeyEndMark) break;
    if (order == 0) {
      if (matched == key.size()) {
        order = -1;  // the key is a proper prefix of this entry's key
      } else {
        const int ours = static_cast<unsigned char>(key[matched++]);
        if (ours != byte) order = ours < byte ? -1 : 1;
      }
    }
  }
  if (at == pos + 1) return std::nullopt;  // an empty key
  if (order == 0 && matched < key.size()) order = 1;
  Entry entry;
  entry.order = order;
  for (int i = 0; i < 4; ++i) {
    const int byte = in.Byte(at + 1 + i);
    if (byte < 0) return std::nullopt;
    entry.offset |= static_cast<std::uint32_t>(byte) << (8 * i);
  }
  entry.end = at + 5;
  return entry;
}

// True when pos starts an entry followed by well-formed entries up to the
// chain length or to the end of the index. A 0x00 inside an offset looks like
// a start mark; the chain rules such false starts out.
bool IsEntryStart(WindowReader& in, std::uint64_t pos) {
  for (int link = 0; link < kResyncChain && pos < in.Limit(); ++link) {
    auto entry = ParseEntry(in, pos, {});
    if (!entry) return false;
    pos = entry->end;
  }
  return true;
}

// The first entry start in [from, hi), or hi when there is none.
std::uint64_t Resync(WindowReader& in, std::uint64_t from, std::uint64_t hi) {
  for (std::uint64_t pos = from; pos < hi; ++pos) {
    if (in.Byte(pos) == kKeyStartMark && IsEntryStart(in, pos)) return pos;
    if (in.Failed()) break;
  }
  return hi;
}

// Walks the entries that tile [lo, hi) in order.
SearchResult Walk(WindowReader& in, std::uint64_t lo, std::uint64_t hi, std::string_view key, std::uint32_t& offset) {
  while (lo < hi) {
    auto entry = ParseEntry(in, lo, key);
    if (!entry || entry->end > hi) return SearchResult::kDamaged;
    if (entry->order == 0) {
      offset = entry->offset;
      return SearchResult::kFound;
    }
    if (entry->order < 0) return SearchResult::kNotFound;
    lo = entry->end;
  }
  return SearchResult::kNotFound;
}

// Binary search over byte positions: lo is always an entry start, hi the
// start of an entry or the end of the index.
SearchResult SearchIndex(WindowReader& in, std::uint64_t index_end, std::string_view key, std::uint32_t& offset) {
  std::uint64_t lo = 0;
  std::uint64_t hi = index_end;
  while (hi - lo > kWalkSpan) {
    const std::uint64_t mid = lo + (hi - lo) / 2;
    const std::uint64_t start = Resync(in, mid, hi);
    if (in.Failed()) return SearchResult::kDamaged;
    if (start == hi) break;  // one long entry spans the middle: walk it
    const auto entry = ParseEntry(in, start, key);
    if (!entry) return SearchResult::kDamaged;
    if (entry->order == 0) {
      offset = entry->offset;
      return SearchResult::kFound;
    }
    if (entry->order < 0) {
      hi = start;
    } else {
      lo = entry->end;
    }
  }
  return Walk(in, lo, hi, key, offset);
}

}  // namespace

SearchResult FindTranslation(const ByteSource& file, std::string_view key, std::string& translation) {
  translation.clear();
  const std::uint64_t size = file.Size();
  WindowReader in(file, size);
  // The first entry's record lies right behind the index, so its offset is the index size.
  const auto first = ParseEntry(in, 0, key);
  if (!first || first->offset < first->end || first->offset >= size) return SearchResult::kDamaged;
  const std::uint64_t index_end = first->offset;
  in.SetLimit(index_end);
  std::uint32_t offset = 0;
  SearchResult result = SearchResult::kFound;
  if (first->order == 0) {
    offset = first->offset;
  } else {
    result = first->order < 0 ? SearchResult::kNotFound : SearchIndex(in, index_end, key, offset);
  }
  if (result != SearchResult::kFound) return result;
  // A record must lie in the translation area and end inside the file.
  if (offset < index_end || offset >= size) return SearchResult::kDamaged;
  std::uint8_t length = 0;
  if (!file.ReadAt(offset, std::span(&length, 1))) return SearchResult::kDamaged;
  if (length > size - offset - 1) return SearchResult::kDamaged;
  translation.resize(length);
  if (length > 0 && !file.ReadAt(offset + 1, std::span(reinterpret_cast<std::uint8_t*>(translation.data()), length))) {
    translation.clear();
    return SearchResult::kDamaged;
  }
  return SearchResult::kFound;
}

}  // namespace vx

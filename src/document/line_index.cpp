#include "document/line_index.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vx {

namespace {
// Calls `fn(offset)` for the offset just after every LF in `bytes`, which
// starts at text offset `base`. Lines are short, so rather than a library
// search per line the bytes are compared 64 at a time and the hits read
// off a bit mask.
template <typename Fn>
void ForEachLineStart(std::string_view bytes, std::size_t base, Fn fn) {
  const char* begin = bytes.data();
  const std::size_t size = bytes.size();
  std::size_t at = 0;
#if defined(__SSE2__)
  const __m128i lf = _mm_set1_epi8('\n');
  auto mask16 = [&](std::size_t from) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(begin + from));
    return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, lf))));
  };
  for (; at + 64 <= size; at += 64) {
    std::uint64_t hits = mask16(at) | mask16(at + 16) << 16 | mask16(at + 32) << 32 | mask16(at + 48) << 48;
    while (hits != 0) {
      fn(base + at + static_cast<std::size_t>(std::countr_zero(hits)) + 1);
      hits &= hits - 1;
    }
  }
#endif
  for (; at < size; ++at)
    if (begin[at] == '\n') fn(base + at + 1);
}
}  // namespace

void LineIndex::Rebuild(std::string_view first, std::string_view second) {
  starts_.clear();
  auto add = [this](std::size_t offset) { starts_.push_back(offset); };
  ForEachLineStart(first, 0, add);
  ForEachLineStart(second, first.size(), add);
  gap_start_ = gap_end_ = starts_.size();
  text_size_ = first.size() + second.size();
}

bool LineIndex::Rebuild(std::string_view first, std::string_view second, const PassProgress& progress) {
  if (!progress) {
    Rebuild(first, second);
    return true;
  }
  starts_.clear();
  auto add = [this](std::size_t offset) { starts_.push_back(offset); };
  const std::string_view pieces[] = {first, second};
  std::size_t base = 0;
  for (const std::string_view piece : pieces) {
    for (std::size_t from = 0; from < piece.size(); from += kProgressChunk) {
      ForEachLineStart(piece.substr(from, kProgressChunk), base + from, add);
      if (!progress(base + std::min(piece.size(), from + kProgressChunk))) return false;
    }
    base += piece.size();
  }
  gap_start_ = gap_end_ = starts_.size();
  text_size_ = base;
  return true;
}

std::size_t LineIndex::Entry(std::size_t i) const {
  return i < gap_start_ ? starts_[i] : text_size_ - starts_[i + (gap_end_ - gap_start_)];
}

std::size_t LineIndex::LineStart(std::size_t line) const { return line == 0 ? 0 : Entry(line - 1); }

std::size_t LineIndex::CountStartsAtOrBefore(std::size_t offset) const {
  // Before the gap: ascending offsets. After it: descending distances from the end.
  auto before = std::upper_bound(starts_.begin(), starts_.begin() + gap_start_, offset);
  std::size_t count = static_cast<std::size_t>(before - starts_.begin());
  if (count < gap_start_) return count;
  if (offset > text_size_) offset = text_size_;
  const std::size_t distance = text_size_ - offset;
  // Entries after the gap with distance >= `distance` start at or before `offset`.
  auto after = std::partition_point(starts_.begin() + gap_end_, starts_.end(),
                                    [distance](std::size_t d) { return d >= distance; });
  return count + static_cast<std::size_t>(after - (starts_.begin() + gap_end_));
}

std::size_t LineIndex::LineOf(std::size_t offset) const { return CountStartsAtOrBefore(offset); }

void LineIndex::MoveGap(std::size_t index) {
  while (gap_start_ > index) {  // an absolute entry moves behind the gap
    --gap_start_;
    --gap_end_;
    starts_[gap_end_] = text_size_ - starts_[gap_start_];
  }
  while (gap_start_ < index) {  // a distance entry moves in front of the gap
    starts_[gap_start_] = text_size_ - starts_[gap_end_];
    ++gap_start_;
    ++gap_end_;
  }
}

void LineIndex::Grow(std::size_t needed) {
  if (gap_end_ - gap_start_ >= needed) return;
  const std::size_t used = starts_.size() - (gap_end_ - gap_start_);
  const std::size_t tail = starts_.size() - gap_end_;
  const std::size_t new_size = used + needed + std::max<std::size_t>(1024, used / 8);
  std::vector<std::size_t> fresh(new_size);
  std::copy(starts_.begin(), starts_.begin() + gap_start_, fresh.begin());
  std::copy(starts_.begin() + gap_end_, starts_.end(), fresh.end() - tail);
  starts_ = std::move(fresh);
  gap_end_ = new_size - tail;
}

void LineIndex::ReserveLines(std::size_t line_count) {
  if (line_count > 0 && starts_.capacity() < line_count - 1) starts_.reserve(line_count - 1);
}

void LineIndex::ReserveFor(std::string_view bytes) {
  std::size_t new_lines = 0;
  ForEachLineStart(bytes, 0, [&](std::size_t) { ++new_lines; });
  Grow(new_lines);
}

void LineIndex::Inserted(std::size_t pos, std::string_view bytes, std::size_t text_size) {
  ReserveFor(bytes);
  text_size_ = text_size;
  MoveGap(CountStartsAtOrBefore(pos));
  ForEachLineStart(bytes, pos, [this](std::size_t offset) { starts_[gap_start_++] = offset; });
  text_size_ = text_size + bytes.size();
}

void LineIndex::Erased(std::size_t from, std::size_t to, std::size_t text_size) {
  text_size_ = text_size;
  MoveGap(CountStartsAtOrBefore(from));
  // Line starts in (from, to] followed an erased LF and disappear.
  while (gap_end_ < starts_.size() && text_size_ - starts_[gap_end_] <= to) ++gap_end_;
  text_size_ = text_size - (to - from);
}

}  // namespace vx

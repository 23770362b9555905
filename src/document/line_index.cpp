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
  gapStart_ = gapEnd_ = starts_.size();
  textSize_ = first.size() + second.size();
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
  gapStart_ = gapEnd_ = starts_.size();
  textSize_ = base;
  return true;
}

std::size_t LineIndex::Entry(std::size_t i) const {
  return i < gapStart_ ? starts_[i] : textSize_ - starts_[i + (gapEnd_ - gapStart_)];
}

std::size_t LineIndex::LineStart(std::size_t line) const {
  return line == 0 ? 0 : Entry(line - 1);
}

std::size_t LineIndex::CountStartsAtOrBefore(std::size_t offset) const {
  // Before the gap: ascending offsets. After it: descending distances from the end.
  auto before = std::upper_bound(starts_.begin(), starts_.begin() + gapStart_, offset);
  std::size_t count = static_cast<std::size_t>(before - starts_.begin());
  if (count < gapStart_) return count;
  if (offset > textSize_) offset = textSize_;
  const std::size_t distance = textSize_ - offset;
  // Entries after the gap with distance >= `distance` start at or before `offset`.
  auto after = std::partition_point(starts_.begin() + gapEnd_, starts_.end(),
                                    [distance](std::size_t d) { return d >= distance; });
  return count + static_cast<std::size_t>(after - (starts_.begin() + gapEnd_));
}

std::size_t LineIndex::LineOf(std::size_t offset) const { return CountStartsAtOrBefore(offset); }

void LineIndex::MoveGap(std::size_t index) {
  while (gapStart_ > index) {  // an absolute entry moves behind the gap
    --gapStart_;
    --gapEnd_;
    starts_[gapEnd_] = textSize_ - starts_[gapStart_];
  }
  while (gapStart_ < index) {  // a distance entry moves in front of the gap
    starts_[gapStart_] = textSize_ - starts_[gapEnd_];
    ++gapStart_;
    ++gapEnd_;
  }
}

void LineIndex::Grow(std::size_t needed) {
  if (gapEnd_ - gapStart_ >= needed) return;
  const std::size_t used = starts_.size() - (gapEnd_ - gapStart_);
  const std::size_t tail = starts_.size() - gapEnd_;
  const std::size_t newSize = used + needed + std::max<std::size_t>(1024, used / 8);
  std::vector<std::size_t> fresh(newSize);
  std::copy(starts_.begin(), starts_.begin() + gapStart_, fresh.begin());
  std::copy(starts_.begin() + gapEnd_, starts_.end(), fresh.end() - tail);
  starts_ = std::move(fresh);
  gapEnd_ = newSize - tail;
}

void LineIndex::ReserveLines(std::size_t lineCount) {
  if (lineCount > 0 && starts_.capacity() < lineCount - 1) starts_.reserve(lineCount - 1);
}

void LineIndex::ReserveFor(std::string_view bytes) {
  std::size_t newLines = 0;
  ForEachLineStart(bytes, 0, [&](std::size_t) { ++newLines; });
  Grow(newLines);
}

void LineIndex::Inserted(std::size_t pos, std::string_view bytes, std::size_t textSize) {
  ReserveFor(bytes);
  textSize_ = textSize;
  MoveGap(CountStartsAtOrBefore(pos));
  ForEachLineStart(bytes, pos, [this](std::size_t offset) { starts_[gapStart_++] = offset; });
  textSize_ = textSize + bytes.size();
}

void LineIndex::Erased(std::size_t from, std::size_t to, std::size_t textSize) {
  textSize_ = textSize;
  MoveGap(CountStartsAtOrBefore(from));
  // Line starts in (from, to] followed an erased LF and disappear.
  while (gapEnd_ < starts_.size() && textSize_ - starts_[gapEnd_] <= to) ++gapEnd_;
  textSize_ = textSize - (to - from);
}

}  // namespace vx

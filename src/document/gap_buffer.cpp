/*
 * Stores text in one allocation split by a gap: text position p is at index p before gap_start_
 * and at p plus the gap width after it. Edits move the gap to their position, then write into it
 * or widen it; Grow reallocates only when the gap is too small.
 */
#include "document/gap_buffer.h"

#include <algorithm>
#include <cstring>

namespace vx {

namespace {
// Slack added when the gap runs out: at least 64 KiB, else 1/8 of the text,
// so repeated typing reallocates rarely and memory stays near 1x the text.
std::size_t Slack(std::size_t size) { return std::max<std::size_t>(64 * 1024, size / 8); }
}  // namespace

void GapBuffer::Adopt(std::unique_ptr<char[]> data, std::size_t size, std::size_t capacity) {
  data_ = std::move(data);
  capacity_ = capacity;
  // The adopted text fills the front, so the gap is all capacity - size bytes after it.
  gap_start_ = size;
  gap_end_ = capacity;
}

std::pair<std::string_view, std::string_view> GapBuffer::Pieces(std::size_t from, std::size_t to) const {
  const std::size_t gap = gap_end_ - gap_start_;
  // Only a range straddling gap_start_ splits: with the gap at [4, 10), from 2 to 7 gives stored
  // bytes 2..3 and 10..12.
  if (to <= gap_start_) return {std::string_view(data_.get() + from, to - from), {}};
  if (from >= gap_start_) return {std::string_view(data_.get() + from + gap, to - from), {}};
  return {std::string_view(data_.get() + from, gap_start_ - from),
          std::string_view(data_.get() + gap_end_, to - gap_start_)};
}

std::string GapBuffer::Copy(std::size_t from, std::size_t to) const {
  auto [first, second] = Pieces(from, to);
  std::string out;
  out.reserve(to - from);
  out.append(first).append(second);
  return out;
}

void GapBuffer::MoveGap(std::size_t pos) {
  char* d = data_.get();
  // Shifting n bytes across the gap moves it by n and keeps its width.
  if (pos < gap_start_) {
    const std::size_t n = gap_start_ - pos;
    std::memmove(d + gap_end_ - n, d + pos, n);
    gap_start_ -= n;
    gap_end_ -= n;
  } else if (pos > gap_start_) {
    const std::size_t n = pos - gap_start_;
    std::memmove(d + gap_start_, d + gap_end_, n);
    gap_start_ += n;
    gap_end_ += n;
  }
}

void GapBuffer::Grow(std::size_t needed) {
  if (gap_end_ - gap_start_ >= needed) return;
  const std::size_t text_size = size();
  const std::size_t new_capacity = text_size + needed + Slack(text_size + needed);
  auto fresh = std::make_unique_for_overwrite<char[]>(new_capacity);
  // The bytes after the gap are copied to the end of the new block, so the new gap lies between
  // the two halves.
  const std::size_t tail = capacity_ - gap_end_;
  if (gap_start_ > 0) std::memcpy(fresh.get(), data_.get(), gap_start_);
  if (tail > 0) std::memcpy(fresh.get() + new_capacity - tail, data_.get() + gap_end_, tail);
  data_ = std::move(fresh);
  gap_end_ = new_capacity - tail;
  capacity_ = new_capacity;
}

void GapBuffer::Insert(std::size_t pos, std::string_view bytes) {
  if (bytes.empty()) return;
  Grow(bytes.size());
  MoveGap(pos);
  std::memcpy(data_.get() + gap_start_, bytes.data(), bytes.size());
  gap_start_ += bytes.size();
}

void GapBuffer::Erase(std::size_t from, std::size_t to) {
  if (from >= to) return;
  MoveGap(from);
  // Erasing only widens the gap over the erased bytes; nothing is copied.
  gap_end_ += to - from;
}

void GapBuffer::Reserve(std::size_t extra) { Grow(extra); }

char* GapBuffer::ContiguousStorage(std::size_t min_capacity) {
  MoveGap(size());
  if (min_capacity > capacity_) Grow(min_capacity - size());
  return data_.get();
}

void GapBuffer::SetContiguousSize(std::size_t size) {
  // Every byte past `size` becomes gap again.
  gap_start_ = size;
  gap_end_ = capacity_;
}

}  // namespace vx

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
  gapStart_ = size;
  gapEnd_ = capacity;
}

std::pair<std::string_view, std::string_view> GapBuffer::Pieces(std::size_t from,
                                                                std::size_t to) const {
  const std::size_t gap = gapEnd_ - gapStart_;
  if (to <= gapStart_) return {std::string_view(data_.get() + from, to - from), {}};
  if (from >= gapStart_) return {std::string_view(data_.get() + from + gap, to - from), {}};
  return {std::string_view(data_.get() + from, gapStart_ - from),
          std::string_view(data_.get() + gapEnd_, to - gapStart_)};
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
  if (pos < gapStart_) {
    const std::size_t n = gapStart_ - pos;
    std::memmove(d + gapEnd_ - n, d + pos, n);
    gapStart_ -= n;
    gapEnd_ -= n;
  } else if (pos > gapStart_) {
    const std::size_t n = pos - gapStart_;
    std::memmove(d + gapStart_, d + gapEnd_, n);
    gapStart_ += n;
    gapEnd_ += n;
  }
}

void GapBuffer::Grow(std::size_t needed) {
  if (gapEnd_ - gapStart_ >= needed) return;
  const std::size_t textSize = size();
  const std::size_t newCapacity = textSize + needed + Slack(textSize + needed);
  auto fresh = std::make_unique_for_overwrite<char[]>(newCapacity);
  const std::size_t tail = capacity_ - gapEnd_;
  if (gapStart_ > 0) std::memcpy(fresh.get(), data_.get(), gapStart_);
  if (tail > 0) std::memcpy(fresh.get() + newCapacity - tail, data_.get() + gapEnd_, tail);
  data_ = std::move(fresh);
  gapEnd_ = newCapacity - tail;
  capacity_ = newCapacity;
}

void GapBuffer::Insert(std::size_t pos, std::string_view bytes) {
  if (bytes.empty()) return;
  Grow(bytes.size());
  MoveGap(pos);
  std::memcpy(data_.get() + gapStart_, bytes.data(), bytes.size());
  gapStart_ += bytes.size();
}

void GapBuffer::Erase(std::size_t from, std::size_t to) {
  if (from >= to) return;
  MoveGap(from);
  gapEnd_ += to - from;
}

void GapBuffer::Reserve(std::size_t extra) { Grow(extra); }

char* GapBuffer::ContiguousStorage(std::size_t minCapacity) {
  MoveGap(size());
  if (minCapacity > capacity_) Grow(minCapacity - size());
  return data_.get();
}

void GapBuffer::SetContiguousSize(std::size_t size) {
  gapStart_ = size;
  gapEnd_ = capacity_;
}

}  // namespace vx

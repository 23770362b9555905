/*
 * Reads and writes a byte vector at one shared position. Reads stop at the end of the vector;
 * writes overwrite from the position and grow the vector when they pass its end.
 */
#include "ui/streams/memory_stream.h"

#include <algorithm>

namespace vx::ui {

std::size_t TMemoryStream::DoRead(std::span<std::uint8_t> out) {
  // Near the end the read is short, which TStream treats as a read error.
  const std::size_t n = std::min(out.size(), bytes_.size() - position_);
  std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(position_), n, out.begin());
  position_ += n;
  return n;
}

bool TMemoryStream::DoWrite(std::span<const std::uint8_t> bytes) {
  const std::size_t end = position_ + bytes.size();
  if (end > bytes_.size()) bytes_.resize(end);
  std::copy(bytes.begin(), bytes.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(position_));
  position_ = end;
  return true;
}

}  // namespace vx::ui

#pragma once
// A selection: the fixed end (anchor) and the end that moves with the cursor,
// as byte offsets. Empty when both are equal; then it is just the cursor.

#include <algorithm>
#include <cstddef>

namespace vx {

struct Selection {
  std::size_t anchor = 0;
  std::size_t cursor = 0;

  static Selection At(std::size_t pos) { return {pos, pos}; }
  std::size_t begin() const { return std::min(anchor, cursor); }
  std::size_t end() const { return std::max(anchor, cursor); }
  bool empty() const { return anchor == cursor; }
  friend bool operator==(const Selection&, const Selection&) = default;
};

}  // namespace vx

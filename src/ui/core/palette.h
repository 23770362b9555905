#pragma once
// A view's palette: entry i (1-based) holds the index of a colour in the
// owner's palette, or, for the program, the attribute byte itself. A view
// without a palette passes its indices unchanged to its owner.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace vx::ui {

class TPalette {
 public:
  TPalette() = default;
  TPalette(std::initializer_list<std::uint8_t> entries) : entries_(entries) {}
  TPalette(const std::uint8_t* entries, std::size_t count) : entries_(entries, entries + count) {}

  std::size_t Size() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  // Entry `index`, 1-based; the caller checks 1 <= index <= Size().
  std::uint8_t operator[](std::size_t index) const { return entries_[index - 1]; }
  std::uint8_t& operator[](std::size_t index) { return entries_[index - 1]; }
  const std::vector<std::uint8_t>& Entries() const { return entries_; }
  std::vector<std::uint8_t>& Entries() { return entries_; }
  friend bool operator==(const TPalette&, const TPalette&) = default;

 private:
  std::vector<std::uint8_t> entries_;
};

}  // namespace vx::ui

#pragma once
// Finding a byte pattern in contiguous text, with or without case folding
// (code page 866). Internal to search.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vx {

class Pattern {
 public:
  Pattern(std::string_view needle, bool case_sensitive);

  std::size_t size() const { return needle_.size(); }
  // Offset of the first / last occurrence in `text`, or npos.
  std::size_t FindFirst(std::string_view text) const;
  std::size_t FindLast(std::string_view text) const;

 private:
  bool MatchesAt(const unsigned char* p) const;

  std::string needle_;  // folded when not case sensitive
  bool case_sensitive_;
  std::array<std::uint8_t, 256> fold_;           // identity when case sensitive
  std::array<std::size_t, 256> forward_shift_;   // Horspool shift by the window's last byte
  std::array<std::size_t, 256> backward_shift_;  // mirrored, by the window's first byte
};

}  // namespace vx

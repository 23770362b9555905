#pragma once
// Finding a pattern in contiguous UTF-8 text, with or without case folding.
// Internal to search.
//
// Case folding (the text module's: Latin and Cyrillic letters, Ё with ё)
// never changes a character's length in UTF-8, so a match has the needle's
// length either way. A case-insensitive search looks for one character of
// the needle (the one that is rarest in ordinary text) in both its cases, 16
// bytes at a time, and checks the rest of the needle where it is found.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

class Pattern {
 public:
  Pattern(std::string_view needle, bool case_sensitive);

  std::size_t size() const { return lower_.size(); }
  // Offset of the first / last occurrence in `text`, or npos.
  std::size_t FindFirst(std::string_view text) const;
  std::size_t FindLast(std::string_view text) const;

 private:
  bool MatchesAt(const unsigned char* p) const;
  // Bit k set when the anchor character, in either case, starts at p[k] (0 <= k < 16).
  unsigned AnchorMask(const unsigned char* p) const;
  std::size_t FindLastExact(std::string_view text) const;

  std::string lower_;                // the needle; its lower case when not case sensitive
  std::string upper_;                // its upper case (case-insensitive only)
  std::vector<std::uint8_t> units_;  // byte lengths of its characters (case-insensitive only)
  bool case_sensitive_;
  std::size_t anchor_ = 0;         // byte offset of the anchor character in the needle
  std::size_t anchor_length_ = 1;  // bytes of it compared: 1 or 2
  std::array<unsigned char, 2> anchor_lower_{};
  std::array<unsigned char, 2> anchor_upper_{};
  std::array<std::size_t, 256> backward_shift_{};  // Horspool shift by the window's first byte
};

}  // namespace vx

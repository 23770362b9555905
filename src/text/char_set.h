#pragma once
// CharSet: a set of the character codes 0..255, one bit per code. Membership
// is exact: no case folding.

#include <array>
#include <cstdint>
#include <string_view>

namespace vx {

class CharSet {
 public:
  constexpr CharSet() = default;
  // The set of every byte of `chars`.
  constexpr explicit CharSet(std::string_view chars) {
    for (char c : chars) Include(c);
  }

  constexpr bool Contains(std::uint8_t code) const { return (bits_[code >> 6] >> (code & 63)) & 1u; }
  constexpr bool Contains(char c) const { return Contains(static_cast<std::uint8_t>(c)); }

  constexpr CharSet& Include(std::uint8_t code) {
    bits_[code >> 6] |= std::uint64_t{1} << (code & 63);
    return *this;
  }
  constexpr CharSet& Include(char c) { return Include(static_cast<std::uint8_t>(c)); }
  constexpr CharSet& Exclude(std::uint8_t code) {
    bits_[code >> 6] &= ~(std::uint64_t{1} << (code & 63));
    return *this;
  }
  constexpr CharSet& Exclude(char c) { return Exclude(static_cast<std::uint8_t>(c)); }
  // Adds every code from `first` to `last`, both included (nothing if first > last).
  constexpr CharSet& IncludeRange(std::uint8_t first, std::uint8_t last) {
    for (unsigned c = first; c <= last; ++c) Include(static_cast<std::uint8_t>(c));
    return *this;
  }
  constexpr CharSet& IncludeRange(char first, char last) {
    return IncludeRange(static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(last));
  }
  constexpr void Clear() { bits_ = {}; }

  constexpr bool empty() const { return (bits_[0] | bits_[1] | bits_[2] | bits_[3]) == 0; }
  constexpr int count() const {
    int n = 0;
    for (unsigned c = 0; c < 256; ++c) n += Contains(static_cast<std::uint8_t>(c)) ? 1 : 0;
    return n;
  }

  friend constexpr CharSet operator|(CharSet a, const CharSet& b) {
    for (int i = 0; i < 4; ++i) a.bits_[i] |= b.bits_[i];
    return a;
  }
  friend constexpr CharSet operator&(CharSet a, const CharSet& b) {
    for (int i = 0; i < 4; ++i) a.bits_[i] &= b.bits_[i];
    return a;
  }
  // Set difference: the members of a that are not in b.
  friend constexpr CharSet operator-(CharSet a, const CharSet& b) {
    for (int i = 0; i < 4; ++i) a.bits_[i] &= ~b.bits_[i];
    return a;
  }
  friend constexpr bool operator==(const CharSet&, const CharSet&) = default;

 private:
  std::array<std::uint64_t, 4> bits_{};
};

}  // namespace vx

#pragma once
// Real48: the calculator's number, a six-byte binary floating-point value.
//
// Byte 0 is the exponent with bias 129 (0 means the value zero); bytes 1..5
// hold 39 fraction bits, least significant byte first, and bit 7 of byte 5 is
// the sign. Value = (-1)^s * (1 + f/2^39) * 2^(e-129): 40 significant bits,
// magnitudes from 2^-128 (~2.94e-39) to (2 - 2^-39) * 2^126 (~1.70141e38), no
// infinities, no not-a-number, no denormals.
//
// The value is carried in a double, but every constructed value is rounded to
// 40 significant bits (to nearest, ties to even); a non-zero magnitude below
// 2^-128 becomes 0, and the zero is always the positive one, so FromBytes and
// ToBytes are exact inverses on every canonical six-byte pattern.

#include <array>
#include <bit>
#include <compare>
#include <cstdint>
#include <optional>

namespace vx {

class Real48 {
 public:
  using Bytes = std::array<std::uint8_t, 6>;

  constexpr Real48() = default;
  // Rounds to 40 significant bits. A magnitude beyond the largest value
  // saturates to +-Max() (use TryFrom to detect it); NaN gives 0. Implicit so
  // that literals can stand for values: OpAdd(2, 0.5).
  constexpr Real48(double value) : value_(Round(value)) {}

  // Runtime rounding of an extended-precision intermediate (one rounding only).
  // nullopt when the rounded magnitude exceeds Max().
  static std::optional<Real48> TryFrom(long double value);
  // As TryFrom, saturating to +-Max() instead.
  static Real48 FromLongDouble(long double value);

  static constexpr Real48 FromBytes(const Bytes& b) {
    if (b[0] == 0) return Real48();
    std::uint64_t fraction = std::uint64_t{b[1]} | std::uint64_t{b[2]} << 8 | std::uint64_t{b[3]} << 16 |
                             std::uint64_t{b[4]} << 24 | std::uint64_t{b[5] & 0x7Fu} << 32;
    std::uint64_t bits = std::uint64_t(b[5] >> 7) << 63 | std::uint64_t(b[0] - 129 + 1023) << 52 | fraction << 13;
    Real48 r;
    r.value_ = std::bit_cast<double>(bits);
    return r;
  }

  constexpr Bytes ToBytes() const {
    Bytes b{};
    if (value_ == 0) return b;
    auto bits = std::bit_cast<std::uint64_t>(value_);
    auto fraction = (bits >> 13) & ((std::uint64_t{1} << 39) - 1);
    b[0] = static_cast<std::uint8_t>(((bits >> 52) & 0x7FF) - 1023 + 129);
    for (int i = 0; i < 5; ++i) b[1 + i] = static_cast<std::uint8_t>(fraction >> (8 * i));
    b[5] = static_cast<std::uint8_t>((b[5] & 0x7F) | ((bits >> 63) << 7));
    return b;
  }

  constexpr double ToDouble() const { return value_; }
  constexpr bool IsZero() const { return value_ == 0; }
  constexpr bool IsNegative() const { return value_ < 0; }
  constexpr Real48 operator-() const {
    Real48 r;
    r.value_ = value_ == 0 ? 0.0 : -value_;
    return r;
  }
  constexpr Real48 Abs() const { return value_ < 0 ? -*this : *this; }

  // The largest magnitude, (2 - 2^-39) * 2^126, and the smallest, 2^-128.
  static constexpr Real48 Max() { return FromBytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}); }
  static constexpr Real48 MinPositive() { return FromBytes({0x01, 0, 0, 0, 0, 0}); }

  friend constexpr bool operator==(Real48 a, Real48 b) { return a.value_ == b.value_; }
  friend constexpr std::partial_ordering operator<=>(Real48 a, Real48 b) { return a.value_ <=> b.value_; }

 private:
  static constexpr std::uint64_t kMagnitudeMask = ~(std::uint64_t{1} << 63);
  static constexpr std::uint64_t kMinBits = std::uint64_t{1023 - 128} << 52;
  static constexpr std::uint64_t kMaxBits = (std::uint64_t{1023 + 126} << 52) | (((std::uint64_t{1} << 39) - 1) << 13);

  // Round-to-nearest-even of a double's 52 stored fraction bits to 39, done on
  // the bit pattern so that it is usable in constant expressions.
  static constexpr double Round(double v) {
    auto bits = std::bit_cast<std::uint64_t>(v);
    std::uint64_t sign = bits & ~kMagnitudeMask;
    std::uint64_t magnitude = bits & kMagnitudeMask;
    if (magnitude > (std::uint64_t{0x7FF} << 52)) return 0.0;  // NaN
    std::uint64_t low = magnitude & 0x1FFF;
    magnitude -= low;
    if (low > 0x1000 || (low == 0x1000 && (magnitude & 0x2000))) magnitude += 0x2000;
    if (magnitude < kMinBits) return 0.0;
    if (magnitude > kMaxBits) magnitude = kMaxBits;
    return std::bit_cast<double>(sign | magnitude);
  }

  double value_ = 0.0;
};

// The bound of every overflow test of the kernel: the Real48 nearest to
// 1.7e38, a little below Max().
inline constexpr Real48 RealLimit = Real48(1.7e38);

}  // namespace vx

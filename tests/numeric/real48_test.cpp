/*
 * Checks Real48, a six-byte real with a 40-bit significand, on its own. The tests cover its byte
 * encoding, the stored constants kPi, kE and RealLimit, the range bounds and what happens past
 * them, rounding to nearest with ties to even, and signs and comparison. Values come from doubles
 * through the constructor, from long double through FromLongDouble or the optional-returning
 * TryFrom, and from bytes through FromBytes.
 */
#include "numeric/real48.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "numeric/kernel.h"
#include "numeric_test_support.h"

namespace vx {
namespace {

using Bytes = Real48::Bytes;

// Each case is checked both ways: the value encodes to the listed bytes, and those bytes decode to
// the same double exactly.
TEST(Real48, ByteLayout) {
  struct Case {
    double value;
    Bytes bytes;
  };
  for (const Case& c :
       {Case{0.0, {0, 0, 0, 0, 0, 0}}, Case{1.0, {0x81, 0, 0, 0, 0, 0}}, Case{-1.0, {0x81, 0, 0, 0, 0, 0x80}},
        Case{0.5, {0x80, 0, 0, 0, 0, 0}}, Case{3.0, {0x82, 0, 0, 0, 0, 0x40}}, Case{-10.0, {0x84, 0, 0, 0, 0, 0xA0}}}) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Real48(c.value).ToBytes(), c.bytes);
    EXPECT_EQ(Real48::FromBytes(c.bytes).ToDouble(), c.value);
  }
}

TEST(Real48, ConstantsFromTheirBytes) {
  EXPECT_NEAR(kPi.ToDouble(), 3.14159265358830, 1e-14);
  EXPECT_NEAR(kE.ToDouble(), 2.71828182846002, 1e-14);
  // They are the nearest Real48 values to pi and e.
  EXPECT_EQ(kPi, Real48::FromLongDouble(3.141592653589793238462643383279L));
  EXPECT_EQ(kE, Real48::FromLongDouble(2.718281828459045235360287471352L));
  EXPECT_EQ(kPi.ToBytes(), (Bytes{0x82, 0x21, 0xA2, 0xDA, 0x0F, 0x49}));
}

TEST(Real48, RangeBounds) {
  EXPECT_NEAR(Real48::Max().ToDouble(), 1.70141183460e38, 1e27);
  // Max is (2 − 2^-39) × 2^126, and MinPositive is 2^-128.
  EXPECT_EQ(Real48::Max().ToDouble(), std::ldexp(2 - std::ldexp(1, -39), 126));
  EXPECT_EQ(Real48::MinPositive().ToDouble(), std::ldexp(1.0, -128));
  EXPECT_NEAR(RealLimit.ToDouble(), 1.7e38, 1e27);
  EXPECT_LT(RealLimit, Real48::Max());
  EXPECT_EQ(RealLimit, Real48::FromLongDouble(1.7e38L));  // the nearest to 1.7e38
  // Below the smallest magnitude a value becomes 0; beyond the largest it does not fit.
  EXPECT_TRUE(Real48(std::ldexp(1.0, -129)).IsZero());
  EXPECT_TRUE(Real48::TryFrom(std::ldexp(1.0L, -130)).value().IsZero());
  EXPECT_FALSE(Real48::TryFrom(std::ldexp(1.0L, 127)).has_value());
  EXPECT_FALSE(Real48::TryFrom(-1e39L).has_value());
  EXPECT_EQ(Real48(1e39), Real48::Max());  // the constructor saturates
  EXPECT_EQ(Real48::FromLongDouble(-1e39L), -Real48::Max());
}

TEST(Real48, RoundsToFortyBitsToNearest) {
  const double one = 1.0;
  // ulp is 2^-39, the spacing of 40-bit values between 1 and 2.
  const double ulp = std::ldexp(1.0, -39);
  EXPECT_EQ(Real48(one + ulp).ToDouble(), one + ulp);
  EXPECT_EQ(Real48(one + ulp * 0.49).ToDouble(), one);
  EXPECT_EQ(Real48(one + ulp * 0.51).ToDouble(), one + ulp);
  EXPECT_EQ(Real48(one + ulp * 0.5).ToDouble(), one);            // tie to even
  EXPECT_EQ(Real48(one + ulp * 1.5).ToDouble(), one + 2 * ulp);  // tie to even
  EXPECT_EQ(Real48(2 - ulp / 4).ToDouble(), 2.0);                // carry into the exponent
  // The extra 1e-17 puts the value just past the tie, so it rounds up instead of to even.
  EXPECT_EQ(Real48::FromLongDouble(1.0L + ulp * 0.5L + 1e-17L).ToDouble(), one + ulp);
}

TEST(Real48, BytesRoundTripForRandomPatterns) {
  std::mt19937_64 random(42);
  for (int i = 0; i < 2000; ++i) {
    std::uint64_t r = random();
    Bytes b;
    for (int k = 0; k < 6; ++k) b[k] = static_cast<std::uint8_t>(r >> (8 * k));
    // Random patterns whose first byte is 0 are replaced by all zeros before checking.
    if (b[0] == 0) b = Bytes{};
    SCOPED_TRACE(i);
    Real48 x = Real48::FromBytes(b);
    EXPECT_EQ(x.ToBytes(), b);
    // A double's 53-bit significand holds all 40 bits, so converting to double and back must
    // return the same value.
    EXPECT_EQ(Real48(x.ToDouble()), x);
  }
}

TEST(Real48, SignsAndComparison) {
  EXPECT_TRUE((-Real48(0.0)).ToBytes() == Bytes{});  // only one zero
  EXPECT_EQ(Real48(-0.0).ToBytes(), Bytes{});
  EXPECT_EQ(Real48(-2.5).Abs(), Real48(2.5));
  EXPECT_LT(Real48(-1), Real48(0));
  EXPECT_GT(Real48(1e-38), Real48(0));
  // A NaN becomes zero rather than raising an error.
  EXPECT_TRUE(Real48(std::nan("")).IsZero());
}

}  // namespace
}  // namespace vx

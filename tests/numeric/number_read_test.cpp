/*
 * Checks TextToNumber, which reads a text in a given radix into a Real48, along with its helpers
 * RadixTextToReal and DecimalTextToReal. Case tables give a text, a radix, and either the exact
 * value expected or a failure. Every failing case expects the one message kNumberTooLarge, for
 * malformed text as well as for values out of range. Radix 1 reads Roman numerals, and radices 0,
 * 37 and 255 read as decimal. A randomized test writes values with NumberToText and reads them
 * back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "numeric/kernel.h"
#include "numeric/kernel_messages.h"
#include "numeric_test_support.h"

namespace vx {
namespace {

class NumberReading : public KernelTest {
 protected:
  struct Case {
    const char* text;
    int radix;
    double value;
    bool fails = false;
  };
  void CheckAll(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.text) + " radix " + std::to_string(c.radix));
      Real48 x = TextToNumber(c.text, c.radix);
      ShortString message = TakeError();
      if (c.fails) {
        EXPECT_EQ(message, msg::kNumberTooLarge);
      } else {
        EXPECT_EQ(message, "");
        // The comparison is exact. The expected double is also rounded through Real48, so the
        // reader must land on the same 40-bit value as that rounding.
        EXPECT_EQ(x, Real48(c.value)) << x.ToDouble();
      }
    }
  }
};

TEST_F(NumberReading, Decimal) {
  // 1.7014118346e38 still fits, but 1.702e38 does not. 3e-39 is above the smallest positive value
  // 2^-128 ≈ 2.94e-39 and survives, while 1e-39 and 1e-70 fall below it and read as 0 without a
  // message. A zero mantissa with a huge exponent, 0e99999, reads as 0, but 1e99999999999 fails.
  CheckAll({{"1.5e3", 10, 1500},
            {".5", 10, 0.5},
            {"5.", 10, 5},
            {"1e-70", 10, 0},
            {"1e39", 10, 0, true},
            {"1e", 10, 0, true},
            {"1.7e38", 10, 1.7e38},
            {"1.7014118346e38", 10, 1.7014118346e38},
            {"1.702e38", 10, 0, true},
            {"1E5", 10, 1e5},
            {"-2.5", 10, -2.5},
            {"+7", 10, 7},
            {" 7", 10, 7},
            {"0.1", 10, 0.1},
            {"1e-5", 10, 1e-5},
            {"2e+1", 10, 20},
            {"1e-", 10, 0, true},
            {"1e+", 10, 0, true},
            {"e5", 10, 0, true},
            {".", 10, 0, true},
            {"", 10, 0, true},
            {"1..2", 10, 0, true},
            {"1.2.3", 10, 0, true},
            {"--1", 10, 0, true},
            {"1e5.5", 10, 0, true},
            {"000000000000000000000000012", 10, 1},  // the 27th character is not read
            {"0.000000000000000000001", 10, 1e-21},
            {"3e-39", 10, 3e-39},
            {"1e-39", 10, 0},
            {"1e99999999999", 10, 0, true},
            {"0e99999", 10, 0}});
}

// Forty digits are given, but only the first 26 are read. The result is therefore
// 1.2345678901234567890123456e25, checked to within one unit of the 40th bit.
TEST_F(NumberReading, DecimalReadsTheFirst26Characters) {
  std::string digits = "1234567890123456789012345678901234567890";
  Real48 x = TextToNumber(digits, 10);
  EXPECT_EQ(ErrorText, "");
  EXPECT_TRUE(Near40(x, 1.2345678901234567890123456e25, 1)) << x.ToDouble();
}

TEST_F(NumberReading, OtherRadices) {
  // Exponent digits are read in the radix, and lowercase e marks the exponent even where E is a
  // digit. In radix 2, 1e11 is 2^3 = 8. In radix 16, 1E is 30, 1e1 is 16 and 1eE is 16^14.
  // Lowercase letters are not digits, so zz fails in radix 36. In radix 2, 1e1.1 has exponent 1.5,
  // rounded to 2, giving 4. Unlike 0e99999 in decimal, 0eZZZZ in radix 36 fails.
  CheckAll({{"101.1", 2, 5.5},   {"1e11", 2, 8},         {"-11", 2, -3},
            {"FF", 16, 255},     {"1010", 2, 10},        {"0.1", 2, 0.5},
            {"1e-1", 2, 0.5},    {"1.e1", 2, 2},         {".1e1", 2, 1},
            {"1E", 16, 30},      {"1e1", 16, 16},        {"1eE", 16, std::pow(16.0, 14)},
            {"Z", 36, 35},       {"zz", 36, 0, true},    {"12", 2, 0, true},
            {"1e", 2, 0, true},  {"1e-", 2, 0, true},    {"e1", 2, 0, true},
            {".e1", 2, 0, true}, {"1-1", 2, 0, true},    {"1e1e1", 2, 0, true},
            {"1e1.1", 2, 4},     {"1e1.01", 3, 3},       {"1e-1.1", 2, 0.25},  // exponents rounded, halves away
            {"+1", 3, 1},        {"1.2", 3, 5.0 / 3},    {"1eZZZZ", 36, 0, true},
            {"1e-ZZZZ", 36, 0},  {"0eZZZZ", 36, 0, true}});
  // Whole numbers are exact in every radix: 36^10 - 1 has ten digits "Z".
  CheckAll({{"ZZZZZZZZZZ", 36, 3656158440062975.0 + 0}, {"FFFFFFFFFF", 16, 1099511627775.0}});
}

TEST_F(NumberReading, WholeNumbersInARadixWorkWithIntegerOperations) {
  // Values read in radix 2 or 3 are exact whole numbers. So OpMod(10, 3) gives 1, OpDiv(8, 3)
  // gives 2, and OpFactorial accepts 3 written as 1e1 in radix 3.
  Real48 a = TextToNumber("1010", 2);
  Real48 b = TextToNumber("11", 2);
  Real48 r = OpMod(a, b);
  EXPECT_EQ(ErrorText, "");
  EXPECT_EQ(r, Real48(1));
  EXPECT_EQ(OpDiv(TextToNumber("1e11", 2), b), Real48(2));
  EXPECT_EQ(ErrorText, "");
  EXPECT_EQ(OpFactorial(TextToNumber("1e1", 3)), Real48(6));  // 3! exactly, no fraction message
  EXPECT_EQ(ErrorText, "");
}

// 7FFFFFFFFF8 followed by zeros, 32 hex digits in all, equals Real48::Max exactly, while 8
// followed by 31 zeros is 2^127 and too large. In 1e20 the exponent 0x20 = 32 makes 16^32 = 2^128,
// which fails, but 1e1F gives 16^31 = 2^124.
TEST_F(NumberReading, LimitsInOtherRadices) {
  // Just below and past the type's range; negative values too.
  CheckAll({{"7FFFFFFFFF8000000000000000000000", 16, Real48::Max().ToDouble()},
            {"-7FFFFFFFFF8000000000000000000000", 16, -Real48::Max().ToDouble()},
            {"80000000000000000000000000000000", 16, 0, true},
            {"1e20", 16, 0, true},
            {"-1e20", 16, 0, true},
            {"1e1F", 16, std::pow(2.0, 124)},
            {"-7e1F", 16, -7 * std::pow(2.0, 124)}});
}

TEST_F(NumberReading, Roman) {
  // A smaller letter before a larger one is subtracted: IM is 1000 − 1 = 999 and VX is 10 − 5 = 5,
  // while IIII simply adds up to 4. An empty text reads as 0 with no message. A minus after the
  // first letter, as in X-I, leaves 11.
  CheckAll({{"MCMXCIV", 1, 1994},
            {"-X", 1, -10},
            {"IIII", 1, 4},
            {"IM", 1, 999},
            {"VX", 1, 5},
            {"XIV", 1, 14},
            {"", 1, 0},
            {"D", 1, 500},
            {"X-I", 1, 11}});
}

TEST_F(NumberReading, RadixOutsideTheRangeIsDecimal) {
  CheckAll({{"12.5", 0, 12.5}, {"12.5", 37, 12.5}, {"1e3", 255, 1000}});
}

TEST_F(NumberReading, RadixTextToRealAndDecimalHelpers) {
  // RadixTextToReal reports overflow with kPowerOverflow, not the kNumberTooLarge that
  // TextToNumber gives for the same text. 1.1.1 in radix 2 reads as binary 1.101 = 1.625.
  // DecimalTextToReal returns an empty optional for text it cannot read.
  EXPECT_EQ(RadixTextToReal("-101.1", 2), Real48(-5.5));
  EXPECT_EQ(RadixTextToReal("1.1.1", 2), Real48(1.625));  // the second point counts as a zero digit
  EXPECT_EQ(ErrorText, "");
  RadixTextToReal("80000000000000000000000000000000", 16);
  EXPECT_EQ(TakeError(), msg::kPowerOverflow);
  EXPECT_FALSE(DecimalTextToReal("abc").has_value());
  EXPECT_EQ(DecimalTextToReal("2.5").value(), Real48(2.5));
}

// Writing with the full precision of a radix and reading back gives the value
// again: exactly in the radices whose digits carry whole bits.
TEST_F(NumberReading, RoundTripThroughText) {
  // The fixed seed makes the random sequence the same on every run.
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> exponent(-120, 120);
  for (int i = 0; i < 4000; ++i) {
    int radix = 2 + static_cast<int>(random() % 35);
    // Each value is ±2^e × (1 + k/1000) with e uniform in [-120, 120]. Magnitudes therefore run
    // from about 7.5e-37 to 2.7e36, all within Real48's range.
    Real48 x = (random() & 1 ? -1 : 1) * std::exp2(exponent(random)) * (1 + (random() % 1000) / 1000.0);
    ShortString text = NumberToText(x, radix, 64);
    SCOPED_TRACE(std::string(text.view()) + " radix " + std::to_string(radix));
    Real48 back = TextToNumber(text, radix);
    ASSERT_EQ(ErrorText, "");
    bool exact = radix == 2 || radix == 4 || radix == 8 || radix == 16 || radix == 32;
    if (exact) {
      ASSERT_EQ(back, x);
    } else {
      // For radix 3, 40 / log2 3 ≈ 25.2, whose floor is 25. The allowed relative error is then 2 ×
      // 3^-24 ≈ 7.1e-12. Radix 10 gets a fixed 5e-11.
      double allowed = radix == 10 ? 5e-11 : 2 * std::pow(radix, 1 - std::floor(40 / std::log2(radix)));
      ASSERT_NEAR(back.ToDouble() / x.ToDouble(), 1.0, allowed);
    }
  }
}

}  // namespace
}  // namespace vx

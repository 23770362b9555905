/*
 * Checks how NumberToText writes a Real48 as text in a given radix with a given count of
 * significant digits. It chooses a plain or exponent layout, rounds with carries, and writes
 * exponents in the radix itself. It also checks the fixed-width SciText form, IntToRadixText for
 * whole parts, and FormatNumber, which reshapes an already written number text into the same
 * layout. Randomized cases confirm that each written character belongs to the radix's digit set.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "numeric/kernel.h"
#include "numeric_test_support.h"

namespace vx {
namespace {

class NumberWriting : public KernelTest {};

struct Case {
  double value;
  int radix;
  int digits;
  const char* text;
};

// Texts must match exactly, with no trimming before the comparison.
void CheckAll(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " radix " + std::to_string(c.radix) + " digits " + std::to_string(c.digits));
    EXPECT_EQ(NumberToText(c.value, c.radix, c.digits), c.text);
  }
}

TEST_F(NumberWriting, DecimalLayouts) {
  // Trailing zeros are dropped, and rounding to the digit count can carry into a new place:
  // 9.99999 to 5 digits gives 10. The layout depends on the digit count. 1000 stays plain with 5
  // digits but becomes 1e3 with 3. 123456 becomes 1.2346e5 with 5 digits but stays plain with 11.
  // Asking for 15 digits of 1/3 still gives only 11.
  CheckAll({{12.5, 10, 5, "12.5"},
            {100, 10, 5, "100"},
            {1000, 10, 5, "1000"},
            {10000, 10, 5, "1e4"},
            {12345, 10, 5, "12345"},
            {123456, 10, 5, "1.2346e5"},
            {0.5, 10, 5, "0.5"},
            {0.00123, 10, 5, "0.00123"},
            {0.0001, 10, 5, "1e-4"},
            {-2.5, 10, 5, "-2.5"},
            {1.0 / 3, 10, 5, "0.33333"},
            {2.0 / 3, 10, 5, "0.66667"},
            {9.99999, 10, 5, "10"},
            {0, 10, 5, "0"},
            {1e20, 10, 5, "1e20"},
            {kPi.ToDouble(), 10, 5, "3.1416"},
            {kPi.ToDouble(), 10, 11, "3.1415926536"},
            {123456, 10, 11, "123456"},
            {1000, 10, 3, "1e3"},
            {1234.5, 10, 3, "1.23e3"},
            {1.0 / 3, 10, 15, "0.33333333333"},
            {-1e-30, 10, 5, "-1e-30"},
            {1.7e38, 10, 5, "1.7e38"},
            {0.999999999999, 10, 11, "1"},
            {-0.001, 10, 5, "-0.001"}});
}

TEST_F(NumberWriting, ReadsSignificantDigitsFromTheSettings) {
  // The two-argument NumberToText takes its digit count from CalcOptions.SignificantDigits. A
  // setting of 0 acts as 1, so 0.25 rounds to 0.3. A setting of 255 still yields the same 11
  // decimal digits.
  CalcOptions.SignificantDigits = 3;
  EXPECT_EQ(NumberToText(1234.5, 10), "1.23e3");
  CalcOptions.SignificantDigits = 0;  // taken as 1
  EXPECT_EQ(NumberToText(12.5, 10), "1e1");
  EXPECT_EQ(NumberToText(0.25, 10), "0.3");
  CalcOptions.SignificantDigits = 255;
  EXPECT_EQ(NumberToText(1.0 / 3, 10), "0.33333333333");
}

TEST_F(NumberWriting, SciText) {
  // Each SciText case has a sign position (a space when positive), ten decimals after the leading
  // digit, and a signed two-digit exponent.
  EXPECT_EQ(SciText(0), " 0.0000000000E+00");
  EXPECT_EQ(SciText(12.5), " 1.2500000000E+01");
  EXPECT_EQ(SciText(-0.001), "-1.0000000000E-03");
  EXPECT_EQ(SciText(100000000005.0), " 1.0000000001E+11");  // an exact half goes upward
  EXPECT_EQ(SciText(Real48::Max()), " 1.7014118346E+38");
  EXPECT_EQ(SciText(Real48::MinPositive()), " 2.9387358771E-39");
}

TEST_F(NumberWriting, OtherRadices) {
  // 1024 in binary is 1e1010, with exponent ten written in binary. 255 is eight binary ones;
  // rounded to 5 digits they carry to 2^8, written 1e1000. 1e20 in hex has exponent 0x10 = 16,
  // giving 5.6BC7e10. 2^40 − 1 with 40 digits requested gives forty binary ones.
  CheckAll({{5, 2, 5, "101"},
            {0.5, 2, 5, "0.1"},
            {0.75, 2, 5, "0.11"},
            {-6, 2, 5, "-110"},
            {1024, 2, 5, "1e1010"},
            {255, 2, 5, "1e1000"},
            {255, 16, 5, "FF"},
            {0.1, 16, 5, "0.1999A"},
            {1e20, 16, 5, "5.6BC7e10"},
            {5, 3, 5, "12"},
            {0.5, 3, 5, "0.11111"},
            {35, 36, 5, "Z"},
            {-1.0 / 1024, 2, 5, "-1e-1010"},
            {1099511627775.0, 2, 40, "1111111111111111111111111111111111111111"},
            {1099511627775.0, 16, 40, "FFFFFFFFFF"}});
}

TEST_F(NumberWriting, RoundingCarriesStayInsideTheRadix) {
  // 23^8 - 1 has eight digits "M", the largest digit of radix 23; rounding to
  // five carries through all of them.
  EXPECT_EQ(NumberToText(78310985280.0, 23, 5), "1e8");
  // With 11 digits allowed, the eight M digits fit and are written without rounding.
  EXPECT_EQ(NumberToText(78310985280.0, 23, 11), "MMMMMMMM");
  // 99999.9 rounds to 100000, written 1e5. 0.0999999 rounds to 0.100, whose trailing zeros are
  // dropped.
  EXPECT_EQ(NumberToText(99999.9, 10, 5), "1e5");
  EXPECT_EQ(NumberToText(0.0999999, 10, 3), "0.1");
}

TEST_F(NumberWriting, WrittenDigitsBelongToTheRadix) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> exponent(-120, 120);
  // Random radices 2 to 36, digit counts 1 to 20 and magnitudes 2^-120 to 2^120 exercise both
  // layouts. DigitSetFor also holds the sign, point and e, so only characters outside all of these
  // fail the test.
  for (int i = 0; i < 3000; ++i) {
    int radix = 2 + static_cast<int>(random() % 35);
    int digits = 1 + static_cast<int>(random() % 20);
    Real48 x = (random() & 1 ? -1 : 1) * std::exp2(exponent(random));
    ShortString text = NumberToText(x, radix, digits);
    CharSet allowed = DigitSetFor(radix);
    SCOPED_TRACE(std::string(text.view()) + " radix " + std::to_string(radix));
    ASSERT_FALSE(text.empty());
    for (char c : text) ASSERT_TRUE(allowed.Contains(c)) << c;
  }
}

TEST_F(NumberWriting, IntToRadixText) {
  // Only the whole part is written, cut toward zero: 7.9 gives 7, and -0.5 gives 0 without a sign.
  // Real48::Max needs 32 hex digits.
  EXPECT_EQ(IntToRadixText(0, 2), "0");
  EXPECT_EQ(IntToRadixText(-255, 16), "-FF");
  EXPECT_EQ(IntToRadixText(10, 2), "1010");
  EXPECT_EQ(IntToRadixText(7.9, 10), "7");
  EXPECT_EQ(IntToRadixText(-0.5, 10), "0");
  EXPECT_EQ(IntToRadixText(1e15, 10), "1000000000000000");
  EXPECT_EQ(IntToRadixText(1e20, 10), "99999999999948619776");  // the Real48 nearest to 1e20
  EXPECT_EQ(IntToRadixText(Real48::Max(), 16), "7FFFFFFFFF8000000000000000000000");
}

TEST_F(NumberWriting, FormatNumberReshapesTexts) {
  struct Row {
    const char* text;
    int radix, digits;
    const char* expected;
  };
  // FFFe10 in hex is FFF × 16^16 = F.FF × 16^18, and 18 is written 12 in hex, giving F.FFe12.
  // FFFFFF rounded to 3 digits carries to 16^6, written 1e6. The SciText form and leading zeros
  // are both accepted as input.
  for (const Row& r : {Row{" 1.2500000000E+01", 10, 5, "12.5"}, Row{"-0012.50", 10, 5, "-12.5"},
                       Row{"+000", 10, 5, "0"}, Row{"1.5e-3", 10, 5, "0.0015"}, Row{"FFFe10", 16, 5, "F.FFe12"},
                       Row{"FFFFFF", 16, 3, "1e6"}, Row{"101e-1", 2, 5, "10.1"}}) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(FormatNumber(r.text, r.radix, r.digits), r.expected);
  }
}

TEST_F(NumberWriting, RadixOutsideTheRangeIsDecimal) {
  // Radices 0, 37, 100, 255 and -3 all write 12.5 as decimal.
  for (int radix : {0, 37, 100, 255, -3}) {
    SCOPED_TRACE(radix);
    EXPECT_EQ(NumberToText(12.5, radix, 5), "12.5");
  }
}

}  // namespace
}  // namespace vx

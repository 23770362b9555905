/*
 * Checks Roman-numeral writing and reading, whole-number text with LongToText and TextToLong, and
 * the initial calculator settings. It also checks how DeriveWorkRadix turns
 * CalcOptions.NumberSystem and Radix into WorkRadix and the global DigitSet. The DigitSets test
 * lists each set's members by probing all 256 byte values.
 */
#include <gtest/gtest.h>

#include <string>

#include "numeric_test_support.h"

namespace vx {
namespace {

class RomanAndOptions : public KernelTest {};

TEST_F(RomanAndOptions, WritingRomanNumerals) {
  struct Case {
    double value;
    const char* text;
  };
  // Radix 1 writes Roman numerals after rounding to a whole number, with halves going up: 2.5
  // gives III and 1.5 gives II. 0.4 rounds to 0 and, like 0 and negatives, gives empty text. 5000
  // is five M letters.
  for (const Case& c : {Case{1994, "MCMXCIV"}, Case{4, "IV"}, Case{2.5, "III"}, Case{0, ""}, Case{-5, ""},
                        Case{3999, "MMMCMXCIX"}, Case{5000, "MMMMM"}, Case{0.4, ""}, Case{1.5, "II"}}) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(NumberToText(c.value, 1, 5), c.text);
  }
  EXPECT_EQ(LongToRoman(1994), "MCMXCIV");
  // 256000 would need 256 M letters, but the text stops at 255.
  EXPECT_EQ(LongToRoman(256000).size(), 255u);  // cut after 255 letters
  // Beyond 32 bits the numeral is the longest one, not a wrapped value.
  EXPECT_EQ(NumberToText(1e30, 1, 5), ShortString(std::string(255, 'M')));
  EXPECT_EQ(RomanToLong(NumberToText(500, 1, 5)), 500);
}

TEST_F(RomanAndOptions, PlainIntegers) {
  EXPECT_EQ(LongToText(0), "0");
  EXPECT_EQ(LongToText(-2147483647 - 1), "-2147483648");
  EXPECT_EQ(LongToText(36), "36");
  struct Case {
    const char* text;
    std::int32_t value;
  };
  // Leading spaces and one sign are accepted, but nothing may follow the digits, so 1 with a
  // trailing space gives 0. 2147483648, one past the 32-bit maximum, also gives 0, as does each
  // unreadable text here.
  for (const Case& c : {Case{"  -12", -12}, Case{"+5", 5}, Case{"12a", 0}, Case{"", 0}, Case{"   ", 0},
                        Case{"2147483647", 2147483647}, Case{"2147483648", 0}, Case{"+-5", 0}, Case{"1 ", 0}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TextToLong(c.text), c.value);
  }
}

TEST_F(RomanAndOptions, InitialSettings) {
  CalcOptionsRecord initial;
  EXPECT_EQ(initial.NumberSystem, 0);
  EXPECT_EQ(initial.Radix, 10);
  EXPECT_EQ(initial.AngleUnit, 0);
  EXPECT_EQ(initial.CalcFlags, 0);
  EXPECT_EQ(initial.SignificantDigits, 5);
  EXPECT_EQ(initial.WorkRadix, 10);
}

TEST_F(RomanAndOptions, WorkRadixDerivation) {
  struct Case {
    std::uint8_t system, radix, work;
  };
  // Number system 1 gives work radix 1 with Radix 16 and with Radix 0. Under systems 0 and 2, the
  // Radix values 1, 2, 10, 16 and 36 are used as they stand, while 0, 37 and 255 fall back to 10.
  // DigitSet is rebuilt to match the result.
  for (const Case& c : {Case{0, 10, 10}, Case{1, 16, 1}, Case{2, 16, 16}, Case{0, 1, 1}, Case{0, 2, 2}, Case{0, 36, 36},
                        Case{0, 0, 10}, Case{0, 37, 10}, Case{2, 255, 10}, Case{1, 0, 1}}) {
    SCOPED_TRACE(std::to_string(c.system) + "/" + std::to_string(c.radix));
    CalcOptions.NumberSystem = c.system;
    CalcOptions.Radix = c.radix;
    DeriveWorkRadix();
    EXPECT_EQ(CalcOptions.WorkRadix, c.work);
    EXPECT_EQ(DigitSet, DigitSetFor(c.work));
  }
}

TEST_F(RomanAndOptions, DigitSets) {
  auto members = [](const CharSet& set) {
    std::string s;
    for (int c = 0; c < 256; ++c)
      if (set.Contains(static_cast<std::uint8_t>(c))) s += static_cast<char>(c);
    return s;
  };
  // Each positional set holds the sign, point and lowercase e, plus the radix's digits in
  // uppercase. Radix 16 therefore has E as a digit and e as the exponent mark. The Roman set has
  // only the minus and the seven letters.
  EXPECT_EQ(members(DigitSetFor(16)), "+-.0123456789ABCDEFe");
  EXPECT_EQ(members(DigitSetFor(2)), "+-.01e");
  EXPECT_EQ(members(DigitSetFor(11)), "+-.0123456789Ae");
  EXPECT_EQ(members(DigitSetFor(10)), "+-.0123456789e");
  EXPECT_EQ(members(DigitSetFor(36)), "+-.0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZe");
  EXPECT_EQ(members(DigitSetFor(1)), "-CDILMVX");
  CalcOptions.NumberSystem = 1;
  DeriveWorkRadix();
  EXPECT_TRUE(DigitSet.Contains('D'));
  EXPECT_EQ(DigitChar(35), 'Z');
  // Lowercase letters are not digits, so DigitValue gives -1 for them.
  EXPECT_EQ(DigitValue('A'), 10);
  EXPECT_EQ(DigitValue('z'), -1);
}

}  // namespace
}  // namespace vx

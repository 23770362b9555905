#include "text/char_class.h"

#include <gtest/gtest.h>

#include "support/cp866_literal.h"

namespace vx {
namespace {

using test::CpByte;

bool InRanges(unsigned code, std::initializer_list<std::pair<unsigned, unsigned>> ranges) {
  for (auto [first, last] : ranges)
    if (code >= first && code <= last) return true;
  return false;
}

// The byte ranges the program has always used: Russian letters 0x80..0xAF and
// 0xE0..0xF1; Cyrillic letters also Є є Ї ї Ў ў up to 0xF7; Latin A..Z, a..z.
TEST(CharClass, Cp866ClassesCoverTheirByteRanges) {
  for (unsigned code = 0; code < 256; ++code) {
    SCOPED_TRACE(code);
    const auto byte = static_cast<std::uint8_t>(code);
    EXPECT_EQ(IsCp866RussianLetter(byte), InRanges(code, {{0x80, 0xAF}, {0xE0, 0xF1}}));
    EXPECT_EQ(IsCp866CyrillicLetter(byte), InRanges(code, {{0x80, 0xAF}, {0xE0, 0xF7}}));
    EXPECT_EQ(IsCp866LatinLetter(byte), InRanges(code, {{'A', 'Z'}, {'a', 'z'}}));
  }
}

TEST(CharClass, UnicodeCaseFolding) {
  struct Case {
    char32_t upper, lower;
  };
  for (const Case& c : {Case{U'A', U'a'}, Case{U'Z', U'z'}, Case{U'А', U'а'}, Case{U'Я', U'я'}, Case{U'Ё', U'ё'},
                        Case{U'Є', U'є'}, Case{U'Ї', U'ї'}, Case{U'Ў', U'ў'}, Case{U'Ѐ', U'ѐ'}, Case{U'Џ', U'џ'}}) {
    SCOPED_TRACE(static_cast<unsigned>(c.upper));
    EXPECT_EQ(ToLowerLetter(c.upper), c.lower);
    EXPECT_EQ(ToUpperLetter(c.lower), c.upper);
  }
  for (const char32_t same : {U'1', U'@', U'[', U'`', U'{', U'№', U'ß', U'中', char32_t{0xDC80}}) {
    EXPECT_EQ(ToLowerLetter(same), same);
    EXPECT_EQ(ToUpperLetter(same), same);
  }
  EXPECT_TRUE(IsCyrillicLetter(U'ґ'));
  EXPECT_FALSE(IsCyrillicLetter(0x0483));  // combining titlo
  EXPECT_FALSE(IsRussianLetter(U'є'));
}

// The other letters, checked against Python's str.isalpha at each block's
// edges and the non-letters inside.
TEST(CharClass, AccentedLatinAndGreekLetters) {
  for (char32_t c : {U'À', U'é', U'ÿ', U'Ā', U'ž', U'ɏ', U'Ά', U'Έ', U'Ω', U'ά', U'ω', U'ώ'})
    EXPECT_TRUE(IsLetter(c)) << static_cast<unsigned>(c);
  for (char32_t c : {U'×', U'÷', U'¿', char32_t{0x0250}, char32_t{0x0387}, char32_t{0x038B}, char32_t{0x03A2},
                     char32_t{0x03CF}, U'€', U'中', U'_'})
    EXPECT_FALSE(IsLetter(c)) << static_cast<unsigned>(c);
  EXPECT_TRUE(IsLetter(U'ё') && IsLetter(U'z'));
  EXPECT_EQ(ToLowerLetter(U'É'), U'É');  // no case outside Latin A..Z and Cyrillic
}

// Code page 866 case: Latin and Russian letters only; Є Ї Ў, the box drawing
// and the last row keep their codes.
TEST(CharClass, Cp866CaseChangesOnlyLatinAndRussianLetters) {
  EXPECT_EQ(Cp866ToLower(CpByte("Ё")), CpByte("ё"));
  EXPECT_EQ(Cp866ToUpper(CpByte("ё")), CpByte("Ё"));
  EXPECT_EQ(Cp866ToLower(CpByte("П")), CpByte("п"));
  EXPECT_EQ(Cp866ToLower(CpByte("Р")), CpByte("р"));
  EXPECT_EQ(Cp866ToUpper(CpByte("я")), CpByte("Я"));
  for (unsigned code = 0xB0; code < 0x100; ++code) {
    if (code >= 0xE0 && code <= 0xF1) continue;
    EXPECT_EQ(Cp866ToLower(static_cast<std::uint8_t>(code)), code);
    EXPECT_EQ(Cp866ToUpper(static_cast<std::uint8_t>(code)), code);
  }
}

}  // namespace
}  // namespace vx

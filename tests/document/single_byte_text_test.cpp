#include "document/single_byte_text.h"

#include <random>
#include <string>

#include <gtest/gtest.h>

#include "text/utf8.h"

namespace vx {
namespace {

constexpr SingleByteEncoding kAll[] = {SingleByteEncoding::kCp866, SingleByteEncoding::kWindows1251,
                                       SingleByteEncoding::kKoi8r};

// Every byte decodes to its character's UTF-8 (an undefined byte to itself),
// and any string of bytes encodes back to itself.
TEST(SingleByteText, EveryByteDecodesToItsCharacterAndBack) {
  std::mt19937 random(7);
  for (const SingleByteEncoding encoding : kAll) {
    SCOPED_TRACE(static_cast<int>(encoding));
    std::string all;
    std::string expected;
    for (unsigned b = 0; b < 256; ++b) {
      all.push_back(static_cast<char>(b));
      AppendUtf8Lenient(expected, SingleByteToUnicode(encoding, static_cast<std::uint8_t>(b)));
    }
    EXPECT_EQ(DecodedSize(encoding, all), expected.size());
    const std::string text = DecodeSingleByte(encoding, all);
    EXPECT_EQ(text, expected);
    std::string back;
    EXPECT_TRUE(AppendSingleByte(back, encoding, text));
    EXPECT_EQ(back, all);
    for (int round = 0; round < 500; ++round) {
      std::string bytes;
      for (int i = static_cast<int>(random() % 40); i > 0; --i) bytes.push_back(static_cast<char>(random() % 256));
      std::string again;
      ASSERT_TRUE(AppendSingleByte(again, encoding, DecodeSingleByte(encoding, bytes)));
      ASSERT_EQ(again, bytes);
    }
  }
  // Windows-1251 leaves 0x98 undefined: it stays the raw byte.
  EXPECT_EQ(DecodeSingleByte(SingleByteEncoding::kWindows1251, "\xCF\x98"), "\xD0\x9F\x98");
}

// A character an encoding lacks is found and never written.
TEST(SingleByteText, CharactersTheEncodingLacksAreFound) {
  const std::string text = "Цена: 5 € — «ёлка»";
  const std::size_t euro = text.find("€");
  const std::size_t dash = text.find("—");
  EXPECT_EQ(FindUnencodable(SingleByteEncoding::kCp866, text), euro);
  EXPECT_EQ(FindUnencodable(SingleByteEncoding::kKoi8r, text), euro);
  EXPECT_EQ(FindUnencodable(SingleByteEncoding::kWindows1251, text), std::string::npos);
  EXPECT_EQ(FindUnencodable(SingleByteEncoding::kCp866, text.substr(dash)), 0u);
  std::string out;
  EXPECT_FALSE(AppendSingleByte(out, SingleByteEncoding::kCp866, text));
  EXPECT_EQ(out.find('\x80'), std::string::npos);  // nothing after the text's first letters stands for the euro
  // Stray bytes of a UTF-8 text are kept as the same bytes in any encoding.
  EXPECT_EQ(FindUnencodable(SingleByteEncoding::kKoi8r, "a\xFF\xD0"), std::string::npos);
  out.clear();
  EXPECT_TRUE(AppendSingleByte(out, SingleByteEncoding::kKoi8r, "\xD0\xAF\xFF\xD0"));
  EXPECT_EQ(out, "\xF1\xFF\xD0");
}

// Encoding a text in two parts cut at SafeCut gives what encoding it whole does.
TEST(SingleByteText, TextsCutAtSafeCutEncodeAsWhole) {
  const std::string texts[] = {"Ёж \xE2\x94\x80\xE2\x94\x80 я", "\xD0\xD0\x9F\x80\x80\x80\x80z", "\xF0\x9F\x98\x80",
                               "a\xE2\x94"};
  for (const std::string& text : texts) {
    std::string whole;
    const bool fits = AppendSingleByte(whole, SingleByteEncoding::kCp866, text);
    for (std::size_t pos = 0; pos <= text.size(); ++pos) {
      const std::size_t cut = SafeCut(text, pos);
      SCOPED_TRACE(testing::Message() << "cut at " << pos << " -> " << cut);
      ASSERT_LE(cut - pos, 3u);
      std::string parts;
      const bool first = AppendSingleByte(parts, SingleByteEncoding::kCp866, std::string_view(text).substr(0, cut));
      const bool second =
          first && AppendSingleByte(parts, SingleByteEncoding::kCp866, std::string_view(text).substr(cut));
      EXPECT_EQ(first && second, fits);
      if (fits) {
        EXPECT_EQ(parts, whole);
      }
    }
  }
}

}  // namespace
}  // namespace vx

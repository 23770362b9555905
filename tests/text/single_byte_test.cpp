/*
 * Checks SingleByteToUnicode and UnicodeToSingleByte for code page 866, Windows-1251 and KOI8-R
 * against the tables in single_byte_expected.inc. Every byte must decode and encode back, and each
 * listed character must encode to its byte or to nullopt.
 */
#include "text/single_byte.h"

#include <gtest/gtest.h>

#include <array>

namespace vx {
namespace {

#include "text/single_byte_expected.inc"

// kEncodings and kDecoded share one index e, which also selects the column bytes[e] of each encode
// case, so all three orders must agree.
constexpr std::array kEncodings = {SingleByteEncoding::kCp866, SingleByteEncoding::kWindows1251,
                                   SingleByteEncoding::kKoi8r};
constexpr std::array kDecoded = {kCp866Decoded, kWindows1251Decoded, kKoi8RDecoded};

// All 256 bytes of each encoding, both ways, as Python's codecs give them.
TEST(SingleByte, DecodesEveryByteAsPython) {
  for (std::size_t e = 0; e < kEncodings.size(); ++e) {
    for (unsigned byte = 0; byte < 256; ++byte) {
      SCOPED_TRACE(testing::Message() << "encoding " << e << " byte " << byte);
      const char32_t c = SingleByteToUnicode(kEncodings[e], static_cast<std::uint8_t>(byte));
      EXPECT_EQ(c, kDecoded[e][byte]);
      EXPECT_EQ(UnicodeToSingleByte(kEncodings[e], c), byte);
    }
  }
}

TEST(SingleByte, EncodesEveryCharacterOfTheThreeAsPython) {
  for (const SingleByteEncodeCase& c : kSingleByteEncodeCases) {
    for (std::size_t e = 0; e < kEncodings.size(); ++e) {
      SCOPED_TRACE(testing::Message() << "encoding " << e << " character U+" << std::hex << unsigned(c.character));
      const auto byte = UnicodeToSingleByte(kEncodings[e], c.character);
      // A negative entry means the encoding has no byte for that character.
      if (c.bytes[e] < 0) {
        EXPECT_EQ(byte, std::nullopt);
      } else {
        EXPECT_EQ(byte, c.bytes[e]);
      }
    }
  }
}

}  // namespace
}  // namespace vx

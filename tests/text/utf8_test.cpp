#include "text/utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>

namespace vx {
namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;

#include "text/utf8_expected.inc"

std::string Hex(std::string_view bytes) {
  std::string out;
  for (const char c : bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += kDigits[static_cast<std::uint8_t>(c) >> 4];
    out += kDigits[static_cast<std::uint8_t>(c) & 15];
    out += ' ';
  }
  return out;
}

// Valid, overlong, surrogate, truncated and out-of-range sequences, with what
// Python's strict codec and its "surrogateescape" make of them.
TEST(Utf8, DecodesAsPythonsCodecs) {
  for (const Utf8Case& c : kUtf8Cases) {
    SCOPED_TRACE(Hex(c.bytes));
    EXPECT_EQ(FindInvalidUtf8(c.bytes), c.first_invalid);
    EXPECT_EQ(IsValidUtf8(c.bytes), c.valid);
    const auto strict = DecodeUtf8Strict(c.bytes);
    ASSERT_EQ(strict.has_value(), c.valid);
    if (strict) {
      EXPECT_EQ(*strict, c.lenient);
    }
    EXPECT_EQ(DecodeUtf8Lenient(c.bytes), c.lenient);
    EXPECT_EQ(EncodeUtf8Lenient(c.lenient), c.bytes);
    if (c.valid) {
      EXPECT_EQ(EncodeUtf8Strict(c.lenient), std::string(c.bytes));
    }
  }
}

// An ill-formed sequence is one error: its lead byte and the continuation
// bytes after it, up to the length the lead announces.
TEST(Utf8, StrictStepsOverAWholeIllFormedSequence) {
  struct Case {
    std::string_view bytes;
    std::uint8_t length;
  };
  for (const Case& c : {Case{"\xED\xA0\x80"sv, 3}, Case{"\xE0\x80\x80"sv, 3}, Case{"\xF4\x90\x80\x80"sv, 4},
                        Case{"\xE2\x82"
                             "A"sv,
                             2},
                        Case{"\xF0\x9F\x98"sv, 3}, Case{"\xC0\xAF"sv, 1}, Case{"\x80\x80"sv, 1}, Case{"\xFF"sv, 1}}) {
    SCOPED_TRACE(Hex(c.bytes));
    const Utf8Sequence seq = DecodeUtf8At(c.bytes, 0);
    EXPECT_FALSE(seq.valid);
    EXPECT_EQ(seq.length, c.length);
  }
  static_assert(DecodeUtf8At("\xD0\x96"sv, 0).code == U'Ж');
}

TEST(Utf8, StrictEncoderRefusesWhatIsNoScalarValue) {
  std::string out;
  for (const char32_t c : {char32_t{0xD800}, char32_t{0xDC80}, char32_t{0xDFFF}, char32_t{0x110000}}) {
    EXPECT_FALSE(AppendUtf8(out, c));
    EXPECT_EQ(out, "");
  }
  EXPECT_EQ(EncodeUtf8Strict(U"a\xDC80"), std::nullopt);
  // The lenient encoder gives escapes their byte and anything else no scalar U+FFFD.
  EXPECT_EQ(EncodeUtf8Lenient(U"a\xDC80\xDCFF\xD800\x110000"), "a\x80\xFF\xEF\xBF\xBD\xEF\xBF\xBD");
}

// Lenient decoding then encoding gives back any byte string, whatever it holds.
TEST(Utf8, LenientRoundTripsRandomBytes) {
  std::mt19937 random(10);
  // Bytes drawn from the ones that make UTF-8 interesting.
  const std::string alphabet = "A\x7F\x80\x8F\x90\x9F\xA0\xBF\xC0\xC1\xC2\xD0\xD1\xDF\xE0\xE2\xED\xEF\xF0\xF4\xF5\xFF"s;
  for (int round = 0; round < 2000; ++round) {
    std::string bytes(random() % 24, '\0');
    for (char& b : bytes) b = round % 2 ? static_cast<char>(random()) : alphabet[random() % alphabet.size()];
    SCOPED_TRACE(Hex(bytes));
    const std::u32string decoded = DecodeUtf8Lenient(bytes);
    ASSERT_EQ(EncodeUtf8Lenient(decoded), bytes);
    // Escapes appear exactly where strict decoding fails.
    ASSERT_EQ(std::any_of(decoded.begin(), decoded.end(), IsEscapedByte), !IsValidUtf8(bytes));
  }
}

}  // namespace
}  // namespace vx

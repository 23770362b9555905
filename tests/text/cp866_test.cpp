/*
 * Tests the code page 866 conversions: each byte's Unicode character and screen glyph, the way
 * back, whole texts to and from UTF-8 with the position of the first character that has no byte,
 * and Cp866Text literals built at compile time. Control codes have two readings: Cp866ToUnicode
 * keeps them as controls, while Cp866Glyph gives the picture shown on screen.
 */
#include "text/cp866.h"

#include <gtest/gtest.h>

#include "support/print_text.h"

namespace vx {
namespace {

TEST(Cp866, EveryCodeRoundTripsThroughUnicode) {
  for (unsigned code = 0; code < 256; ++code) {
    auto c = static_cast<std::uint8_t>(code);
    SCOPED_TRACE(code);
    EXPECT_EQ(UnicodeToCp866(Cp866ToUnicode(c)), c);
    // Both readings encode back to the same byte, except code 0, whose glyph encodes to 0x20.
    EXPECT_EQ(UnicodeToCp866(Cp866Glyph(c)), code == 0 ? std::uint8_t{0x20} : c);
  }
}

TEST(Cp866, KnownCharacters) {
  EXPECT_EQ(Cp866ToUnicode(0x80), U'А');
  EXPECT_EQ(Cp866ToUnicode(0xAF), U'п');
  EXPECT_EQ(Cp866ToUnicode(0xE0), U'р');
  EXPECT_EQ(Cp866ToUnicode(0xF0), U'Ё');
  EXPECT_EQ(Cp866ToUnicode(0xF1), U'ё');
  EXPECT_EQ(Cp866ToUnicode(0xC4), U'─');
  EXPECT_EQ(Cp866ToUnicode(0xC5), U'┼');
  EXPECT_EQ(Cp866ToUnicode(0xFC), U'№');
  EXPECT_EQ(Cp866ToUnicode(0x07), U'\a');
  EXPECT_EQ(Cp866Glyph(0x01), U'☺');
  EXPECT_EQ(Cp866Glyph(0x07), U'•');
  EXPECT_EQ(Cp866Glyph(0x1F), U'▼');
  EXPECT_EQ(Cp866Glyph(0x7F), U'⌂');
  EXPECT_EQ(Cp866Glyph(0x41), U'A');
  EXPECT_FALSE(UnicodeToCp866(U'€').has_value());
  EXPECT_FALSE(UnicodeToCp866(U'ä').has_value());
}

TEST(Cp866, ScreenGlyphsOfTheControlCodes) {
  std::string all;
  for (char c = 1; c < 0x20; ++c) all += c;
  EXPECT_EQ(Cp866GlyphsToUtf8(all), "☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼");
  // Only Cp866GlyphsToUtf8 draws pictures; Cp866ToUtf8 keeps a control code as it is.
  EXPECT_EQ(Cp866ToUtf8("\x01"), "\x01");
}

TEST(Cp866, Utf8RoundTrip) {
  const std::string text = "Привет, мир! Ёж ёлка ░▒▓ №5 √2 ° 1+2";
  Cp866Decoded decoded = Utf8ToCp866(text);
  EXPECT_EQ(decoded.bad_position, 0u);
  EXPECT_EQ(Cp866ToUtf8(decoded.text), text);
  EXPECT_EQ(decoded.text.substr(0, 2), "\x8F\xE0");
}

TEST(Cp866, ReportsTheFirstBadCharacter) {
  struct Case {
    const char* utf8;
    std::size_t bad;
    const char* cp866;
  };
  // bad_position counts characters from 1 and 0 means none was bad, so in "Жä€" it is 2 although ä
  // starts at byte 3. Each invalid piece becomes one '?': the overlong pair gives two, the
  // three-byte surrogate only one.
  for (const Case& c : {Case{"ab€cd", 3, "ab?cd"}, Case{"€", 1, "?"}, Case{"Жä€", 2, "\x86??"},
                        Case{"a\xFF"
                             "b",
                             2, "a?b"},                // invalid lead byte
                        Case{"ab\xD0", 3, "ab?"},      // cut sequence
                        Case{"\xC0\xAF", 1, "??"},     // overlong form
                        Case{"\xED\xA0\x80", 1, "?"},  // surrogate
                        Case{"ok", 0, "ok"}}) {
    SCOPED_TRACE(c.utf8);
    Cp866Decoded d = Utf8ToCp866(c.utf8);
    EXPECT_EQ(d.bad_position, c.bad);
    EXPECT_EQ(d.text, c.cp866);
  }
}

TEST(Cp866, CompileTimeLiterals) {
  constexpr ShortString kS = Cp866Text("Деление на 0.");
  static_assert(kS.size() == 13);
  static_assert(static_cast<std::uint8_t>(kS[0]) == 0x84);
  EXPECT_EQ(Cp866ToUtf8(kS.view()), "Деление на 0.");
  // A character without a byte becomes '?' at compile time as well.
  EXPECT_EQ(Cp866Text("x€y"), "x?y");
}

}  // namespace
}  // namespace vx

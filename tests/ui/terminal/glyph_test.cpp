// Every code page 866 byte a view can put into a cell must reach the terminal
// as one visible character of one column: no control byte, no wide glyph.

#include <gtest/gtest.h>

#include <clocale>
#include <cwchar>
#include <set>

#include "text/cp866.h"

namespace vx::ui {
namespace {

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

TEST(ScreenGlyphs, EveryCodeShowsAsOneVisibleColumn) {
  const bool utf8 = std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr;
  std::set<char32_t> seen;
  for (int code = 0; code < 256; ++code) {
    SCOPED_TRACE(code);
    const char32_t glyph = vx::Cp866Glyph(static_cast<std::uint8_t>(code));
    EXPECT_FALSE(IsControl(glyph));
    if (utf8) {
      EXPECT_EQ(wcwidth(static_cast<wchar_t>(glyph)), 1);
    }
    if (code != 0) {
      EXPECT_TRUE(seen.insert(glyph).second) << "glyph shown for two codes";
    }
  }
  std::setlocale(LC_CTYPE, "C");
}

TEST(ScreenGlyphs, FrameAndShadeCharactersShowAsThemselves) {
  EXPECT_EQ(vx::Cp866Glyph(0xB0), U'░');
  EXPECT_EQ(vx::Cp866Glyph(0xB1), U'▒');
  EXPECT_EQ(vx::Cp866Glyph(0xB2), U'▓');
  EXPECT_EQ(vx::Cp866Glyph(0xC9), U'╔');
  EXPECT_EQ(vx::Cp866Glyph(0xDA), U'┌');
  EXPECT_EQ(vx::Cp866Glyph(0xFE), U'■');
}

}  // namespace
}  // namespace vx::ui

#include "text/char_width.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

struct WidthCase {
  char32_t character;
  int width;
};

// ASCII, controls, Cyrillic, combining marks, joiners, CJK, Hangul, emoji,
// the escape codes of invalid bytes, and a sample across all of Unicode.
constexpr WidthCase kWidths[] = {
#include "text/char_width_expected.inc"
};

TEST(CharWidth, MatchesUnicodesTables) {
  for (const WidthCase& c : kWidths) {
    SCOPED_TRACE(testing::Message() << "U+" << std::hex << unsigned(c.character));
    EXPECT_EQ(CharWidth(c.character), c.width);
  }
}

}  // namespace
}  // namespace vx

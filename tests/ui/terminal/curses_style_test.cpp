#include "ui/terminal/curses_style.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace vx::ui {
namespace {

TEST(ColorMode, FollowsTheTerminalsColoursAndPairs) {
  EXPECT_EQ(ChooseColorMode(true, 256, 65536), ColorMode::kColors16);
  EXPECT_EQ(ChooseColorMode(true, 16, 256), ColorMode::kColors16);
  EXPECT_EQ(ChooseColorMode(true, 8, 64), ColorMode::kColors8);    // xterm, screen
  EXPECT_EQ(ChooseColorMode(true, 256, 64), ColorMode::kColors8);  // too few pairs for 16
  EXPECT_EQ(ChooseColorMode(false, 0, 0), ColorMode::kMono);
  EXPECT_EQ(ChooseColorMode(true, 8, 8), ColorMode::kMono);
}

// Every attribute gets a pair whose colours are the attribute's own; no two
// (foreground, background) combinations share a pair.
TEST(CellStyles, EachAttributeHasItsOwnPairWithItsColours) {
  // DOS colour order to the terminal's: blue 1 <-> 4, cyan 3 <-> 6, brown 6 <-> yellow 3.
  const short terminal[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  for (ColorMode mode : {ColorMode::kColors16, ColorMode::kColors8}) {
    std::map<short, std::pair<int, int>> owner;
    for (int attr = 0; attr < 128; ++attr) {
      SCOPED_TRACE(attr);
      const int fg = attr & 15, bg = attr >> 4;
      const CellStyle style = StyleOf(static_cast<std::uint8_t>(attr), mode);
      ASSERT_GE(style.pair, 0);
      ASSERT_LT(style.pair, PairCount(mode));
      short pf = -1, pb = -1;
      PairColors(style.pair, mode, pf, pb);
      EXPECT_EQ(pb, terminal[bg]);
      if (mode == ColorMode::kColors16) {
        EXPECT_EQ(pf, terminal[fg & 7] + (fg & 8));
        EXPECT_FALSE(style.bold);
      } else {
        EXPECT_EQ(pf, terminal[fg & 7]);
        EXPECT_EQ(style.bold, fg >= 8);  // 8 colours: intensity through bold
      }
      const auto key = std::make_pair(mode == ColorMode::kColors16 ? fg : fg & 7, bg);
      const auto [it, inserted] = owner.emplace(style.pair, key);
      EXPECT_TRUE(inserted || it->second == key) << "pair " << style.pair << " shared";
    }
  }
  // Pair 0 cannot be changed: only light grey on black may use it.
  EXPECT_EQ(StyleOf(0x07, ColorMode::kColors8).pair, 0);
  EXPECT_NE(StyleOf(0x07, ColorMode::kColors16).pair, 0);
}

TEST(CellStyles, MonochromeUsesVideoAttributes) {
  const struct {
    std::uint8_t attr;
    CellStyle style;
  } cases[] = {
      {0x07, {0, false, false, false, false}}, {0x0F, {0, true, false, false, false}},
      {0x70, {0, false, true, false, false}},  {0x01, {0, false, false, true, false}},
      {0x09, {0, true, false, true, false}},   {0x87, {0, false, false, false, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.attr));
    EXPECT_EQ(StyleOf(c.attr, ColorMode::kMono), c.style);
  }
}

}  // namespace
}  // namespace vx::ui

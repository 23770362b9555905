/*
 * Tests CharSet, a set of byte codes: exact membership across all 256 codes with no case folding,
 * a member count, ranges given first to last, the |, & and - operators, and Exclude and Clear.
 */
#include "text/char_set.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

TEST(CharSet, MembershipIsExactForEveryCode) {
  CharSet set("aZ\x80");
  set.Include(std::uint8_t{0}).Include(std::uint8_t{255});
  for (unsigned code = 0; code < 256; ++code) {
    // The string adds 'a', 'Z' and 0x80, and Include adds the extreme codes 0 and 255, so exactly
    // five codes are members.
    bool expected = code == 'a' || code == 'Z' || code == 0x80 || code == 0 || code == 255;
    EXPECT_EQ(set.Contains(static_cast<std::uint8_t>(code)), expected) << code;
  }
  EXPECT_FALSE(set.Contains('A'));  // no case folding
  EXPECT_EQ(set.count(), 5);
}

TEST(CharSet, RangesAndSetOperations) {
  CharSet digits = CharSet().IncludeRange('0', '9');
  CharSet hex = CharSet(digits).IncludeRange('A', 'F');
  EXPECT_EQ(hex.count(), 16);
  EXPECT_EQ((hex - digits).count(), 6);
  EXPECT_EQ((hex & digits), digits);
  EXPECT_EQ((digits | CharSet("AB")).count(), 12);
  // A range whose first code is above its last adds nothing rather than wrapping round.
  CharSet none = CharSet().IncludeRange('9', '0');
  EXPECT_TRUE(none.empty());
  hex.Exclude('A');
  EXPECT_FALSE(hex.Contains('A'));
  hex.Clear();
  EXPECT_TRUE(hex.empty());
  EXPECT_EQ(CharSet().IncludeRange(std::uint8_t{0}, std::uint8_t{255}).count(), 256);
}

}  // namespace
}  // namespace vx

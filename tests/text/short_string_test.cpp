/*
 * Tests ShortString, a 256-byte value holding at most 255 bytes. Each way of growing it shown here
 * (construction, Append, +=, Insert, resize) cuts at 255 instead of failing. The 1-based At, Copy,
 * Pos, Delete and Insert turn out-of-range positions into 0, empty results or no change.
 * Comparison is by unsigned bytes, and the type works in constant expressions.
 */
#include "text/short_string.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "support/print_text.h"

namespace vx {
namespace {

static_assert(sizeof(ShortString) == 256, "255 bytes and a length byte, nothing on the heap");
static_assert(std::is_trivially_copyable_v<ShortString>);

TEST(ShortString, ConstructionCutsAt255) {
  std::string long_text(300, 'x');
  ShortString s(long_text);
  EXPECT_EQ(s.size(), 255u);
  EXPECT_TRUE(s.full());
  EXPECT_EQ(ShortString("abc").size(), 3u);
  EXPECT_TRUE(ShortString().empty());
  std::string from_string = "xyz";
  ShortString copied = from_string;
  EXPECT_EQ(copied, from_string);
  EXPECT_EQ(ShortString(4, '0'), "0000");
}

TEST(ShortString, AppendCutsAt255) {
  ShortString s(std::string(250, 'a'));
  s.Append("0123456789");
  EXPECT_EQ(s.size(), 255u);
  EXPECT_EQ(s.view().substr(250), "01234");
  s += 'z';
  EXPECT_EQ(s.size(), 255u);
  // The 'z' appended to a full string is dropped, so the last byte is still the '4' from the cut
  // Append.
  EXPECT_EQ(s[254], '4');
  EXPECT_EQ(ShortString("ab") + "cd" + 'e', "abcde");
}

TEST(ShortString, OneBasedHelpers) {
  ShortString s("hello world");
  EXPECT_EQ(s.At(1), 'h');
  EXPECT_EQ(s.At(11), 'd');
  // Positions outside 1..size give byte 0; Copy clamps the count to what is left, and Pos of an
  // empty pattern gives 0.
  EXPECT_EQ(s.At(0), 0);
  EXPECT_EQ(s.At(12), 0);
  EXPECT_EQ(s.Copy(7, 5), "world");
  EXPECT_EQ(s.Copy(7, 100), "world");
  EXPECT_EQ(s.Copy(12, 1), "");
  EXPECT_EQ(s.Pos("o"), 5u);
  EXPECT_EQ(s.Pos("xyz"), 0u);
  EXPECT_EQ(s.Pos(""), 0u);
}

TEST(ShortString, DeleteAndInsert) {
  struct Case {
    const char* text;
    std::size_t position;
    std::size_t count;
    const char* expected;
  };
  // Deleting 10 from position 5 of "abcdef" removes only "ef"; position 0 or past the end removes
  // nothing.
  for (const Case& c : {Case{"abcdef", 2, 3, "aef"}, Case{"abcdef", 5, 10, "abcd"}, Case{"abc", 4, 1, "abc"},
                        Case{"abc", 0, 1, "abc"}, Case{"abc", 1, 3, ""}}) {
    SCOPED_TRACE(c.text);
    ShortString s(c.text);
    s.Delete(c.position, c.count);
    EXPECT_EQ(s, c.expected);
  }
  ShortString s("ace");
  // Position size+1 appends: after "b" and "d" the text is "abcde", so "f" at 6 goes at the end.
  s.Insert("b", 2);
  s.Insert("d", 4);
  s.Insert("f", 6);
  EXPECT_EQ(s, "abcdef");
  s.Insert(">", 1);
  EXPECT_EQ(s, ">abcdef");
}

TEST(ShortString, InsertIntoAFullTextCutsTheTail) {
  ShortString s(std::string(255, 'a'));
  // Text pushed past byte 255 is lost: "XY" at 254 fills bytes 254..255 and the two a's it
  // displaces fall off. Later, 100 b's at 1 leave room for only 155 of the 200 a's.
  s.Insert("XY", 254);
  EXPECT_EQ(s.size(), 255u);
  EXPECT_EQ(s.view().substr(252), "aXY");
  ShortString t(std::string(200, 'a'));
  t.Insert(std::string(100, 'b'), 1);
  EXPECT_EQ(t.size(), 255u);
  EXPECT_EQ(t[99], 'b');
  EXPECT_EQ(t[100], 'a');
}

TEST(ShortString, ComparesAsUnsignedBytes) {
  ShortString a("abc");
  ShortString b("abd");
  std::string_view view = "abc";
  EXPECT_TRUE(a == view);
  EXPECT_TRUE(view == a);
  EXPECT_TRUE(a == ShortString("abc"));
  EXPECT_TRUE(a != b);
  EXPECT_TRUE(a < b);
  // Cyrillic letters (0x80 and above) sort after Latin ones.
  EXPECT_TRUE(ShortString("z") < ShortString("\x80"));
  EXPECT_TRUE(ShortString("ab") < ShortString("abc"));
}

TEST(ShortString, ResizeFillsAndClears) {
  ShortString s("ab");
  s.resize(4, '.');
  EXPECT_EQ(s, "ab..");
  s.resize(1);
  EXPECT_EQ(s, "a");
  s.resize(1000);
  EXPECT_EQ(s.size(), 255u);
  s.clear();
  EXPECT_TRUE(s.empty());
}

TEST(ShortString, WorksInConstantExpressions) {
  constexpr ShortString kS = ShortString("ab") + "c";
  static_assert(kS.size() == 3);
  static_assert(kS == std::string_view("abc"));
  EXPECT_EQ(kS.str(), "abc");
}

}  // namespace
}  // namespace vx

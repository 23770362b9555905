// The line buffer views fill before writing: hot letters between tildes,
// zero meaning "keep", and the lengths of tilde texts.

#include <gtest/gtest.h>

#include <string>

#include "ui/core/draw_buffer.h"

namespace vx::ui {
namespace {

std::string Chars(const TDrawBuffer& b, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s.push_back(static_cast<char>(b.At(i).ch));
  return s;
}

std::string Attrs(const TDrawBuffer& b, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s.push_back(b.At(i).attr == 0x70 ? 'n' : b.At(i).attr == 0x74 ? 'h' : '?');
  return s;
}

TEST(TDrawBuffer, MoveCStrGivesTheTildeLettersTheSecondColour) {
  TDrawBuffer b;
  b.MoveChar(0, ' ', 0x70, 12);
  EXPECT_EQ(b.MoveCStr(1, "~O~pen ~F3~", 0x7470), 7);
  EXPECT_EQ(Chars(b, 12), " Open F3    ");
  EXPECT_EQ(Attrs(b, 12), "nhnnnnhhnnnn");
}

TEST(TDrawBuffer, ZeroCharacterOrAttributeKeepsWhatIsThere) {
  TDrawBuffer b;
  b.MoveStr(0, "abc", 0x70);
  b.MoveChar(0, 0, 0x74, 2);                          // recolour only
  b.MoveChar(2, 'X', 0, 1);                           // replace the letter only
  b.MoveChar(-3, 'Z', 0x70, 2);                       // entirely outside: ignored
  b.MoveStr(TDrawBuffer::kMaxWidth - 1, "yz", 0x70);  // clipped at the end
  EXPECT_EQ(Chars(b, 3), "abX");
  EXPECT_EQ(Attrs(b, 3), "hhn");
  EXPECT_EQ(b.At(TDrawBuffer::kMaxWidth - 1).ch, 'y');
}

TEST(TildeText, LengthAndHotLetter) {
  struct Case {
    const char* text;
    int length;
    char hot;
  };
  for (const Case& c : {Case{"~F~ile", 4, 'F'}, Case{"E~x~it", 4, 'x'}, Case{"plain", 5, 0}, Case{"~F10~ Quit", 8, 'F'},
                        Case{"", 0, 0}, Case{"trailing~", 8, 0}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CStrLen(c.text), c.length);
    EXPECT_EQ(HotLetter(c.text), static_cast<std::uint8_t>(c.hot));
  }
}

}  // namespace
}  // namespace vx::ui

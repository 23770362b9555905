// The line buffer views fill before writing: hot letters between tildes,
// zero meaning "keep", and the lengths of tilde texts.

#include <gtest/gtest.h>

#include <string>

#include "text/utf8.h"
#include "ui/core/draw_buffer.h"

namespace vx::ui {
namespace {

// The first n cells as UTF-8: each wide character once, marks after their base.
std::string Chars(const TDrawBuffer& b, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) {
    if (b.At(i).part == CellPart::kWideRight) continue;
    AppendUtf8(s, b.At(i).ch);
    for (const char32_t m : b.At(i).marks)
      if (m != 0) AppendUtf8(s, m);
  }
  return s;
}

// The parts of the first n cells: w whole, l and r the halves of a wide one.
std::string Parts(const TDrawBuffer& b, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s.push_back("wlr"[static_cast<int>(b.At(i).part)]);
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

TEST(TDrawBuffer, CodePage866TextShowsAsTheScreenFontDoes) {
  TDrawBuffer b;
  EXPECT_EQ(b.MoveStr(0, "\x01\x7f\x80\xb0\xcd\xf1", 0x70), 6);
  EXPECT_EQ(Chars(b, 6), "☺⌂А░═ё");
}

// Wide characters take two cells, combining marks none; the widths agree
// with Utf8Width.
TEST(TDrawBuffer, Utf8TextTakesOneCellPerColumnOfEachCharacter) {
  const struct {
    const char* text;
    const char* shown;
    const char* parts;
  } cases[] = {
      {"Aё€", "Aё€", "www"},
      {"中文x", "中文x", "lrlrw"},
      {"😀!", "😀!", "lrw"},
      {"e\u0301\u0308o", "e\u0301\u0308o", "ww"},  // two marks on one base
      {"中\u0301", "中\u0301", "lr"},              // a mark on a wide character
      {"\u0301a", "a", "w"},                       // a mark with nothing before it is dropped
      {"a\xff"
       "b\xd0",
       "a\uFFFDb\uFFFD", "wwww"},                                  // invalid bytes are the mark
      {"\x01\x1f\x7f", "☺▼⌂", "www"},                              // controls as the screen font's pictures
      {"\u0085\xed\xa0\x80", "\uFFFD\uFFFD\uFFFD\uFFFD", "wwww"},  // C1 control; a surrogate's 3 bytes
      {"a\u202eb", "ab", "ww"},                                    // a direction control is not shown
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TDrawBuffer b;
    const int n = static_cast<int>(std::string_view(c.parts).size());
    EXPECT_EQ(b.MoveUtf8(0, c.text, 0x70), n);
    EXPECT_EQ(Utf8Width(c.text), n);
    EXPECT_EQ(Chars(b, n), c.shown);
    EXPECT_EQ(Parts(b, n), c.parts);
    EXPECT_EQ(Attrs(b, n), std::string(static_cast<std::size_t>(n), 'n'));
  }
}

TEST(TDrawBuffer, PutCodePointReturnsTheWidth) {
  TDrawBuffer b;
  EXPECT_EQ(b.PutCodePoint(0, U'中', 0x70), 2);
  EXPECT_EQ(b.PutCodePoint(2, U'я', 0x70), 1);
  EXPECT_EQ(b.PutCodePoint(3, 0x0301, 0x70), 0);
  EXPECT_EQ(b.PutCodePoint(3, EscapedByte(0xC0), 0x70), 1);
  EXPECT_EQ(Chars(b, 4), "中я\u0301\uFFFD");
}

// Writing over one half of a wide character leaves the other half a blank,
// never half a character; one that would not fit at the end is a blank.
TEST(TDrawBuffer, OverwritingHalfAWideCharacterBlanksTheOtherHalf) {
  TDrawBuffer b;
  b.MoveUtf8(0, "中文字", 0x70);
  b.PutCodePoint(1, U'x', 0x74);  // the right half of 中
  b.MoveStr(2, "y", 0x74);        // the left half of 文
  EXPECT_EQ(Chars(b, 6), " xy 字");
  EXPECT_EQ(Parts(b, 6), "wwwwlr");
  EXPECT_EQ(Attrs(b, 6), "nhhnnn");
  b.PutCodePoint(5, U'中', 0x70);  // over the right half of 字
  EXPECT_EQ(Chars(b, 7), " xy  中");
  EXPECT_EQ(b.PutCodePoint(TDrawBuffer::kMaxWidth - 1, U'中', 0x70), 2);
  EXPECT_EQ(b.At(TDrawBuffer::kMaxWidth - 1).ch, U' ');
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

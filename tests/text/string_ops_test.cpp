/*
 * Tests the code page string helpers: byte and string case mapping, directional scans, PosFrom,
 * ReplaceAll, PutStr, Replicate, Spaces and MirrorBracket. Positions are 1-based, and 0 means not
 * found.
 */
#include "text/string_ops.h"

#include <gtest/gtest.h>

#include <string>

#include "support/print_text.h"
#include "text/cp866.h"

namespace vx {
namespace {

// Converts codes above 127 to the char the helpers take, whatever the signedness of char.
char Code(unsigned c) { return static_cast<char>(c); }

TEST(CaseMapping, PairsOfTheCodePage) {
  struct Pair {
    unsigned upper, lower;
  };
  // The Russian pairs have no single offset: 0x80..0x8F pair with 0xA0..0xAF, 0x90..0x9F with
  // 0xE0..0xEF, and 0xF0 with 0xF1.
  for (const Pair& p : {Pair{'A', 'a'}, Pair{'Z', 'z'}, Pair{0x80, 0xA0}, Pair{0x8F, 0xAF}, Pair{0x90, 0xE0},
                        Pair{0x9F, 0xEF}, Pair{0xF0, 0xF1}}) {
    SCOPED_TRACE(p.upper);
    EXPECT_EQ(LowCaseChar(Code(p.upper)), Code(p.lower));
    EXPECT_EQ(UpCaseChar(Code(p.lower)), Code(p.upper));
    EXPECT_EQ(LowCaseChar(Code(p.lower)), Code(p.lower));
    EXPECT_EQ(UpCaseChar(Code(p.upper)), Code(p.upper));
  }
}

TEST(CaseMapping, CodesWithoutCaseStay) {
  for (unsigned code = 0; code < 256; ++code) {
    bool cased = (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') || (code >= 0x80 && code <= 0xAF) ||
                 (code >= 0xE0 && code <= 0xF1);
    if (cased) continue;
    SCOPED_TRACE(code);
    EXPECT_EQ(LowCaseChar(Code(code)), Code(code));
    EXPECT_EQ(UpCaseChar(Code(code)), Code(code));
  }
}

TEST(CaseMapping, Strings) {
  EXPECT_EQ(UpCaseStr(""), "");
  EXPECT_EQ(UpCaseStr(Cp866Text("Слово word ёж")), Cp866Text("СЛОВО WORD ЁЖ"));
  ShortString s("1.5E+10 ABE");
  // Only the bytes in the set are lowered. An empty set changes nothing, and with "E" only the E's
  // change, not A or B.
  LowCaseInSet(s, CharSet());
  EXPECT_EQ(s, "1.5E+10 ABE");
  LowCaseInSet(s, CharSet("E"));
  EXPECT_EQ(s, "1.5e+10 ABe");
}

TEST(Scan, DirectionalWalks) {
  struct Case {
    const char* text;
    char c;
    int start;
    bool match, backward;
    int expected;
  };
  // ScanChar takes a 1-based start and stops on a byte equal to c when match is set, or different
  // from it otherwise. It returns that position, or 0 when it runs off the text; "ab   " backward
  // from 5 over spaces stops at 2.
  for (const Case& c : {
           Case{"", ' ', 1, false, false, 0}, Case{"   ab", ' ', 1, false, false, 4},
           Case{"ab   ", ' ', 5, false, true, 2}, Case{"    ", ' ', 1, false, false, 0},
           Case{"    ", ' ', 4, false, true, 0}, Case{"aXbX", 'X', 3, true, false, 4},
           Case{"aXbX", 'X', 3, true, true, 2}, Case{"aXbX", 'X', 2, true, false, 2},  // the start is tested first
           Case{"aXbX", 'X', 5, true, false, 0},                                       // one past the end
           Case{"aXbX", 'a', 9, true, true, 1},  // backward from beyond the end starts at the end
       }) {
    SCOPED_TRACE(std::string(c.text) + " from " + std::to_string(c.start));
    EXPECT_EQ(ScanChar(c.c, c.text, c.start, c.match, c.backward), c.expected);
  }
  // From 1 in "  x ", SkipSpaces stops at the x, position 3; from 4 only a space remains, so 0.
  EXPECT_EQ(SkipSpaces("  x ", 1), 3);
  EXPECT_EQ(SkipSpaces("  x ", 4), 0);
  CharSet digits("0123456789");
  EXPECT_EQ(ScanSet(digits, "ab12cd", 1, true, false), 3);
  EXPECT_EQ(ScanSet(digits, "ab12cd", 3, false, false), 5);
  EXPECT_EQ(ScanSet(digits, "ab12cd", 6, true, true), 4);
  EXPECT_EQ(ScanSet(digits, "12", 2, false, true), 0);
}

TEST(PosFrom, SearchesTheTailAndCountsFromTheStart) {
  // The search begins at the given position but the result counts from the text's start, so from 2
  // "ab" is found at 4. A start of 0, a start past the end or an empty pattern gives 0.
  EXPECT_EQ(PosFrom("ab", "abxab", 2), 4);
  EXPECT_EQ(PosFrom("ab", "abxab", 1), 1);
  EXPECT_EQ(PosFrom("ab", "abxab", 6), 0);
  EXPECT_EQ(PosFrom("", "abxab", 1), 0);
  EXPECT_EQ(PosFrom("ab", "abxab", 0), 0);
  EXPECT_EQ(PosFrom("B", "abxab", 1), 0);  // case-sensitive
}

TEST(ReplaceAll, OnePassBehindEachReplacement) {
  struct Case {
    const char* text;
    const char* find;
    const char* replacement;
    const char* expected;
  };
  // The search resumes after each inserted text. So "a"→"aa" in "aba" ends, and in "aaa" the "a"
  // left by replacing "aa" joins the last "a" without a second match, giving "aa".
  for (const Case& c : {Case{"1:2:3", ":", "/", "1/2/3"}, Case{"aba", "a", "aa", "aabaa"}, Case{"aaa", "aa", "a", "aa"},
                        Case{"abc", "", "x", "abc"}, Case{"abc", "b", "", "ac"}, Case{"xyz", "q", "r", "xyz"}}) {
    SCOPED_TRACE(c.text);
    ShortString s(c.text);
    ReplaceAll(s, c.find, c.replacement);
    EXPECT_EQ(s, c.expected);
  }
}

TEST(ReplaceAll, GrowthIsCutAt255AndEnds) {
  ShortString s(std::string(200, 'a'));
  ReplaceAll(s, "a", "bb");
  EXPECT_EQ(s.size(), 255u);
  EXPECT_EQ(s, ShortString(std::string(255, 'b')));  // the cut tail ends the replacement
}

TEST(PutStr, OverwritesWithoutChangingTheLength) {
  ShortString s("2 - - -3");
  // The four spaces overwrite positions 4..7. Bytes past the end are dropped, so "XYZ" at 2 in
  // "abc" writes only "XY".
  PutStr(s, Spaces(4), 4);
  EXPECT_EQ(s, "2 -    3");
  ShortString t("abc");
  PutStr(t, "XYZ", 2);
  EXPECT_EQ(t, "aXY");
  ShortString full(std::string(255, 'a'));
  PutStr(full, "XYZ", 254);
  EXPECT_EQ(full.view().substr(252), "aXY");
  PutStr(full, "Q", 0);  // before the first position: dropped
  EXPECT_EQ(full[0], 'a');
}

TEST(Runs, ExactLengths) {
  EXPECT_EQ(Replicate('0', 0), "");
  EXPECT_EQ(Replicate('x', 255).size(), 255u);
  EXPECT_EQ(Replicate('x', 300).size(), 255u);
  // A negative count gives an empty string; a count over 255 is cut to 255.
  EXPECT_EQ(Replicate('x', -1), "");
  EXPECT_EQ(Spaces(3), "   ");
}

TEST(MirrorBracket, PairsAndOthers) {
  for (char c : std::string("()[]{}")) {
    SCOPED_TRACE(c);
    EXPECT_NE(MirrorBracket(c), c);
    EXPECT_EQ(MirrorBracket(MirrorBracket(c)), c);
  }
  EXPECT_EQ(MirrorBracket('('), ')');
  EXPECT_EQ(MirrorBracket('}'), '{');
  EXPECT_EQ(MirrorBracket('|'), '|');
  EXPECT_EQ(MirrorBracket('a'), 'a');
}

}  // namespace
}  // namespace vx

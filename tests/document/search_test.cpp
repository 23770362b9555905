/*
 * Checks search and replace against hand-counted cases and against NaiveNext, a slow reference
 * search that decodes the text code point by code point. Search tests check that forward and
 * backward walks find the same matches, that the buffer's gap position never changes a result, and
 * that matches cover whole characters only. ReplaceAll tests check counts, non-overlapping
 * replacement, the selection left behind, and that all replacements undo and redo as a single
 * step.
 */
#include <optional>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "document/char_class.h"
#include "document/characters.h"
#include "document/document.h"
#include "document/search.h"
#include "test_support.h"
#include "text/utf8.h"

namespace vx {
namespace {

// The code points of a text with their offsets, decoded the slow way.
struct Point {
  // Byte offset where the code point starts; the final sentinel point holds the text's size.
  std::size_t begin;
  char32_t code;
};
// The loop has no increment, so it relies on DecodeUtf8Lenient advancing i past each decoded
// sequence, invalid bytes included.
std::vector<Point> Points(std::string_view text) {
  std::vector<Point> points;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t begin = i;
    points.push_back({begin, DecodeUtf8Lenient(text, i)});
  }
  // The sentinel lets p[e].begin give the end offset of a match that reaches the end of the text.
  points.push_back({text.size(), 0});
  return points;
}

// Every match of `needle` from `from` on, found the slow and obvious way:
// code point by code point, whole characters only.
std::optional<TextRange> NaiveNext(std::string_view text, std::string_view needle, std::size_t from,
                                   const SearchOptions& options) {
  const std::vector<Point> p = Points(text);
  const std::u32string n = DecodeUtf8Lenient(needle);
  // count is the number of real code points, not counting the sentinel.
  const std::size_t count = p.size() - 1;
  auto same = [&](char32_t a, char32_t b) {
    return options.case_sensitive ? a == b : ToLowerLetter(a) == ToLowerLetter(b);
  };
  auto starts_char = [&](std::size_t k) {
    return k == 0 || k == count || !IsJoiningMark(p[k].code) || p[k - 1].code == '\n';
  };
  // Walks back to the start of the character that ends just before point k and returns its base.
  // For e, U+0301, x with k = 2: starts_char(1) is false, so k becomes 1, and starts_char(0)
  // returns 'e'.
  auto base_before = [&](std::size_t k) {
    while (!starts_char(k - 1)) --k;
    return p[k - 1].code;
  };
  // An empty needle never matches, and the window of n.size() points must lie inside the text.
  for (std::size_t k = 0; !n.empty() && k + n.size() <= count; ++k) {
    // from is a byte offset, so it is compared with each point's begin, not with its index.
    if (p[k].begin < from) continue;
    bool match = true;
    for (std::size_t j = 0; j < n.size() && match; ++j) match = same(p[k + j].code, n[j]);
    const std::size_t e = k + n.size();
    // Both ends of the match must fall on character boundaries.
    if (!match || !starts_char(k) || !starts_char(e)) continue;
    // The test on the left looks at the base character, not at a trailing mark, so a mark after a
    // letter still counts as part of that word.
    const bool whole = (k == 0 || !IsWordChar(base_before(k))) && (e == count || !IsWordChar(p[e].code));
    if (!options.whole_words || whole) return TextRange{p[k].begin, p[e].begin};
  }
  return std::nullopt;
}

TEST(Search, OptionsDecideWhatMatches) {
  const std::string text = "Поиск: слово, Слово, словосочетание, СЛОВО. Word word_1 words, ёлка Ёлки ЁЛКА ёлочка";
  struct Case {
    std::string needle;
    bool case_sensitive;
    bool whole_words;
    std::size_t expected_count;
  };
  const Case cases[] = {
      {"слово", false, false, 4},
      {"слово", true, false, 2},
      {"слово", false, true, 3},  // not inside "словосочетание"
      {"СЛОВО", true, true, 1},
      {"word", false, false, 3},
      {"ЁЛКА", false, true, 2},
      {"ЁЛК", false, false, 3},
      {"ёлк", true, false, 1},
      {"ЁЛКА", true, false, 1},
      {"word", false, true, 1},  // word_1 and words continue the
                                 // word
      {"Word", true, false, 1},
      {"xyz", false, false, 0},
      {"", false, false, 0},
  };
  for (const Case& c : cases) {
    const SearchOptions options{c.case_sensitive, c.whole_words};
    SCOPED_TRACE(testing::Message() << "needle #" << c.needle.size() << " case " << c.case_sensitive << " whole "
                                    << c.whole_words);
    TextBuffer buffer(text);
    EXPECT_EQ(FindAll(buffer, c.needle, 0, options).size(), c.expected_count);
    // Forward and backward walks visit the same matches.
    std::vector<std::size_t> forward, backward;
    // Restarting at r->begin + 1 finds the next match that begins after this one.
    for (auto r = FindNext(buffer, c.needle, 0, options); r; r = FindNext(buffer, c.needle, r->begin + 1, options))
      forward.push_back(r->begin);
    // FindPrevious takes matches that begin before the bound, and inserting at the front keeps
    // both lists in ascending order.
    for (auto r = FindPrevious(buffer, c.needle, text.size(), options); r;
         r = FindPrevious(buffer, c.needle, r->begin, options))
      backward.insert(backward.begin(), r->begin);
    EXPECT_EQ(forward, backward);
    EXPECT_EQ(forward.size(), c.expected_count);
  }
}

TEST(Search, FromAndBeforeBoundaries) {
  const TextBuffer text("abcabc");
  const SearchOptions options{};
  EXPECT_EQ(FindNext(text, "abc", 0, options), (TextRange{0, 3}));
  EXPECT_EQ(FindNext(text, "abc", 1, options), (TextRange{3, 6}));
  EXPECT_EQ(FindNext(text, "abc", 4, options), std::nullopt);
  EXPECT_EQ(FindPrevious(text, "abc", 6, options), (TextRange{3, 6}));
  // The match that begins at 3 still counts, although it ends after 4.
  EXPECT_EQ(FindPrevious(text, "abc", 4, options), (TextRange{3, 6}));  // begins before 4
  EXPECT_EQ(FindPrevious(text, "abc", 3, options), (TextRange{0, 3}));
  EXPECT_EQ(FindPrevious(text, "abc", 0, options), std::nullopt);
  EXPECT_EQ(FindNext(text, "abcabcx", 0, options), std::nullopt);
}

// Matches may straddle the buffer's gap wherever an edit left it; compare
// every search with the naive one after edits at random places.
TEST(Search, AgreesWithNaiveSearchWhereverTheGapIs) {
  std::mt19937 random(99);
  const std::string alphabet[] = {"a", "A", "b", "Б", "б", "_", " ", "\n", "ё", "Ё", "е", "\xCC\x81", "\xD0", "€"};
  const std::string needles[] = {"a", "ab", "Бб", "a б", "aaa", "б_a", "ё", "Е", "ёБ", "\xD0", "е\xCC\x81"};
  for (int round = 0; round < 200; ++round) {
    std::string model;
    for (int i = 0; i < 60; ++i) model += alphabet[random() % std::size(alphabet)];
    TextBuffer buffer(model);
    // The same insertion goes into both buffer and model, so the expected text always equals the
    // buffer's content.
    const std::size_t at = random() % model.size();
    buffer.Insert(at, "b");  // leaves the gap after `at`
    model.insert(at, "b");
    for (const std::string& needle : needles) {
      for (int flags = 0; flags < 4; ++flags) {
        const SearchOptions options{(flags & 1) != 0, (flags & 2) != 0};
        // from can fall inside a multi-byte character, which exercises how both searches handle
        // partial positions.
        const std::size_t from = random() % model.size();
        ASSERT_EQ(FindNext(buffer, needle, from, options), NaiveNext(model, needle, from, options))
            << "round " << round << " flags " << flags << " from " << from;
        // This is the reference for FindPrevious: the last naive match that begins before from,
        // found by walking forward.
        std::optional<TextRange> last;
        for (auto r = NaiveNext(model, needle, 0, options); r && r->begin < from;
             r = NaiveNext(model, needle, r->begin + 1, options))
          last = r;
        ASSERT_EQ(FindPrevious(buffer, needle, from, options), last)
            << "round " << round << " flags " << flags << " before " << from;
      }
    }
  }
}

TEST(ReplaceAll, ReplacesEveryMatchAsOneUndoStep) {
  struct Case {
    const char* text;
    const char* needle;
    const char* replacement;
    SearchOptions options;
    std::size_t from;
    const char* expected;
    std::size_t count;
  };
  const Case cases[] = {
      {"a cat, a Cat, concat", "cat", "dog", {}, 0, "a dog, a dog, condog", 3},
      {"a cat, a Cat, concat", "cat", "dog", {true, false}, 0, "a dog, a Cat, condog", 2},
      {"a cat, a Cat, concat", "cat", "dog", {false, true}, 0, "a dog, a dog, concat", 2},
      {"a cat, a Cat, concat", "cat", "dog", {}, 3, "a cat, a dog, condog", 2},
      {"aaaa", "aa", "a", {}, 0, "aa", 2},        // matches do not overlap
      {"aaaa", "a", "aa", {}, 0, "aaaaaaaa", 4},  // nor rescan the replacement
      {"x\ny\nz", "\n", "", {}, 0, "xyz", 2},
      {"x", "y", "z", {}, 0, "x", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    Document doc(c.text);
    // With from 3, the "cat" that begins at offset 2 is skipped, leaving two replacements.
    EXPECT_EQ(doc.ReplaceAll(c.needle, c.replacement, c.options, c.from), c.count);
    EXPECT_EQ(test::CheckAgainstModel(doc.Buffer(), c.expected), "");
    // When nothing is replaced, no undo step may be recorded.
    if (c.count == 0) {
      EXPECT_FALSE(doc.CanUndo());
      continue;
    }
    EXPECT_TRUE(doc.Modified());
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(test::CheckAgainstModel(doc.Buffer(), c.text), "");
    // Undoing the single step also returns the document to its unmodified state.
    EXPECT_FALSE(doc.Modified());
    ASSERT_TRUE(doc.Redo());
    EXPECT_EQ(doc.Buffer().Text(), c.expected);
  }
}

TEST(ReplaceAll, SelectsTheLastReplacement) {
  Document doc("one two one two one");
  doc.ReplaceAll("one", "1", {});
  EXPECT_EQ(doc.Buffer().Text(), "1 two 1 two 1");
  EXPECT_EQ(doc.SelectedText(), "1");
  // 12 is the byte offset of the last "1" in "1 two 1 two 1".
  EXPECT_EQ(doc.CurrentSelection().begin(), 12u);
}

TEST(ReplaceAll, CyrillicCaseFolding) {
  Document doc("Ёлка и ёлка, ЁЛКА, €ёлка€.");
  EXPECT_EQ(doc.ReplaceAll("ёлка", "ель", {}), 4u);
  EXPECT_EQ(doc.Buffer().Text(), "ель и ель, ель, €ель€.");
  ASSERT_TRUE(doc.Undo());
  EXPECT_EQ(doc.Buffer().Text(), "Ёлка и ёлка, ЁЛКА, €ёлка€.");
}

// A match is whole characters, and the case of a letter is the case of the
// whole character: the bytes of two cases never mix into a third letter.
TEST(Search, MatchesWholeCharactersOnly) {
  // Byte layout: e at 0, the mark at 1 and 2, a space at 3, D0 80 at 4 and 5, a space at 6, р at 7
  // and 8, е at 9 and 10.
  const TextBuffer text("e\xCC\x81 \xD0\x80 ре");  // é as e + mark, Ѐ (D0 80), "ре"
  const SearchOptions any{};
  EXPECT_EQ(FindNext(text, "e", 0, any), std::nullopt);               // the e is joined to its mark
  EXPECT_EQ(FindNext(text, "\xD0", 0, {true, false}), std::nullopt);  // a lead byte alone
  EXPECT_EQ(FindNext(text, "р", 0, any), (TextRange{7, 9}));          // not Ѐ: D0 from Р, 80 from р
  // Case-insensitive E matches e, and the range from 0 to 3 takes in the whole character with its
  // mark.
  EXPECT_EQ(FindPrevious(text, "E\xCC\x81", text.size(), any), (TextRange{0, 3}));
}

}  // namespace
}  // namespace vx

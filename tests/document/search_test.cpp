#include <optional>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "document/char_class.h"
#include "document/document.h"
#include "document/search.h"
#include "test_support.h"

namespace vx {
namespace {

using test::C;

// Every match of `needle` from `from` on, found the slow and obvious way.
std::optional<TextRange> NaiveNext(std::string_view text, std::string_view needle, std::size_t from,
                                   const SearchOptions& options) {
  auto same = [&](char a, char b) {
    const auto& fold = FoldCaseTable();
    return options.case_sensitive ? a == b : fold[static_cast<std::uint8_t>(a)] == fold[static_cast<std::uint8_t>(b)];
  };
  for (std::size_t i = from; !needle.empty() && i + needle.size() <= text.size(); ++i) {
    bool match = true;
    for (std::size_t k = 0; k < needle.size() && match; ++k) match = same(text[i + k], needle[k]);
    if (!match) continue;
    const std::size_t end = i + needle.size();
    const bool whole = (i == 0 || !IsWordChar(static_cast<std::uint8_t>(text[i - 1]))) &&
                       (end == text.size() || !IsWordChar(static_cast<std::uint8_t>(text[end])));
    if (!options.whole_words || whole) return TextRange{i, end};
  }
  return std::nullopt;
}

TEST(Search, OptionsDecideWhatMatches) {
  const std::string text = C("Поиск: слово, Слово, словосочетание, СЛОВО. Word word_1 words");
  struct Case {
    std::string needle;
    bool case_sensitive;
    bool whole_words;
    std::size_t expected_count;
  };
  const Case cases[] = {
      {C("слово"), false, false, 4}, {C("слово"), true, false, 2},
      {C("слово"), false, true, 3},  // not inside "словосочетание"
      {C("СЛОВО"), true, true, 1},   {"word", false, false, 3},
      {"word", false, true, 1},  // word_1 and words continue the word
      {"Word", true, false, 1},      {"xyz", false, false, 0},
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
    for (auto r = FindNext(buffer, c.needle, 0, options); r; r = FindNext(buffer, c.needle, r->begin + 1, options))
      forward.push_back(r->begin);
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
  EXPECT_EQ(FindPrevious(text, "abc", 4, options), (TextRange{3, 6}));  // begins before 4
  EXPECT_EQ(FindPrevious(text, "abc", 3, options), (TextRange{0, 3}));
  EXPECT_EQ(FindPrevious(text, "abc", 0, options), std::nullopt);
  EXPECT_EQ(FindNext(text, "abcabcx", 0, options), std::nullopt);
}

// Matches may straddle the buffer's gap wherever an edit left it; compare
// every search with the naive one after edits at random places.
TEST(Search, AgreesWithNaiveSearchWhereverTheGapIs) {
  std::mt19937 random(99);
  const std::string alphabet = C("aAbБб_ \n");
  const std::string needles[] = {"a", "ab", C("Бб"), C("a б"), "aaa", C("б_a")};
  for (int round = 0; round < 200; ++round) {
    std::string model;
    for (int i = 0; i < 60; ++i) model += alphabet[random() % alphabet.size()];
    TextBuffer buffer(model);
    const std::size_t at = random() % model.size();
    buffer.Insert(at, "b");  // leaves the gap after `at`
    model.insert(at, "b");
    for (const std::string& needle : needles) {
      for (int flags = 0; flags < 4; ++flags) {
        const SearchOptions options{(flags & 1) != 0, (flags & 2) != 0};
        const std::size_t from = random() % model.size();
        ASSERT_EQ(FindNext(buffer, needle, from, options), NaiveNext(model, needle, from, options))
            << "round " << round << " flags " << flags << " from " << from;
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
    EXPECT_EQ(doc.ReplaceAll(c.needle, c.replacement, c.options, c.from), c.count);
    EXPECT_EQ(test::CheckAgainstModel(doc.Buffer(), c.expected), "");
    if (c.count == 0) {
      EXPECT_FALSE(doc.CanUndo());
      continue;
    }
    EXPECT_TRUE(doc.Modified());
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(test::CheckAgainstModel(doc.Buffer(), c.text), "");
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
  EXPECT_EQ(doc.CurrentSelection().begin(), 12u);
}

TEST(ReplaceAll, CyrillicCaseFolding) {
  Document doc(C("Ёлка и ёлка, ЁЛКА."));
  EXPECT_EQ(doc.ReplaceAll(C("ёлка"), C("ель"), {}), 3u);
  EXPECT_EQ(doc.Buffer().Text(), C("ель и ель, ель."));
}

}  // namespace
}  // namespace vx

// Translations laid out in the lines of the dictionary dialog's memo, which
// does not wrap: each line fits its width, and the whole stays in the 255
// bytes of a translation record.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/article.h"
#include "dictionary/lenient_cp866.h"
#include "dictionary/memo_lines.h"

namespace vx::dictd {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
    lines.push_back(text.substr(start, at - start));
  lines.push_back(text.substr(start));
  return lines;
}

TEST(WrapForMemo, BreaksAtBlanksWithinTheWidth) {
  struct Case {
    const char* text;
    std::size_t width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"short text", 52, {"short text"}},
      {"aaa bbb ccc", 7, {"aaa bbb", "ccc"}},
      {"aaa bbb ccc", 8, {"aaa bbb", "ccc"}},
      {"aaa bbb ccc", 6, {"aaa", "bbb", "ccc"}},
      {"abcdefghij k", 4, {"abcd", "efgh", "ij k"}},  // a word longer than a line is split
      {"abcdefgh", 4, {"abcd", "efgh"}},
      {"", 52, {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Lines(WrapForMemo(c.text, c.width)), c.lines);
  }
}

TEST(CondenseForMemo, EveryLineFitsTheMemoAndTheWholeFitsTheRecord) {
  // An article with many meanings, condensed to the full 255 bytes as one line.
  std::string body = "house\n   [haus] _n.";
  for (int i = 1; i <= 40; ++i) body += " значение" + std::to_string(i) + ";";
  body += "\n";
  const std::string text = ToCp866(body);
  const std::vector<Article> articles{ParseArticle(text, "house")};
  const std::string laid_out = CondenseForMemo(articles, 255);
  ASSERT_FALSE(laid_out.empty());
  EXPECT_LE(laid_out.size(), 255u);
  const std::vector<std::string> lines = Lines(laid_out);
  EXPECT_EQ(lines.size(), 6u);
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    EXPECT_LE(line.size(), kMemoColumns);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_EQ(line.find('\r'), std::string::npos);
  }
}

}  // namespace
}  // namespace vx::dictd

// ConvertDictd on a small dictd dictionary written by the test: which
// headwords become keys, which are left out and why.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "dictionary/dictd_source.h"
#include "dictionary/dictionary_format.h"
#include "dictionary/memo_lines.h"
#include "text/cp866.h"

namespace vx::dictd {
namespace {

// Writes a number in base-64 digits, most significant first and without padding, the way dictd
// index lines give offsets and lengths. For example, 65 = 1·64 + 1 gives "BB".
std::string Base64(std::uint64_t value) {
  static constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  // do-while so that 0 still yields one digit, "A", rather than an empty string.
  do {
    out.insert(out.begin(), kDigits[value % 64]);
    value /= 64;
  } while (value > 0);
  return out;
}

// Index and data of a dictd dictionary with the given (index headword, article) pairs.
std::pair<std::string, std::string> Dictd(const std::vector<std::pair<std::string, std::string>>& articles) {
  // Bodies are laid end to end; each index line gives the data size before its body as the offset,
  // and the body's size as the length.
  std::string index, data;
  for (const auto& [headword, body] : articles) {
    index += headword + "\t" + Base64(data.size()) + "\t" + Base64(body.size()) + "\n";
    data += body;
  }
  return {index, data};
}

TEST(ConvertDictd, KeysMergesAndSkips) {
  auto [index, data] = Dictd({
      {"00-database-short", "00-database-short\n     Mueller English-Russian Dictionary\n"},
      {"_a.", "_a.\n   adjective имя прилагательное\n"},
      {"-л.", "-л.\n   -либо\n"},
      {"china", "china\n   [↗tʃaɪnɜ] _n. фарфор\n"},
      {"china", "China\n   [↗tʃaɪnɜ] _a. китайский\n"},
      {"jewellery, jewelry", "jewellery, jewelry\n   _n. драгоценности\n"},
      {"jewelry", "jewelry\n   _n. драгоценности\n"},
      {"ackack", "ack‐ack /ak ak/\nзенитная артиллерия\n"},
      {std::string(61, 'w'), std::string(61, 'w') + "\n   _n. очень длинное слово\n"},
      {"xyzzy", "xyzzy\n   [ks]\n"},
  });
  // Three bad lines follow: one with no tabs, one whose offset "!!" has no base-64 digits, and one
  // whose offset BAAAAA = 64^5 lies far past the data.
  index += "broken line without tabs\nbadnumber\t!!\tA\nfar\tBAAAAA\tB\n";
  ConversionReport report;
  const std::vector<DictionaryEntry> entries = ConvertDictd(index, data, report);
  std::map<std::string, std::string> keys;
  for (const auto& entry : entries) keys[Cp866ToUtf8(entry.key)] = Cp866ToUtf8(entry.translation);
  const std::map<std::string, std::string> expected = {
      {"CHINA", "сущ. фарфор | прил. китайский"},
      {"JEWELLERY", "драгоценности"},
      {"JEWELRY", "драгоценности"},
      {"ACK-ACK", "зенитная артиллерия"},
  };
  EXPECT_EQ(keys, expected);
  // Ten article lines plus the three appended ones.
  EXPECT_EQ(report.index_lines, 13u);
  EXPECT_EQ(report.keys_written, 4u);
  EXPECT_EQ(report.merged_keys, 2u) << "CHINA, and JEWELRY with its two articles (their one meaning shown once)";
  EXPECT_EQ(report.list_forms, 2u);
  std::map<std::string, std::size_t> skipped;
  // Only how many words each reason skipped is compared, not which words.
  for (const auto& [reason, words] : report.skipped) skipped[reason] = words.size();
  // The description article, the "_a." label, "-л.", the 61-letter word and xyzzy (no Russian)
  // each account for one skip; the appended index lines account for the last two reasons.
  const std::map<std::string, std::size_t> expected_skips = {
      {"description of the dictionary", 1},
      {"explanation of a label abbreviation", 1},
      {"not an English headword", 1},
      {"longer than the 60 characters a lookup can find", 1},
      {"no Russian translation in the article", 1},
      {"malformed index line", 2},
      {"article outside the data file", 1},
  };
  EXPECT_EQ(skipped, expected_skips);
}

// Forty meanings cannot fit in one memo line, so the translation must stay within
// kMaxTranslationLength and be broken by CR LF into lines no wider than kMemoColumns.
TEST(ConvertDictd, ALongTranslationComesInLinesTheMemoShowsWhole) {
  std::string body = "house\n   [haus] _n.";
  for (int i = 1; i <= 40; ++i) body += " значение" + std::to_string(i) + ";";
  auto [index, data] = Dictd({{"house", body + "\n"}});
  ConversionReport report;
  const std::vector<DictionaryEntry> entries = ConvertDictd(index, data, report);
  ASSERT_EQ(entries.size(), 1u);
  const std::string& translation = entries[0].translation;
  EXPECT_LE(translation.size(), kMaxTranslationLength);
  EXPECT_NE(translation.find("\r\n"), std::string::npos);
  std::size_t start = 0;
  // Checks each line ending before a CR LF; start is left at the beginning of the last line, which
  // is checked after the loop.
  for (std::size_t at; (at = translation.find("\r\n", start)) != std::string::npos; start = at + 2)
    EXPECT_LE(at - start, kMemoColumns);
  EXPECT_LE(translation.size() - start, kMemoColumns);
}

}  // namespace
}  // namespace vx::dictd

// Looking words up in dictionary files the tests build: the edges of the
// format, random dictionaries against a plain map, and the tone.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "dictionary/dictionary_format.h"
#include "dictionary/lookup.h"
#include "support/temp_dir.h"
#include "text/cp866.h"
#include "text/string_ops.h"

namespace vx {
namespace {

// How a failed lookup shows in the tables below: "<status number>".
std::string StatusText(LookupStatus status) {
  std::string text(1, '<');
  text.append(std::to_string(static_cast<int>(status))).push_back('>');
  return text;
}

std::string Lookup(const std::string& image, const ShortString& word, LookupStatus* status = nullptr) {
  MemoryByteSource file(image);
  std::string translation;
  const LookupStatus result = LookupInFile(file, word, translation);
  if (status) *status = result;
  return result == LookupStatus::kFound ? translation : StatusText(result);
}

const std::string kNotFound = StatusText(LookupStatus::kNotFound);
const std::string kEmptyWord = StatusText(LookupStatus::kEmptyWord);

// The offsets of the index entries of an image, walked from the start.
std::vector<std::uint32_t> EntryOffsets(const std::string& image) {
  std::vector<std::uint32_t> offsets;
  std::size_t pos = 0;
  std::size_t index_end = image.size();
  while (pos < index_end) {
    pos = image.find('\1', pos) + 1;
    std::uint32_t offset = 0;
    for (int i = 0; i < 4; ++i) offset |= std::uint32_t{static_cast<std::uint8_t>(image[pos + i])} << (8 * i);
    if (offsets.empty()) index_end = offset;
    offsets.push_back(offset);
    pos += 4;
  }
  return offsets;
}

// First and last keys, prefixes, an empty and a full translation, Cyrillic,
// and enough filler that the index is searched rather than walked and its
// offsets hold 0x00 and 0x01 bytes.
std::vector<DictionaryEntry> EdgeEntries() {
  std::vector<DictionaryEntry> entries = {
      {"A", "first"},
      {"HO", "ho"},
      {"HOUSE", "дом"},
      {"HOUSEHOLD", "household"},
      {"EMPTY", ""},
      {"FULL", std::string(255, 'f')},
      {Cp866Text("СЛОВО").str(), Cp866Text("слово").str()},
      {"\xF0\xF0\xF0", "last"},
  };
  for (int i = 0; i < 400; ++i) {
    std::string key(1, 'W');
    key += std::to_string(1000 + i);
    entries.push_back({key, std::string(static_cast<std::size_t>(i * 37 % 256), 'a' + i % 26)});
  }
  return entries;
}

TEST(LookupInFile, EdgeFixtureHoldsOffsetsWithMarkBytes) {
  const std::string image = BuildDictionaryImage(EdgeEntries());
  bool zero = false, one = false;
  for (std::uint32_t offset : EntryOffsets(image)) {
    for (int i = 0; i < 4; ++i) {
      const auto byte = (offset >> (8 * i)) & 0xFF;
      zero |= byte == 0 && i < 2;
      one |= byte == 1;
    }
  }
  EXPECT_TRUE(zero && one) << "the fixture no longer exercises mark bytes inside offsets";
  EXPECT_GT(EntryOffsets(image).front(), 4096u) << "the index should be large enough to be searched";
}

TEST(LookupInFile, FindsExactKeysOfTheEdgeFixture) {
  const std::string image = BuildDictionaryImage(EdgeEntries());
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"  house ", "дом"},
      {"HoUsE", "дом"},
      {"a", "first"},
      {"\xF0\xF0\xF0", "last"},
      {"\xF1\xF1\xF1", "last"},  // ё upper-cases to Ё
      {"hous", kNotFound},
      {"houses", kNotFound},
      {"householder", kNotFound},
      {"h", kNotFound},
      {"household", "household"},
      {"empty", ""},
      {"full", std::string(255, 'f')},
      {Cp866Text(" слово").str(), Cp866Text("слово").str()},
      {"", kEmptyWord},
      {"     ", kEmptyWord},
      {"ha", kNotFound},
      {"zzz", kNotFound},
      {"\x01", kNotFound},
      // Only the first 60 characters count, before the blanks are trimmed.
      {std::string(58, ' ') + "house", "ho"},
      {"house" + std::string(60, ' ') + "x", "дом"},
      {std::string(60, ' ') + "house", kEmptyWord},
  };
  for (const auto& [word, expected] : cases) {
    SCOPED_TRACE("[" + word + "]");
    EXPECT_EQ(Lookup(image, ShortString(word)), expected);
  }
  for (const auto& entry : EdgeEntries()) {
    SCOPED_TRACE(entry.key);
    EXPECT_EQ(Lookup(image, ShortString(entry.key)), entry.translation);
  }
}

// Random dictionaries checked against a plain map: keys over a small
// alphabet (long shared prefixes), or one and two bytes over every allowed
// byte (the shapes most easily mistaken for a false entry start), with
// records of 256 bytes often, which repeats 0x00 and 0x01 through the offsets.
TEST(LookupInFile, AgreesWithAMapOnRandomDictionaries) {
  std::mt19937 random(20240611);
  std::string every_byte;
  for (int c = 2; c < 256; ++c) every_byte += static_cast<char>(c);
  for (int round = 0; round < 60; ++round) {
    const bool short_keys = round % 3 == 0;
    const std::string alphabet = short_keys ? every_byte : std::string("AB\x02\xFF-");
    std::uniform_int_distribution<int> key_length(1, short_keys ? 2 : 7);
    const int count = 1 + static_cast<int>(random() % 3000);
    std::map<std::string, std::string> words;
    for (int n = 0; n < count; ++n) {
      std::string key;
      for (int k = key_length(random); k > 0; --k) key += alphabet[random() % alphabet.size()];
      key = UpCaseStr(ShortString(key)).str();  // as the index holds words
      if (key.front() == ' ' || key.back() == ' ') continue;
      const std::size_t length = random() % 3 == 0 ? 255 : random() % 256;
      words[key] = std::string(length, static_cast<char>('a' + random() % 26));
    }
    std::vector<DictionaryEntry> entries;
    for (const auto& [key, text] : words) entries.push_back({key, text});
    const std::string image = BuildDictionaryImage(entries);
    MemoryByteSource file(image);
    for (const auto& [key, text] : words) {
      std::string found;
      ASSERT_EQ(LookupInFile(file, ShortString(key), found), LookupStatus::kFound) << "round " << round;
      ASSERT_EQ(found, text);
    }
    for (int probe = 0; probe < 300; ++probe) {
      std::string key;
      for (int k = 1 + static_cast<int>(random() % 8); k > 0; --k) key += alphabet[random() % alphabet.size()];
      if (key.front() == ' ' || key.back() == ' ') continue;  // the lookup trims blanks
      std::string found;
      const LookupStatus status = LookupInFile(file, ShortString(key), found);
      ASSERT_EQ(status == LookupStatus::kFound, words.count(UpCaseStr(ShortString(key)).str()) == 1)
          << "round " << round;
    }
  }
}

// Every cut of a file and every byte set to a mark value: no crash, no read
// outside the file (the sanitizers watch), and a word found in a cut file
// brings its own translation whole.
TEST(LookupInFile, DamagedFilesNeverReadOutsideThemselves) {
  const std::vector<DictionaryEntry> entries = {{"A", "aa"}, {"BE", "быть"}, {"C", std::string(255, 'c')}};
  const std::string image = BuildDictionaryImage(entries);
  for (std::size_t cut = 0; cut < image.size(); ++cut) {
    const std::string part = image.substr(0, cut);
    for (const auto& entry : entries) {
      LookupStatus status{};
      const std::string result = Lookup(part, ShortString(entry.key), &status);
      if (status == LookupStatus::kFound) {
        EXPECT_EQ(result, entry.translation) << "cut " << cut;
      }
    }
    EXPECT_NE(Lookup(part, "c"), std::string(255, 'c')) << "cut " << cut;
  }
  for (std::size_t at = 0; at < image.size(); ++at) {
    for (char value : {'\0', '\1', '\xFF'}) {
      std::string broken = image;
      broken[at] = value;
      for (const char* word : {"a", "be", "c"}) (void)Lookup(broken, word);
    }
  }
  EXPECT_EQ(Lookup(image, "c"), std::string(255, 'c'));
}

TEST(LookupInFile, RecordPastTheEndOrInsideTheIndexIsDamage) {
  using namespace std::string_literals;
  const std::vector<std::string> images = {
      ""s,
      "\0A\1"s,
      "\0A\1\x07\0\0\0"s,        // record offset equals the file size
      "\0A\1\x07\0\0\0\x05xy"s,  // record longer than the rest of the file
      "\0A\1\x03\0\0\0\x01x"s,   // index end before the end of the first entry
      "\1A\1\x07\0\0\0\x01x"s,   // no start mark
      "\0\1\x07\0\0\0\x01x"s,    // empty key
  };
  for (const auto& image : images) {
    SCOPED_TRACE(image.size());
    LookupStatus status{};
    Lookup(image, "a", &status);
    EXPECT_EQ(status, LookupStatus::kDamagedFile);
  }
}

struct ToneLog {
  std::vector<std::pair<int, int>> tones;
  ToneFunction Function() {
    return [this](int hz, int ms) { tones.emplace_back(hz, ms); };
  }
};

// A FIFO named english.dic is no dictionary: the lookup reports a missing
// file at once instead of waiting for a writer for ever.
TEST(LookupWord, AFifoNamedLikeTheDictionaryIsNotWaitedFor) {
  test::TempDir dir;
  test::ChangeDirectory inside(dir.Path());
  ASSERT_EQ(::mkfifo("english.dic", 0600), 0);
  EXPECT_TRUE(test::FinishesInTime(5, [] {
    MemoData memo;
    return LookupWord("house", memo, "english", {}) == LookupStatus::kNoFile;
  }));
}

TEST(LookupWord, ReadsTheFileAfreshOnEveryRequest) {
  test::TempDir dir;
  test::ChangeDirectory inside(dir.Path());
  const std::string image = BuildDictionaryImage({{"HOUSE", "дом"}, {"EMPTY", ""}});
  ToneLog log;
  MemoData memo;
  memo.length = 3;
  memo.buffer.fill('x');

  EXPECT_EQ(LookupWord("house", memo, "english", log.Function()), LookupStatus::kNoFile);
  EXPECT_EQ(memo.length, 0);
  EXPECT_EQ(memo.buffer, decltype(memo.buffer){});
  EXPECT_EQ(log.tones, (std::vector<std::pair<int, int>>{{1000, 300}}));

  dir.Write("english.dic", image);
  EXPECT_EQ(LookupWord(" House ", memo, "english", log.Function()), LookupStatus::kFound);
  EXPECT_EQ(std::string(memo.buffer.data(), memo.length), "дом");
  EXPECT_EQ(log.tones.size(), 1u);

  EXPECT_EQ(LookupWord("empty", memo, "english", log.Function()), LookupStatus::kFound);
  EXPECT_EQ(memo.length, 0);
  EXPECT_EQ(log.tones.size(), 1u) << "an empty translation is found: no tone";

  memo.buffer.fill('x');
  EXPECT_EQ(LookupWord("mouse", memo, "english", log.Function()), LookupStatus::kNotFound);
  EXPECT_EQ(memo.buffer, decltype(memo.buffer){});
  EXPECT_EQ(LookupWord("   ", memo, "english", log.Function()), LookupStatus::kEmptyWord);
  EXPECT_EQ(log.tones.size(), 3u);

  std::filesystem::remove(dir.Path() / "english.dic");
  EXPECT_EQ(LookupWord("house", memo, "english", {}), LookupStatus::kNoFile);
  dir.Write("english.dic", image);
  EXPECT_EQ(LookupWord("house", memo, "english", {}), LookupStatus::kFound);

  dir.Write("abcdefgh.dic", image);
  EXPECT_EQ(LookupWord("house", memo, "abcdefghij", {}), LookupStatus::kFound) << "the stem is cut to 8";

  std::filesystem::remove(dir.Path() / "english.dic");
  std::filesystem::create_directory(dir.Path() / "english.dic");
  EXPECT_EQ(LookupWord("house", memo, "english", {}), LookupStatus::kNoFile) << "a directory is no dictionary";
}

}  // namespace
}  // namespace vx

// Base forms of regular English word forms, and looking a word up by them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/dictionary_format.h"
#include "dictionary/lookup.h"
#include "dictionary/word_forms.h"
#include "support/temp_dir.h"
#include "text/cp866.h"

namespace vx {
namespace {

using Forms = std::vector<std::string>;

// Each case lists the candidates in the order BaseForms yields them. The order matters: the lookup
// below takes the first candidate the dictionary holds, so HOPE comes before HOP for HOPED, while
// HOPPING yields HOP.
TEST(BaseForms, UndoTheRegularInflections) {
  const struct {
    const char* word;
    Forms forms;
  } cases[] = {
      {"HOUSES", {"HOUSE", "HOUS"}},
      {"BOOKS", {"BOOK"}},
      {"WATCHES", {"WATCHE", "WATCH"}},
      {"CITIES", {"CITIE", "CITI", "CITY"}},
      {"WOLVES", {"WOLVE", "WOLV", "WOLF", "WOLFE"}},
      {"KNIVES", {"KNIVE", "KNIV", "KNIF", "KNIFE"}},
      {"STOPPED", {"STOPP", "STOP"}},
      {"PLAYED", {"PLAY", "PLAYE"}},
      {"HOPED", {"HOPE", "HOP"}},  // one vowel, one consonant: the E first
      {"CRIED", {"CRY", "CRIE", "CRI"}},
      {"DIED", {"DY", "DIE", "DI"}},
      {"ADDED", {"ADD", "AD"}},  // a doubled final consonant is tried as it stands first
      {"MAKING", {"MAKE", "MAK"}},
      {"SINGING", {"SING", "SINGE"}},
      {"SITTING", {"SITT", "SIT"}},
      {"BIGGER", {"BIGG", "BIG"}},
      {"BIGGEST", {"BIGG", "BIG"}},
      {"HAPPIER", {"HAPPY", "HAPPIE", "HAPPI"}},
      {"LATER", {"LATE", "LAT"}},
      {"MAKES", {"MAKE", "MAK"}},
      {"CLASS", {}},  // -SS is no plural
      {"AS", {}},     // too short to lose a letter
      {"HOUSE", {}},
      {"ICE-CREAMS", {}},  // only words of Latin letters
      {"", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    // Empty expectations cover words with no regular ending, words of two letters, hyphenated
    // words and the empty string.
    EXPECT_EQ(BaseForms(c.word), c.forms);
  }
}

// The first base form in the dictionary wins; its memo names the forms.
TEST(LookupWord, FindsAWordByItsBaseForm) {
  // Only the name english is passed to LookupWord, and the file is written as english.dic, so the
  // test runs from inside the scratch directory.
  test::TempDir dir;
  test::ChangeDirectory inside(dir.Path());
  // LONG has a 250-byte translation and HUGE has three lines of 100, 100 and 40 bytes, to test how
  // the memo limit cuts a translation found through a base form.
  dir.Write("english.dic", BuildDictionaryImage({{"HOUSE", Cp866Text("дом").str()},
                                                 {"HOUSES", Cp866Text("дома").str()},
                                                 {"CITY", Cp866Text("город").str()},
                                                 {"STOP", Cp866Text("остановка").str()},
                                                 {"HOP", Cp866Text("прыжок").str()},
                                                 {"HOPE", Cp866Text("надежда").str()},
                                                 {"LONG", std::string(250, 'x')},
                                                 {"HUGE", std::string(100, 'a') + "\r\n" + std::string(100, 'b') +
                                                              "\r\n" + std::string(40, 'c')}}));
  // Counts calls to the tone callback, which the checks at the end expect only for a word with no
  // form in the dictionary.
  int tones = 0;
  const ToneFunction tone = [&](int, int) { ++tones; };
  const auto memo_text = [](const MemoData& m) { return Cp866ToUtf8(std::string_view(m.buffer.data(), m.length)); };
  // A word found through a base form gets a header line before the translation. For longer, the
  // 15-byte header LONGER, a space, 0x1A, a space, LONG and CR LF leaves 240 of the 250 x bytes
  // within 255. For huges, the 14-byte header plus the a and b lines make 216 bytes; the c line
  // would make 258, so the memo ends after the b line.
  const struct {
    const char* word;
    std::string memo;
  } cases[] = {
      {"houses", "дома"},  // found as typed: nothing changes
      {"cities", "CITIES \x1A CITY\r\nгород"},
      {"Stopped", "STOPPED \x1A STOP\r\nостановка"},
      {"hoped", "HOPED \x1A HOPE\r\nнадежда"},
      {"hopping", "HOPPING \x1A HOP\r\nпрыжок"},
      {"longer", "LONGER \x1A LONG\r\n" + std::string(255 - 15, 'x')},
      {"huges", "HUGES \x1A HUGE\r\n" + std::string(100, 'a') + "\r\n" + std::string(100, 'b')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    MemoData memo;
    EXPECT_EQ(LookupWord(c.word, memo, "english", tone), LookupStatus::kFound);
    EXPECT_EQ(memo_text(memo), c.memo);
  }
  // None of the cases above sounds the tone, including the ones found only through a base form.
  EXPECT_EQ(tones, 0);
  MemoData memo;
  // mice has no regular base form. stopping is found through STOP, so the single tone counted
  // comes from the mice miss.
  EXPECT_EQ(LookupWord("mice", memo, "english", tone), LookupStatus::kNotFound);
  EXPECT_EQ(LookupWord("stopping", memo, "english", tone), LookupStatus::kFound);
  EXPECT_EQ(tones, 1) << "the tone only when no form is found";
}

}  // namespace
}  // namespace vx

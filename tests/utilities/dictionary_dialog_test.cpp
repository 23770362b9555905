/*
 * Drives the dictionary dialog through the headless harness against an english.dic written into
 * each test's own scratch directory. A test writes the file with WriteDictionary and opens the
 * dialog with RunSteps(RunDictionary, ...). Each step reads the screen, the memo, the word line
 * and the recorded tones, then posts the keys or clicks the dialog handles before the next step.
 * Together the tests pin the layout and colours, the focus order, how a typed word is matched, the
 * beep on a miss, rereading the file on each request and the word history.
 */
#include "utilities/dictionary_dialog.h"

#include <filesystem>
#include <string>
#include <vector>

#include "dictionary/dictionary_format.h"
#include "harness.h"
#include "support/temp_dir.h"
#include "ui/controls/button.h"
#include "ui/controls/history_store.h"
#include "utilities/utilities.h"

namespace vx::utilities_test {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using Tone = ui::HeadlessBackend::ToneRecord;

// The dialog is centred on the 80 x 23 desktop: its (0, 0) is screen (10, 4).
constexpr int kLeft = 10;
constexpr int kTop = 4;
// The one tone a miss is expected to sound; tests compare whole tone records against it.
const Tone kBeep{1000, 300};

// Runs the test in a scratch directory of its own, where english.dic is written.
class DictionaryTest : public UtilitiesTest {
 public:
  // Writes english.dic with the entries, keys and translations in UTF-8.
  void WriteDictionary(const std::vector<std::pair<std::string, std::string>>& entries) {
    // Each key and translation goes through C before the image is built; a later call writes the
    // file again, which TheFileIsReadAfreshForEveryRequest relies on.
    std::vector<DictionaryEntry> cp866;
    for (const auto& [key, translation] : entries) cp866.push_back({C(key), C(translation)});
    test::WriteFile(dir_ / "english.dic", BuildDictionaryImage(cp866));
  }
  // HOUSE's translation holds a CR LF line break, which the memo shows as a single newline; APPLE
  // and ZOO have one-line translations.
  void WriteStandardDictionary() {
    WriteDictionary({{"APPLE", "яблоко"}, {"HOUSE", "дом\r\nздание"}, {"ZOO", "зоопарк"}});
  }

  // dynamic_cast yields nullptr when no modal view runs or it is another view, so this and the
  // helpers built on it are only usable inside a RunSteps step.
  TDictionaryDialog* Dialog() const { return dynamic_cast<TDictionaryDialog*>(Modal()); }
  std::string MemoText() const { return Dialog()->TranslationMemo()->Text(); }
  // The memo's five rows on the screen.
  Lines MemoRows() const { return Rows(kLeft + 3, kTop + 6, kLeft + 55, kTop + 11); }
  // Tones accumulate for the whole test, so loops compare counts before and after a step rather
  // than expecting an empty list.
  const std::vector<Tone>& Tones() const { return term->Tones(); }
  // Types a word over the selected text of the word line and translates it.
  void Translate(std::string_view word) {
    Key(ui::kbCtrlY);
    Type(word);
    Key(ui::kbEnter);
  }

 private:
  // inside_ is built from temp_'s path, so temp_ must stay declared first; members are destroyed
  // in reverse order, so inside_ goes before temp_.
  test::TempDir temp_{"vx_dictionary_dialog_"};
  test::ChangeDirectory inside_{temp_.Path()};
  fs::path dir_ = temp_.Path();
};

TEST_F(DictionaryTest, OpensEmptyWithTheFocusOnTheWordLine) {
  const Lines expected = {
      "╔═[■]════════════ Словарь английских слов ════════════════╗",
      "║                                                         ║",
      "║  Слово:                                                 ║",
      "║                                                    ▐↓▌  ║",
      "║                                                         ║",
      "║  Перевод:                                               ║",
      "║                                                      ▲  ║",
      "║                                                      ▒  ║",
      "║                                                      ▒  ║",
      "║                                                      ▒  ║",
      "║                                                      ▼  ║",
      "║                                                         ║",
      "║                                                         ║",
      "║                Перевести ▄    Выход   ▄                 ║",
      "║                ▀▀▀▀▀▀▀▀▀▀▀  ▀▀▀▀▀▀▀▀▀▀▀                 ║",
      "╚═════════════════════════════════════════════════════════╝",
  };
  RunSteps(RunDictionary, {[&] {
             // Rows takes a half-open box: kLeft to kLeft + 59 is the 59 cells of a row, kTop to
             // kTop + 16 the 16 rows of the frame.
             EXPECT_EQ(Rows(kLeft, kTop, kLeft + 59, kTop + 16), expected);
             // The lit word label, the focused word line, the memo in the list colour.
             EXPECT_EQ(Entries(kTop + 2, kLeft, kLeft + 59), "2x2 8x1 9x1 8x6 2x49");
             // Each item is a palette entry and its run of cells, summing to 59: 19x50 is the
             // 50-cell word line, and the 23, 22, 23 cells are the ▐↓▌ arrow.
             EXPECT_EQ(Entries(kTop + 3, kLeft, kLeft + 59), "2x3 19x50 23x1 22x1 23x1 2x3");
             EXPECT_EQ(Entries(kTop + 5, kLeft, kLeft + 59), "2x2 7x2 9x1 7x7 2x47");
             EXPECT_EQ(Entries(kTop + 7, kLeft, kLeft + 59), "2x3 26x52 4x1 2x3");
             // The cursor is at column 4 of the dialog on row 3, inside the word line that starts
             // at column 3.
             EXPECT_EQ(Cursor().x, kLeft + 4);
             EXPECT_EQ(Cursor().y, kTop + 3);
             Key(ui::kbEsc);
           }});
  // Opening the dialog and closing it with Esc sounds nothing.
  EXPECT_TRUE(Tones().empty());
}

TEST_F(DictionaryTest, TabVisitsTheWordTheMemoAndTheButtons) {
  std::vector<std::string> visited;
  auto note = [&] {
    ui::TView* current = Dialog()->Current();
    if (current == Dialog()->WordLine())
      visited.push_back("word");
    else if (current == Dialog()->TranslationMemo())
      visited.push_back("memo");
    else if (auto* b = dynamic_cast<ui::TButton*>(current))
      visited.push_back(std::to_string(b->Command()));
    else
      visited.push_back("?");
  };
  // Four steps each record the focus and press Tab; the fifth records where the focus went after
  // the last Tab, then closes the dialog.
  std::vector<std::function<void()>> steps;
  for (int i = 0; i < 4; ++i)
    steps.push_back([&] {
      note();
      Key(ui::kbTab);
    });
  steps.push_back([&] {
    note();
    Key(ui::kbEsc);
  });
  RunSteps(RunDictionary, steps);
  // Buttons are recorded by their command numbers; after both buttons the focus wraps back to the
  // word line.
  EXPECT_EQ(visited, (std::vector<std::string>{"word", "memo", "201", "11", "word"}));
}

TEST_F(DictionaryTest, TranslatesTheWordAsTypedAndSelectsIt) {
  WriteStandardDictionary();
  RunSteps(RunDictionary, {[&] {
                             // Leading and trailing spaces and lower case still match the key
                             // HOUSE.
                             Type("  house ");
                             Key(ui::kbEnter);
                           },
                           [&] {
                             // The file's CR LF reaches the memo as a single LF.
                             EXPECT_EQ(MemoText(), "дом\nздание");
                             const Lines rows = MemoRows();
                             // substr counts bytes: the three Cyrillic letters of дом take 6 bytes
                             // in UTF-8, the six of здание take 12.
                             EXPECT_EQ(rows[0].substr(0, 6), "дом");
                             EXPECT_EQ(rows[1].substr(0, 12), "здание");
                             const ui::TInputLine* word = Dialog()->WordLine();
                             // The word line keeps the text as typed, spaces included, and selects
                             // all 8 bytes of it, so the next typing replaces the whole word.
                             EXPECT_EQ(word->Text(), "  house ");
                             EXPECT_EQ(word->Editor().SelStart(), 0);
                             EXPECT_EQ(word->Editor().SelEnd(), 8);
                             // Translating leaves the focus on the word line.
                             EXPECT_EQ(Dialog()->Current(), word);
                             Type("zoo");  // replaces the selected word
                             Key(ui::kbEnter);
                           },
                           [&] {
                             EXPECT_EQ(Dialog()->WordLine()->Text(), "zoo");
                             EXPECT_EQ(MemoText(), "зоопарк");
                             Key(ui::kbEsc);
                           }});
  EXPECT_TRUE(Tones().empty());
}

// A word to translate after "apple" was found; none of them is in the file.
struct Miss {
  const char* word;
};

TEST_F(DictionaryTest, AMissSoundsTheToneAndEmptiesTheMemo) {
  WriteStandardDictionary();
  // Each of these words is expected to miss: hous and mouses have no key in the file, the empty
  // and blank words give no word, and дом is no English key.
  const Miss cases[] = {{"hous"}, {"mouses"}, {""}, {"   "}, {"дом"}};
  for (const Miss& c : cases) {
    SCOPED_TRACE(c.word);
    // The fixture lives across loop iterations, so tones are counted relative to this iteration's
    // start.
    const std::size_t tones_before = Tones().size();
    std::size_t tones_while_found = 0;
    RunSteps(RunDictionary, {[&] { Translate("apple"); },
                             [&] {
                               EXPECT_EQ(MemoText(), "яблоко");
                               // Taken after the hit, to show that finding apple added no tone.
                               tones_while_found = Tones().size();
                               Translate(c.word);
                             },
                             [&] {
                               EXPECT_EQ(MemoText(), "");
                               // A miss blanks the memo: its first row is all 52 cells from kLeft
                               // + 3 to kLeft + 55, empty.
                               EXPECT_EQ(MemoRows()[0], std::string(52, ' '));
                               // The word line keeps the word that missed.
                               EXPECT_EQ(Dialog()->WordLine()->Text(), C(c.word));
                               Key(ui::kbEsc);
                             }});
    EXPECT_EQ(tones_while_found, tones_before);
    // Exactly one tone per miss, and it is the beep.
    ASSERT_EQ(Tones().size(), tones_before + 1);
    EXPECT_EQ(Tones().back(), kBeep);
  }
}

// A regular form not in the file is found by its base form, which the memo
// names above the translation; no tone sounds.
TEST_F(DictionaryTest, AWordFormIsFoundByItsBaseForm) {
  WriteStandardDictionary();
  RunSteps(RunDictionary, {[&] { Translate("houses"); },
                           [&] {
                             // The first row is the 14 characters HOUSES → HOUSE padded by 38
                             // spaces to the memo's 52 cells; the translation follows on the next
                             // row.
                             EXPECT_EQ(MemoRows()[0], "HOUSES → HOUSE" + std::string(38, ' '));
                             EXPECT_EQ(MemoRows()[1], "дом" + std::string(49, ' '));
                             EXPECT_EQ(Dialog()->WordLine()->Text(), "houses");
                             Key(ui::kbEsc);
                           }});
  EXPECT_TRUE(Tones().empty());
}

TEST_F(DictionaryTest, TheFileIsReadAfreshForEveryRequest) {
  RunSteps(RunDictionary, {[&] { Translate("apple"); },
                           [&] {
                             // No file: the tone, an empty memo.
                             EXPECT_EQ(Tones(), std::vector<Tone>{kBeep});
                             EXPECT_EQ(MemoText(), "");
                             // Written while the dialog is open; the next request finds it without
                             // reopening the dialog.
                             WriteStandardDictionary();
                             Translate("apple");
                           },
                           [&] {
                             EXPECT_EQ(MemoText(), "яблоко");
                             // Overwriting the file with another translation shows on the very
                             // next request, so nothing from the earlier read is reused.
                             WriteDictionary({{"APPLE", "яблоня"}});
                             Translate("apple");
                           },
                           [&] {
                             EXPECT_EQ(MemoText(), "яблоня");
                             Key(ui::kbEsc);
                           }});
  // Only the first request, made before the file existed, beeped.
  EXPECT_EQ(Tones().size(), 1u);
}

TEST_F(DictionaryTest, TextTypedIntoTheMemoIsReplacedByTheNextTranslation) {
  WriteStandardDictionary();
  RunSteps(RunDictionary, {[&] { Translate("zoo"); },
                           [&] {
                             // Tab moves the focus from the word line to the memo, where the typed
                             // text edits the shown translation.
                             Key(ui::kbTab);
                             Type("xyz");
                           },
                           [&] {
                             EXPECT_NE(MemoText(), "зоопарк");
                             Click(kLeft + 20, kTop + 13);  // "Перевести"
                           },
                           [&] {
                             // The button translates the word line's zoo again and the new
                             // translation overwrites the edit.
                             EXPECT_EQ(MemoText(), "зоопарк");
                             Key(ui::kbEsc);
                           }});
}

TEST_F(DictionaryTest, ALongTranslationIsShownWhole) {
  std::string long_text;
  for (int i = 0; i < 51; ++i) long_text += "слово";  // 255 characters, 255 bytes in CP866
  WriteDictionary({{"WORD", long_text}});
  RunSteps(RunDictionary, {[&] { Translate("word"); },
                           [&] {
                             // All 255 characters reach the memo, none cut.
                             EXPECT_EQ(MemoText(), long_text);
                             Key(ui::kbEsc);
                           }});
  EXPECT_TRUE(Tones().empty());
}

TEST_F(DictionaryTest, ReopensEmptyWithTheWordsInItsHistory) {
  WriteStandardDictionary();
  RunSteps(RunDictionary, {[&] { Translate("apple"); }, [&] { Translate("zoo"); }, [&] { Key(ui::kbEsc); }});
  // The history holds the translated words newest first and outlives the closed dialog.
  EXPECT_EQ(ui::HistoryLists().Entries(kDictionaryHistoryId), (std::vector<std::string>{"zoo", "apple"}));
  RunSteps(RunDictionary, {[&] {
             // A second run starts with a blank word line and memo even though the history holds
             // words.
             EXPECT_EQ(Dialog()->WordLine()->Text(), "");
             EXPECT_EQ(MemoText(), "");
             Key(ui::kbEsc);
           }});
}

}  // namespace
}  // namespace vx::utilities_test

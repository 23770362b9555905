// varnelix --dict: words in UTF-8 on the command line, translations out, with
// a dictionary file the test writes into the current directory.

#include <gtest/gtest.h>

#include <string>

#include "cli/cli_test_io.h"
#include "dictionary/dictionary_format.h"
#include "support/cp866_literal.h"
#include "support/process_state.h"
#include "support/temp_dir.h"

namespace vx::cli {
namespace {

using test::C;

class DictCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    test::ResetProcessState();
    dir_.Write("english.dic", BuildDictionaryImage({
                                  {"HOUSE", C("дом; жилище | гл. поселить")},
                                  {"EMPTY", ""},
                                  {"BROKEN", C("строка\r\nвторая")},
                              }));
  }
  void TearDown() override { test::ResetProcessState(); }
  vx::test::TempDir dir_;
  vx::test::ChangeDirectory inside_{dir_.Path()};
};

TEST_F(DictCommand, PrintsOneLinePerWordAsTheDialogFindsIt) {
  TestIo t;
  EXPECT_EQ(t.Run({"--dict", "house", "  HoUsE ", "empty", "broken"}), 0);
  EXPECT_EQ(t.out.str(), "дом; жилище | гл. поселить\nдом; жилище | гл. поселить\n\nстрока вторая\n");
  EXPECT_EQ(t.err.str(), "");
}

// As in the dialog, a form of a word is found by its base form and named
// before the translation; the arrow is printed as the arrow character.
TEST_F(DictCommand, FindsWordFormsByTheirBaseForm) {
  TestIo t;
  EXPECT_EQ(t.Run({"--dict", "houses", "brokens", "mice"}), 1);
  EXPECT_EQ(t.out.str(), "HOUSES → HOUSE дом; жилище | гл. поселить\nBROKENS → BROKEN строка вторая\n");
  EXPECT_EQ(t.err.str(), "varnelix: слово «mice» не найдено в словаре\n");
}

TEST_F(DictCommand, WordsNotFoundGoToTheErrorStreamOnly) {
  TestIo t;
  EXPECT_EQ(t.Run({"--dict", "mouse", "house", "   ", "hous\xC3\xA9", "hous\xFF"}), 1);
  EXPECT_EQ(t.out.str(), "дом; жилище | гл. поселить\n");
  // Bytes that are not UTF-8 are not echoed: the messages stay UTF-8.
  EXPECT_EQ(t.err.str(),
            "varnelix: слово «mouse» не найдено в словаре\n"
            "varnelix: пустое слово — переводить нечего\n"
            "varnelix: «hous\xC3\xA9»: символ 5 не из кодовой страницы 866 — такое слово в словаре не найти\n"
            "varnelix: «hous\uFFFD»: не текст в кодировке UTF-8\n");
}

TEST_F(DictCommand, SaysWhenThereIsNoDictionaryAndWhenUsedWrongly) {
  std::filesystem::remove(dir_.Path() / "english.dic");
  TestIo missing;
  EXPECT_EQ(missing.Run({"--dict", "house"}), 1);
  EXPECT_EQ(missing.out.str(), "");
  EXPECT_NE(missing.err.str().find("нет файла словаря english.dic"), std::string::npos);

  TestIo bare;
  EXPECT_EQ(bare.Run({"--dict"}), 2);
  TestIo help;
  EXPECT_EQ(help.Run({"--dict", "--help"}), 0);
  EXPECT_NE(help.out.str().find("varnelix --dict СЛОВО"), std::string::npos);
}

}  // namespace
}  // namespace vx::cli

// Condensing dictd articles into one line: each row is an article body as
// the English–Russian dictionaries write it and the line it must give.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "dictionary/article.h"
#include "dictionary/condense.h"
#include "dictionary/lenient_cp866.h"
#include "text/cp866.h"

namespace vx::dictd {
namespace {

struct Case {
  const char* what;
  std::vector<std::string> bodies;  // UTF-8; several when case variants share a key
  std::string expected;             // UTF-8
};

// Builds the articles the way the converter would: each UTF-8 body is turned into CP866, parsed
// with its first line as the headword, and all bodies are condensed together under one limit. The
// result is turned back into UTF-8 so that rows can be written readably. The default limit of 255
// is the one FillsTheRoomWithWholePiecesOnly measures against in CP866 bytes.
std::string Condense(const std::vector<std::string>& bodies, std::size_t limit = 255) {
  std::vector<Article> articles;
  for (const auto& body : bodies) {
    const std::string text = ToCp866(body);
    // On a body with no newline, find gives npos and substr takes the whole text as the headword.
    // Every body in the table does end in a newline.
    articles.push_back(ParseArticle(text, text.substr(0, text.find('\n'))));
  }
  return Cp866ToUtf8(CondenseArticles(articles, limit));
}

// In the expected lines, meanings of one part of speech are joined by "; " and parts of speech by
// " | ". A mark such as сущ. or гл. leads a part only in rows that have several parts of speech.
// An article with no Russian gives an empty line.
const std::vector<Case> kCases = {
    {"reference to a verb form", {"went\n   [wɛnt] _p. от go 1\n"}, "прош. вр. от go"},
    {"two forms in one reference", {"bound\n   [baʊnd] _p. и _p-p. от bind\n"}, "прош. вр. и прич. прош. вр. от bind"},
    {"plural reference", {"feet\n   [fi:t] _pl. от foot 1\n"}, "мн. ч. от foot"},
    {"equals reference", {"'cause\n   [kɘz] _уст. = because\n"}, "= because"},
    {"one part of speech, no mark",
     {"jewellery, jewelry\n   [↗dʒʊ:ɜlrɪ] _n. драгоценности; ювелирные изделия\n"},
     "драгоценности; ювелирные изделия"},
    {"meaning led by English is left out",
     {"because\n   [bɪ↗kɘz] _cj.\n   1) потому что; так как\n   2) because of (употр. как предлог) из-за, "
      "вследствие\n"},
     "потому что; так как"},
    {"parts of speech in turn, examples dropped",
     {"go\n   [gɜʊ]\n   1. _v. (went - gone)\n"
      "      1) идти, ходить; быть в движении; the train goes to London поезд идёт в Лондон\n"
      "      2) ехать, путешествовать; to go by train ехать поездом\n"
      "   2. _n. (_pl. goes [gɜʊz]) _разг.\n"
      "      1) движение, ход, ходьба; to be on the go\n"
      "         а) быть в движении\n"
      "      2) энергия; воодушевление\n"},
     "гл. идти, ходить; быть в движении; ехать, путешествовать | сущ. движение, ход, ходьба; энергия; воодушевление"},
    {"homographs share their parts of speech",
     {"light\n   _I  [laɪt]\n      1. _n.\n         1) свет; освещение\n         2) огонь\n"
      "      2. _a. светлый; бледный (о цвете); light brown светло-коричневый\n"
      "   _II [laɪt]\n      1. _a.\n         1) лёгкий; as light as a feather лёгкий как пёрышко\n"
      "         2) незначительный\n      2. _adv. легко\n"
      "   _III[laɪt] _v. (lit, lighted [ɪd])\n         1) неожиданно натолкнуться (on, upon)\n"},
     "сущ. свет; освещение; огонь | прил. светлый; бледный (о цвете); лёгкий; незначительный | нареч. легко | "
     "гл. неожиданно натолкнуться"},
    {"labels and English remarks go, Russian remarks stay",
     {"house\n   _n.\n   1) (тж. the H.) палата (парламента)\n   2) _pl. _разг. глаза, гляделки\n"
      "   3) класть(ся) (обыкн. _pl.)\n"},
     "палата (парламента); глаза, гляделки; класть(ся)"},
    {"an introduction to an example is cut before it",
     {"good\n   _a.\n   1) усиливает значение следующего прилагательного: a good long walk довольно длинная прогулка\n"
      "   2) в выражениях типа: to go abegging нищенствовать\n"},
     "усиливает значение следующего прилагательного; в выражениях типа"},
    {"a meaning given only by its shades",
     {"be\n   _v.\n   1)\n      а) быть в движении;\n      б) уходить\n"},
     "быть в движении"},
    {"pronunciation remarks before a homograph's text",
     {"an\n   _I  [æn] (полная форма); [ɜn], [n] (редуцированные формы) _грам.\n"
      "    неопределённый артикль см. a II\n   _II [æn] _cj. _уст. если\n"},
     "неопределённый артикль см. a II | союз если"},
    {"numbered senses of a small dictionary",
     {"take /teik/\n1. принимать\n2. брать, взять\n"},
     "принимать; брать, взять"},
    {"an idiom is all there is",
     {"absentia\n   [æb↗sɛnʃɪɜ] _лат. _n. in absentia в отсутствие; заочно; to be tried in\n"
      "absentia _юр. быть судимым заочно\n"},
     "in absentia в отсутствие; заочно"},
    {"English only: kept as a reference", {"'tween\n   [twi:n] _сокр. _разг. between\n"}, "= between"},
    {"headwords differing in case share one line",
     {"china\n   [↗tʃaɪnɜ]\n   1. _n. фарфор, фарфоровые изделия; egg-shell china тонкий фарфор\n"
      "   2. _a. фарфоровый\n",
      "China\n   [↗tʃaɪnɜ] _a. китайский\n"},
     "сущ. фарфор, фарфоровые изделия | прил. фарфоровый; китайский"},
    {"a participle beside other parts of speech",
     {"binding\n   [↗baɪndɪŋ]\n   1. _pres-p. от bind\n   2. _n.\n      1) переплёт\n      2) обшивка\n"
      "   3. _a.\n      1) связующий; вяжущий\n"},
     "прич. наст. вр. от bind | сущ. переплёт; обшивка | прил. связующий; вяжущий"},
    {"a variant spelling before the labels",
     {"asymmetric\n   [↘æsɪ↗mɛtrɪk], asymmetrical [↘æsɪ↗mɛtrɪkɜl] _a. асимметричный\n"},
     "асимметричный"},
    {"the headword repeated on the first line",
     {"I\n   i [aɪ] _n. (_pl. Is, I's [aɪz]) 9-я буква англ. алфавита\n"},
     "9-я буква англ. алфавита"},
    {"a label written without its underscore", {"we\n   [wi:] _pron. pers (_obj. us) мы\n"}, "мы"},
    {"no Russian at all", {"xyzzy\n   [ks] _n.\n"}, ""},
};

// SCOPED_TRACE names the failing row by its what text, since all rows run in one test.
TEST(CondenseArticles, TurnsArticlesIntoOneLine) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Condense(c.bodies), c.expected);
  }
}

// Each piece is "значение номер N": 16 CP866 bytes for N below 10 and 17 from 10 on. Nine pieces
// with their eight "; " separators take 144 + 16 = 160 bytes, and each further piece adds 19. So
// pieces 1 to 14 fill exactly 255, and piece 15 would overflow.
TEST(CondenseArticles, FillsTheRoomWithWholePiecesOnly) {
  std::string body = "many\n   _n.\n";
  for (int i = 1; i <= 40; ++i) body += "   " + std::to_string(i) + ") значение номер " + std::to_string(i) + "\n";
  const std::string line = Condense({body});
  // The size is measured in CP866, where each Cyrillic letter is one byte; the UTF-8 line has two
  // bytes per letter.
  const std::string cp866 = Cp866Text(line).str();
  EXPECT_EQ(cp866.size(), 255u);
  EXPECT_EQ(line.rfind("значение номер ", 0), 0u);
  // The text after the last separator must begin a whole piece, so the cut fell between pieces and
  // not inside one.
  const std::size_t last = line.rfind("; ");
  ASSERT_NE(last, std::string::npos);
  EXPECT_EQ(line.compare(last + 2, std::string("значение номер ").size(), "значение номер "), 0)
      << "the last piece is whole: " << line;
  // The line ends in the digit of the last piece's number, "14" by the count above, rather than in
  // a separator.
  EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(line.back())));
}

// The single piece is longer than the limit of 100, so it is cut after a word. "слово0" to
// "слово9" are 6 bytes each, giving 60 + 9·2 = 78 bytes. ", слово10" brings that to 87 and ",
// слово11" to 96, while ", слово12" would reach 105. The cut therefore ends the line at "слово11".
TEST(CondenseArticles, CutsAnOverlongFirstPieceAfterAWord) {
  std::string words;
  for (int i = 0; i < 60; ++i) words += "слово" + std::to_string(i) + ", ";
  const std::string line = Condense({"long\n   _n. " + words + "конец\n"}, 100);
  EXPECT_EQ(Cp866Text(line).size(), 96u) << "cut after the last word that fits in 100";
  EXPECT_NE(line.back(), ',');
  EXPECT_NE(line.back(), ' ');
  EXPECT_EQ(line.rfind("слово0, слово1", 0), 0u);

  // With room for 30 bytes the parenthetical cannot fit whole, so it is dropped entirely and only
  // "начало" is left.
  const std::string remark = Condense({"remark\n   _n. начало (а это очень длинное пояснение в скобках)\n"}, 30);
  EXPECT_EQ(remark, "начало") << "a cut never leaves a parenthesis open";
}

// ToCp866 replaces characters that have a near CP866 form: the hyphen and dash become "-", the
// guillemets become '"' and é becomes "e", while № and ё are kept. ɜ and the stray 0xFF byte are
// left as marks, which ReplaceMarks counts (2) and turns into '?'.
TEST(LenientCp866, GivesStandInsAndMarksWhatHasNoForm) {
  std::string text = ToCp866("ack‐ack — «café» №5 ёж ɜ\xFF");
  EXPECT_EQ(ReplaceMarks(text), 2u);
  EXPECT_EQ(Cp866ToUtf8(text), "ack-ack - \"cafe\" №5 ёж ??");
}

// Overlong forms and encoded surrogates are not characters: they once slipped
// through as the character they spell (a NUL byte in a key, or "A").
TEST(LenientCp866, MarksOverlongFormsAndSurrogates) {
  // Each of C0 80 and C1 81 gives one mark per byte, while each of the three- and four-byte
  // sequences gives a single mark: 2 + 2 + 1 + 1 + 1 = 7.
  std::string text = ToCp866(
      "a\xC0\x80"
      "b\xC1\x81"
      "c\xE0\x80\x80"
      "d\xED\xA0\x80"
      "e\xF4\x90\x80\x80"
      "f");
  // The overlong encoding of NUL must not put a zero byte into the text.
  EXPECT_EQ(text.find('\0'), std::string::npos);
  EXPECT_EQ(ReplaceMarks(text), 7u);
  EXPECT_EQ(text, "a??b??c?d?e?f");
}

}  // namespace
}  // namespace vx::dictd

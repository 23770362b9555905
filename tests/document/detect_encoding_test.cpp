/*
 * Checks DetectEncoding on Russian text. UTF-8 samples are re-encoded into CP866, Windows-1251 and
 * KOI8-R through the single-byte tables, and each encoded form must be recognised as its own
 * encoding. Empty input, plain ASCII and mostly valid UTF-8 must come back as UTF-8. The samples
 * include short lines, long paragraphs with LF and CR LF ends, a CP866 box-drawing table and
 * Windows-1251 typographic punctuation.
 */
#include "document/detect_encoding.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "text/single_byte.h"
#include "text/utf8.h"

namespace vx {
namespace {

// `utf8` in a single-byte encoding; every character of the samples has a byte there.
std::string Encoded(std::string_view utf8, SingleByteEncoding encoding) {
  // The loop has no increment of its own: DecodeUtf8Lenient moves i past one character. A
  // character missing from the table fails the expectation, and a question mark is written so the
  // output keeps one byte per character.
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto byte = UnicodeToSingleByte(encoding, DecodeUtf8Lenient(utf8, i));
    EXPECT_TRUE(byte.has_value()) << "sample character at " << i;
    out.push_back(static_cast<char>(byte.value_or('?')));
  }
  return out;
}

// Single lines that give little text to judge by, among them an all-capitals heading and lines
// with digits and punctuation.
constexpr const char* kShort[] = {
    "Мороз и солнце; день чудесный! Ещё ты дремлешь, друг прелестный?\n",
    "В лесу родилась ёлочка, в лесу она росла.",
    "Съешь же ещё этих мягких французских булок, да выпей чаю.",
    "Поезд в Тверь уходит в 7:40 с третьего пути.",
    "ГЛАВА ПЕРВАЯ. ВСТРЕЧА НА ВОКЗАЛЕ",
    "Лабораторная работа N 3: измерение ускорения свободного падения.",
};

// Paragraphs with LF line ends and with CR LF line ends, so line-end bytes do not sway the result.
constexpr const char* kLong[] = {
    "Осенью в нашем городе рано темнеет. К пяти часам фонари уже горят вдоль набережной, и река под ними\n"
    "кажется чёрной и неподвижной. Студенты выходят из библиотеки, поднимают воротники и торопятся к\n"
    "остановке, где трамвай всегда приходит на минуту позже, чем обещает расписание.\n\n"
    "Преподаватель физики, Иван Петрович, говорил нам, что хороший опыт начинается с аккуратной записи.\n"
    "Поэтому каждую лабораторную работу мы начинали с таблицы: номер измерения, время, длина, результат.\n"
    "Потом считали среднее значение, погрешность и писали вывод. Если вывод не сходился с теорией, мы\n"
    "повторяли опыт, пока не находили ошибку в схеме или в собственных вычислениях.\n",

    "Уважаемые родители!\r\n\r\nСообщаем, что родительское собрание состоится в четверг в актовом зале школы.\r\n"
    "На собрании будут обсуждаться итоги первой четверти, расписание дополнительных занятий и подготовка\r\n"
    "к зимним праздникам. Просим не опаздывать и взять с собой сменную обувь.\r\n\r\nС уважением, классный "
    "руководитель Ольга Сергеевна.\r\n",
};

// A file of the DOS years: a heading and a table drawn with box characters.
constexpr const char* kDosTable =
    "                      СПИСОК ГРУППЫ\n"
    "╔════╤══════════════════════╤═══════╗\n"
    "║ N  │ Фамилия              │ Оценка║\n"
    "╟────┼──────────────────────┼───────╢\n"
    "║ 1  │ Иванов               │   5   ║\n"
    "║ 2  │ Петрова              │   4   ║\n"
    "╚════╧══════════════════════╧═══════╝\n";

// Windows-1251 texts use typographic punctuation that the others lack.
constexpr const char* kWindowsOnly[] = {
    "«Ёлка» — это ёлка, а не сосна… № 5",
    "Он сказал: «Приходите завтра утром — всё обсудим».\r\nОтвет был короткий: “хорошо”.\r\n",
};

// Pairs the table used to encode a sample with the value DetectEncoding must return for that
// sample.
struct Encoding {
  SingleByteEncoding table;
  TextEncoding file;
};
// These three are the only single-byte encodings tried, both for every sample and in the tests
// that expect UTF-8.
constexpr Encoding kSingleByte[] = {{SingleByteEncoding::kCp866, TextEncoding::kCp866},
                                    {SingleByteEncoding::kWindows1251, TextEncoding::kWindows1251},
                                    {SingleByteEncoding::kKoi8r, TextEncoding::kKoi8r}};

TEST(DetectEncoding, TellsTheSingleByteEncodingsOfRussianProseApart) {
  std::vector<std::string> samples(std::begin(kShort), std::end(kShort));
  samples.insert(samples.end(), std::begin(kLong), std::end(kLong));
  // Every short and long sample is checked in all three encodings.
  for (const std::string& sample : samples) {
    for (const Encoding& e : kSingleByte) {
      SCOPED_TRACE(std::string(EncodingName(e.file)) + ": " + sample.substr(0, 60));
      EXPECT_EQ(DetectEncoding(Encoded(sample, e.table)), e.file);
    }
  }
  // The box table is encoded only in CP866, since its drawing characters come from that code page.
  EXPECT_EQ(DetectEncoding(Encoded(kDosTable, SingleByteEncoding::kCp866)), TextEncoding::kCp866);
  for (const char* sample : kWindowsOnly) {
    SCOPED_TRACE(sample);
    // These samples are encoded only in Windows-1251, the table that holds their punctuation.
    EXPECT_EQ(DetectEncoding(Encoded(sample, SingleByteEncoding::kWindows1251)), TextEncoding::kWindows1251);
  }
}

TEST(DetectEncoding, UnicodeFilesAreUtf8) {
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"ASCII alone", "plain text\r\nwith\tcontrols \x01\x7F"},
      {"Russian", kLong[0]},
      {"characters code page 866 lacks", "Цена — 5 € «ёлка» “кавычки” № 5…\n"},
      {"byte order mark before bytes that are no UTF-8", "\xEF\xBB\xBF\xCF\xF0\xE8"},
      {"a few stray bytes in UTF-8", std::string(kLong[0]) + "\xFF\xFE caf\xE9\n" + kLong[1]},
      {"cut in the middle of the last character", std::string(kShort[0]) + "\xD0"},
  };
  // UTF-8 must win even with a byte order mark ahead of invalid bytes, with a few stray bytes
  // inside long valid text, or when the last character is cut off after its lead byte.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DetectEncoding(c.bytes), TextEncoding::kUtf8);
  }
}

}  // namespace
}  // namespace vx

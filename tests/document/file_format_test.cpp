/*
 * Tests DecodeFileBytes against FilePrefix plus EncodeFileBytes. Decoding turns file bytes into
 * text with LF line ends and records the line-end style, encoding and byte order mark in a
 * FileFormat. Encoding that text in that format must give the original bytes back. The cases cover
 * line ends, UTF-8 with and without a mark, stray bytes, the Russian single-byte encodings, edited
 * text and thousands of random byte strings.
 */
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "document/file_format.h"
#include "test_support.h"

namespace vx {
namespace {

using test::C;

struct Decoded {
  std::string text;
  FileFormat format;
};

// When progress is wanted, the callback returns true on every report, so decoding always runs to
// the end. Otherwise a default PassProgress is passed.
Decoded Decode(const std::string& bytes, bool with_progress = false) {
  FileFormat format;
  std::string text =
      DecodeFileBytes(bytes, format, std::nullopt, with_progress ? [](std::size_t) { return true; } : PassProgress{});
  return {text, format};
}

// The saved bytes are whatever FilePrefix gives for the format, followed by the text
// EncodeFileBytes appends after it.
std::string Encode(std::string_view text, const FileFormat& format) {
  std::string out(FilePrefix(format));
  EncodeFileBytes(out, text, format);
  return out;
}

// File bytes -> text and format; saving that text in that format must give
// the same bytes back.
TEST(FileFormat, DetectsConvertsAndRoundTrips) {
  // A text checked a chunk at a time (with progress) whose chunk ends inside a character.
  std::string chunked(kProgressChunk - 1, 'a');
  // kProgressChunk minus 1 ASCII bytes put the chunk boundary right after the first of the euro
  // sign's three bytes, so the chunked check must still see valid UTF-8.
  chunked += "€";
  std::string long_utf8;
  for (int i = 0; i < 1000; ++i) long_utf8 += "При ab ═\n";
  // 1000 lines of 14 bytes each, ending in a three-byte character, give a text long enough to be
  // decoded with progress when it exceeds one chunk.
  long_utf8 += "€";
  struct Case {
    const char* name;
    std::string file;
    std::string text;
    LineEnds line_ends;
    TextEncoding encoding;
    bool mark;
  };
  // A file is kCrlf only when all its line ends are CR LF; one bare LF among them makes it kMixed,
  // and its text keeps every CR. A lone CR is an ordinary character: in a CR LF file the bytes CR
  // CR LF decode to CR LF, because only the final pair counts as a line end.
  const Case cases[] = {
      {"empty", "", "", LineEnds::kLf, TextEncoding::kUtf8, false},
      {"LF", "a\nb\n", "a\nb\n", LineEnds::kLf, TextEncoding::kUtf8, false},
      {"CR LF", "a\r\nb\r\n", "a\nb\n", LineEnds::kCrlf, TextEncoding::kUtf8, false},
      {"CR LF, no final line end", "a\r\nb", "a\nb", LineEnds::kCrlf, TextEncoding::kUtf8, false},
      {"no line end at all", "abc", "abc", LineEnds::kLf, TextEncoding::kUtf8, false},
      {"mixed keeps its bytes", "a\r\nb\nc\r\n", "a\r\nb\nc\r\n", LineEnds::kMixed, TextEncoding::kUtf8, false},
      {"lone CR is a character", "a\rb\n", "a\rb\n", LineEnds::kLf, TextEncoding::kUtf8, false},
      {"lone CR in a CR LF file", "a\rb\r\n\r\r\n", "a\rb\n\r\n", LineEnds::kCrlf, TextEncoding::kUtf8, false},
      {"UTF-8 Cyrillic", "Привет\n", "Привет\n", LineEnds::kLf, TextEncoding::kUtf8, false},
      {"UTF-8 box drawing and CR LF", "╔═\r\n", "╔═\n", LineEnds::kCrlf, TextEncoding::kUtf8, false},
      {"UTF-8 with a mark", "\xEF\xBB\xBFok", "ok", LineEnds::kLf, TextEncoding::kUtf8, true},
      {"UTF-8 with characters code page 866 lacks", "П € «ёлка»", "П € «ёлка»", LineEnds::kLf, TextEncoding::kUtf8,
       false},
      {"long UTF-8 text", long_utf8, long_utf8, LineEnds::kLf, TextEncoding::kUtf8, false},
      {"UTF-8 cut by the end of a check chunk is still UTF-8", chunked, chunked, LineEnds::kLf, TextEncoding::kUtf8,
       false},
      {"stray bytes in UTF-8 are kept as they are", "Привет, \xFF\xFEмир\n", "Привет, \xFF\xFEмир\n", LineEnds::kLf,
       TextEncoding::kUtf8, false},
      {"a mark before bytes that are not UTF-8 still means UTF-8", "\xEF\xBB\xBF\xFF", "\xFF", LineEnds::kLf,
       TextEncoding::kUtf8, true},
      // Not UTF-8: decoded from the single-byte encoding that reads most like Russian.
      {"CP866", C("Привет, мир\r\n"), "Привет, мир\n", LineEnds::kCrlf, TextEncoding::kCp866, false},
      {"Windows-1251", "\xCF\xF0\xE8\xE2\xE5\xF2 \x97 \xEC\xE8\xF0", "Привет — мир", LineEnds::kLf,
       TextEncoding::kWindows1251, false},
      {"KOI8-R", "\xF0\xD2\xC9\xD7\xC5\xD4, \xCD\xC9\xD2\n", "Привет, мир\n", LineEnds::kLf, TextEncoding::kKoi8r,
       false},
      {"Latin-1 bytes are read as a Russian encoding", "caf\xE9 na\xEFve", "cafИ naОve", LineEnds::kLf,
       TextEncoding::kKoi8r, false},
      {"binary with NUL", std::string("a\0b\xFF\r\n", 6), std::string("a\0bя\n", 6), LineEnds::kCrlf,
       TextEncoding::kWindows1251, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only files larger than one progress chunk are decoded with a callback, so the chunked path
    // runs just where it has more than one chunk to check.
    Decoded decoded = Decode(c.file, c.file.size() > kProgressChunk);
    EXPECT_EQ(decoded.text, c.text);
    EXPECT_EQ(decoded.format.line_ends, c.line_ends);
    EXPECT_EQ(decoded.format.encoding, c.encoding);
    EXPECT_EQ(decoded.format.byte_order_mark, c.mark);
    EXPECT_EQ(Encode(decoded.text, decoded.format), c.file);
  }
}

TEST(FileFormat, EditedTextIsWrittenInTheFileFormat) {
  const FileFormat utf8_cr_lf{LineEnds::kCrlf, TextEncoding::kUtf8, false};
  // Under kCrlf each LF in the text is written as CR LF, and the text after the last LF gets no
  // line end.
  EXPECT_EQ(Encode("да\nнет", utf8_cr_lf), "да\r\nнет");
  // Control codes stay control codes, whatever the screen font shows for them.
  EXPECT_EQ(Encode(std::string("\t\x01\x7F", 3), utf8_cr_lf), std::string("\t\x01\x7F", 3));
  const FileFormat mixed{LineEnds::kMixed, TextEncoding::kCp866, false};
  // Under kMixed the text already holds its own line ends, so it is written unchanged.
  EXPECT_EQ(Encode("a\nb\r\n", mixed), "a\nb\r\n");
  const FileFormat koi8_cr_lf{LineEnds::kCrlf, TextEncoding::kKoi8r, false};
  // A single-byte format converts each character to one byte and still turns LF into CR LF.
  EXPECT_EQ(Encode("да\nнет", koi8_cr_lf), "\xC4\xC1\r\n\xCE\xC5\xD4");
}

// Any byte sequence decodes and encodes back to itself.
TEST(FileFormat, RandomBytesRoundTrip) {
  // The fixed seed makes every run build the same 3000 files.
  std::mt19937 random(5);
  // The pieces mix line-end bytes, two- and three-byte UTF-8 characters, a byte order mark, an
  // invalid byte and a lone lead byte. Joined at random, they give marks in odd places, broken
  // sequences and CR split from LF.
  const std::string pieces[] = {"\r",           "\n",   "\r\n", "\xD0\x9F", "\xD1\x8F", "\xE2\x95\x90",
                                "\xEF\xBB\xBF", "\xFF", "a",    "\xC3\xA9", "\xD0"};
  for (int round = 0; round < 3000; ++round) {
    std::string file;
    // From 0 to 11 pieces per file, so empty files occur too.
    const int count = static_cast<int>(random() % 12);
    for (int i = 0; i < count; ++i) file += pieces[random() % std::size(pieces)];
    Decoded decoded = Decode(file);
    // ASSERT stops at the first round that fails to round-trip and names it in the message.
    ASSERT_EQ(Encode(decoded.text, decoded.format), file) << "round " << round;
  }
}

}  // namespace
}  // namespace vx

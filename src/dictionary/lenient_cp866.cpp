#include "dictionary/lenient_cp866.h"

#include <array>
#include <optional>

#include "text/cp866.h"
#include "text/utf8.h"

namespace vx::dictd {
namespace {

// One replacement: a code point and the CP866 text written for it, which may be empty or longer
// than one character.
struct StandIn {
  char32_t code;
  std::string_view text;
};

// Searched linearly by StandInFor, and the first matching code wins. An empty text drops the
// character altogether.
constexpr std::array kStandIns = std::to_array<StandIn>({
    {0x2010, "-"},  {0x2011, "-"},  {0x2012, "-"},  {0x2013, "-"},  {0x2014, "-"},  {0x2015, "-"},   {0x2212, "-"},
    {0x00AD, ""},   {0x2018, "'"},  {0x2019, "'"},  {0x201A, "'"},  {0x2032, "'"},  {0x00B4, "'"},   {0x201C, "\""},
    {0x201D, "\""}, {0x201E, "\""}, {0x00AB, "\""}, {0x00BB, "\""}, {0x2033, "\""}, {0x2026, "..."}, {0x00A0, " "},
    {0x2009, " "},  {0x202F, " "},  {0x00D7, "x"},  {0x00E0, "a"},  {0x00E1, "a"},  {0x00E2, "a"},   {0x00E3, "a"},
    {0x00E4, "a"},  {0x00E5, "a"},  {0x00E6, "ae"}, {0x00E7, "c"},  {0x00E8, "e"},  {0x00E9, "e"},   {0x00EA, "e"},
    {0x00EB, "e"},  {0x00EC, "i"},  {0x00ED, "i"},  {0x00EE, "i"},  {0x00EF, "i"},  {0x00F1, "n"},   {0x00F2, "o"},
    {0x00F3, "o"},  {0x00F4, "o"},  {0x00F5, "o"},  {0x00F6, "o"},  {0x00F8, "o"},  {0x00F9, "u"},   {0x00FA, "u"},
    {0x00FB, "u"},  {0x00FC, "u"},  {0x00FD, "y"},  {0x00FF, "y"},  {0x00DF, "ss"}, {0x00C0, "A"},   {0x00C1, "A"},
    {0x00C2, "A"},  {0x00C4, "A"},  {0x00C5, "A"},  {0x00C6, "AE"}, {0x00C7, "C"},  {0x00C8, "E"},   {0x00C9, "E"},
    {0x00CA, "E"},  {0x00CD, "I"},  {0x00D1, "N"},  {0x00D3, "O"},  {0x00D6, "O"},  {0x00DA, "U"},   {0x00DC, "U"},
    {0x0144, "n"},  {0x0153, "oe"}, {0x0152, "OE"}, {0x0161, "s"},  {0x0160, "S"},  {0x017E, "z"},   {0x017D, "Z"},
    {0x010D, "c"},  {0x010C, "C"},  {0x0142, "l"},  {0x0141, "L"},  {0x0456, "i"},  {0x0406, "I"},   {0x2116, "N"},
});

std::string_view StandInFor(char32_t code) {
  for (const auto& stand_in : kStandIns)
    if (stand_in.code == code) return stand_in.text;
  return "\x01";
}

}  // namespace

std::string ToCp866(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto code = DecodeUtf8(utf8, i);
    if (!code) {
      // An ill-formed sequence is written as a single mark.
      out += kNoFormMark;
      continue;
    }
    // Code 1 is kept off the direct path because its byte would be the mark itself; StandInFor has
    // no entry for it, so it too becomes a mark and later '?'.
    if (auto cp866 = UnicodeToCp866(*code); cp866 && *code != kNoFormMark) {
      out += static_cast<char>(*cp866);
    } else {
      out += StandInFor(*code);
    }
  }
  return out;
}

std::size_t ReplaceMarks(std::string& text) {
  std::size_t count = 0;
  for (char& c : text) {
    if (c == kNoFormMark) {
      c = '?';
      ++count;
    }
  }
  return count;
}

}  // namespace vx::dictd

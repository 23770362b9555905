// Roman numerals and the plain decimal integers of the settings dialog.

#include <charconv>
#include <cstdint>

#include "numeric/number_text.h"

namespace vx {

namespace {

struct RomanRow {
  const char* text;
  std::int32_t value;
};

// Greedy order: each row is used as often as it fits.
constexpr RomanRow kRomanRows[13] = {{"M", 1000}, {"CM", 900}, {"D", 500}, {"CD", 400}, {"C", 100},
                                     {"XC", 90},  {"L", 50},   {"XL", 40}, {"X", 10},   {"IX", 9},
                                     {"V", 5},    {"IV", 4},   {"I", 1}};

std::int32_t LetterValue(char c) {
  switch (c) {
    case 'I':
      return 1;
    case 'V':
      return 5;
    case 'X':
      return 10;
    case 'L':
      return 50;
    case 'C':
      return 100;
    case 'D':
      return 500;
    case 'M':
      return 1000;
    default:
      return 0;  // any other character has no value
  }
}

}  // namespace

// Adds pairs whose second letter is larger as their difference, else one letter's value. For
// "MCMIV", M adds 1000, CM adds 900 and IV adds 4, giving 1904. Unknown letters count 0, and forms
// such as "IIII" are summed as they stand.
std::int32_t RomanToLong(std::string_view text) {
  bool negative = !text.empty() && text[0] == '-';
  if (negative) text.remove_prefix(1);
  std::int64_t total = 0;
  std::size_t i = 0;
  while (i + 1 < text.size()) {
    std::int32_t p = LetterValue(text[i]);
    std::int32_t q = LetterValue(text[i + 1]);
    if (q > p) {
      total += q - p;
      i += 2;
    } else {
      total += p;
      i += 1;
    }
  }
  // A final unpaired letter is still counted; after a final pair i equals the size, so nothing is
  // added.
  if (i + 1 == text.size()) total += LetterValue(text[i]);
  return static_cast<std::int32_t>(negative ? -total : total);
}

// Greedy subtraction over kRomanRows, so 1994 gives M CM XC IV. Zero or a negative n gives an
// empty string, and output stops growing once the ShortString is full.
ShortString LongToRoman(std::int32_t n) {
  ShortString out;
  for (const RomanRow& row : kRomanRows) {
    while (row.value <= n && !out.full()) {
      out.Append(row.text);
      n -= row.value;
    }
  }
  return out;
}

ShortString LongToText(std::int32_t n) {
  char buffer[16];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
  return ShortString(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

// Skips leading spaces and one plus sign, then requires from_chars to consume all the rest. An
// empty text, "+-5", trailing characters or a value outside int32 give 0.
std::int32_t TextToLong(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  text.remove_prefix(i);
  if (!text.empty() && text[0] == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text[0] == '-') return 0;
  }
  std::int32_t value = 0;
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) return 0;
  return value;
}

}  // namespace vx

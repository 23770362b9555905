#pragma once
// Classes of letters and their case, for Unicode characters and for the
// bytes of code page 866. One definition serves the whole program:
//
// - Latin letters: A..Z and a..z (ASCII only).
// - Russian letters: А..Я, а..я, Ё and ё.
// - Cyrillic letters: the letters of the Cyrillic blocks U+0400..U+052F
//   (Russian, Ukrainian, Belarusian, Serbian… ; the signs and combining
//   marks U+0482..U+0489 are not letters). In code page 866 these are the
//   Russian letters and Є є Ї ї Ў ў.
// - Other letters a word may hold: the accented Latin letters (Latin-1
//   Supplement, Latin Extended-A and -B) and the Greek letters. They have no
//   case here.
// - Case: Latin A..Z pair with a..z, the Cyrillic capitals U+0400..U+042F
//   with U+0450..U+045F and U+0430..U+044F (Ё with ё). Everything else is
//   its own case.
//
// All functions are total: a character outside a class answers false, or
// comes back unchanged.

#include <array>
#include <cstdint>

#include "text/single_byte.h"

namespace vx {

constexpr bool IsLatinLetter(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

constexpr bool IsRussianLetter(char32_t c) { return (c >= 0x0410 && c <= 0x044F) || c == 0x0401 || c == 0x0451; }

constexpr bool IsCyrillicLetter(char32_t c) { return c >= 0x0400 && c <= 0x052F && !(c >= 0x0482 && c <= 0x0489); }

constexpr bool IsAccentedLatinLetter(char32_t c) {
  return c >= 0x00C0 && c <= 0x024F && c != 0x00D7 && c != 0x00F7;  // not × and ÷
}

constexpr bool IsGreekLetter(char32_t c) {
  return c == 0x0386 || (c >= 0x0388 && c <= 0x03CE && c != 0x038B && c != 0x038D && c != 0x03A2);
}

// Any letter of the classes above.
constexpr bool IsLetter(char32_t c) {
  return IsLatinLetter(c) || IsCyrillicLetter(c) || IsAccentedLatinLetter(c) || IsGreekLetter(c);
}

constexpr char32_t ToLowerLetter(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 0x20;
  if (c >= 0x0410 && c <= 0x042F) return c + 0x20;
  if (c >= 0x0400 && c <= 0x040F) return c + 0x50;
  return c;
}

constexpr char32_t ToUpperLetter(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 0x20;
  if (c >= 0x0430 && c <= 0x044F) return c - 0x20;
  if (c >= 0x0450 && c <= 0x045F) return c - 0x50;
  return c;
}

// The same classes for the character a code page 866 byte stands for.
constexpr bool IsCp866LatinLetter(std::uint8_t code) { return IsLatinLetter(code); }
constexpr bool IsCp866RussianLetter(std::uint8_t code) {
  return IsRussianLetter(SingleByteToUnicode(SingleByteEncoding::kCp866, code));
}
constexpr bool IsCp866CyrillicLetter(std::uint8_t code) {
  return IsCyrillicLetter(SingleByteToUnicode(SingleByteEncoding::kCp866, code));
}

namespace char_class_detail {

// Code page 866 case mapping of the Latin and Russian letters, the letters the
// system's own case table knows (Є Ї Ў keep their case there).
constexpr std::array<std::uint8_t, 256> MakeCp866Case(char32_t (*to)(char32_t)) {
  std::array<std::uint8_t, 256> table{};
  for (unsigned code = 0; code < 256; ++code) {
    const auto byte = static_cast<std::uint8_t>(code);
    const char32_t c = SingleByteToUnicode(SingleByteEncoding::kCp866, byte);
    table[code] = byte;
    if (IsLatinLetter(c) || IsRussianLetter(c))
      table[code] = UnicodeToSingleByte(SingleByteEncoding::kCp866, to(c)).value_or(byte);
  }
  return table;
}

inline constexpr std::array<std::uint8_t, 256> kCp866Lower = MakeCp866Case(ToLowerLetter);
inline constexpr std::array<std::uint8_t, 256> kCp866Upper = MakeCp866Case(ToUpperLetter);

}  // namespace char_class_detail

// Case of a code page 866 byte: Latin and Russian letters change, every other
// code (Є Ї Ў, the box drawing, the last row) stays.
constexpr std::uint8_t Cp866ToLower(std::uint8_t code) { return char_class_detail::kCp866Lower[code]; }
constexpr std::uint8_t Cp866ToUpper(std::uint8_t code) { return char_class_detail::kCp866Upper[code]; }

}  // namespace vx

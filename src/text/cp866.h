#pragma once
// Code page 866 <-> Unicode. All text inside the program is CP866; only the
// terminal layer and the command line convert, through these functions.
//
// Codes 0x00..0x1F and 0x7F have two readings: the control character itself
// (Cp866ToUnicode) and the picture the DOS screen font shows for it
// (Cp866Glyph: ☺☻♥… and ⌂), which the terminal uses for display.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text/short_string.h"

namespace vx {

namespace cp866_detail {

// Codes 0x80..0xFF: Cyrillic letters, box drawing, and the last row.
inline constexpr std::array<char32_t, 128> kHighHalf = {
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // 80 А..З
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // 88 И..П
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // 90 Р..Ч
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // 98 Ш..Я
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // A0 а..з
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // A8 и..п
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0 ░▒▓│┤╡╢╖
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8 ╕╣║╗╝╜╛┐
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0 └┴┬├─┼╞╟
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8 ╚╔╩╦╠═╬╧
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0 ╨╤╥╙╘╒╓╫
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8 ╪┘┌█▄▌▐▀
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // E0 р..ч
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // E8 ш..я
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,  // F0 ЁёЄєЇїЎў
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,  // F8 °∙·√№¤■ nbsp
};

// The screen font's pictures for the codes 0x00..0x1F (0x00 shows as a blank).
inline constexpr std::array<char32_t, 32> kControlGlyphs = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 00  ☺☻♥♦♣♠•
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 08 ◘○◙♂♀♪♫☼
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 10 ►◄↕‼¶§▬↨
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 18 ↑↓→←∟↔▲▼
};
inline constexpr char32_t kGlyph7F = 0x2302;  // ⌂

// Decodes one UTF-8 sequence at `i`; advances `i`. Returns nullopt for an
// invalid sequence (then `i` has moved past at least one byte).
constexpr std::optional<char32_t> DecodeUtf8(std::string_view s, std::size_t& i) {
  auto lead = static_cast<std::uint8_t>(s[i++]);
  if (lead < 0x80) return lead;
  int more = lead >= 0xF0 && lead <= 0xF4 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 && lead < 0xE0 ? 1 : -1;
  if (more < 0 || lead > 0xF4) return std::nullopt;
  char32_t cp = lead & (0x3F >> more);
  for (int k = 0; k < more; ++k) {
    if (i >= s.size()) return std::nullopt;
    auto b = static_cast<std::uint8_t>(s[i]);
    if ((b & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (b & 0x3F);
    ++i;
  }
  bool overlong = (more == 2 && cp < 0x800) || (more == 3 && cp < 0x10000);
  if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  return cp;
}

}  // namespace cp866_detail

// The Unicode character of a CP866 code; 0x00..0x7F are ASCII (controls included).
constexpr char32_t Cp866ToUnicode(std::uint8_t code) {
  return code < 0x80 ? char32_t{code} : cp866_detail::kHighHalf[code - 0x80];
}

// What the DOS screen shows for a code: the font's picture for 0x00..0x1F and
// 0x7F, otherwise the same as Cp866ToUnicode.
constexpr char32_t Cp866Glyph(std::uint8_t code) {
  if (code < 0x20) return cp866_detail::kControlGlyphs[code];
  if (code == 0x7F) return cp866_detail::kGlyph7F;
  return Cp866ToUnicode(code);
}

// The CP866 code of a Unicode character; the screen font's pictures (☺, ⌂…)
// map back to their codes. nullopt when the code page has no such character.
constexpr std::optional<std::uint8_t> UnicodeToCp866(char32_t c) {
  if (c < 0x80) return static_cast<std::uint8_t>(c);
  if (c >= 0x0410 && c <= 0x043F) return static_cast<std::uint8_t>(c - 0x0410 + 0x80);
  if (c >= 0x0440 && c <= 0x044F) return static_cast<std::uint8_t>(c - 0x0440 + 0xE0);
  for (std::size_t i = 0; i < cp866_detail::kHighHalf.size(); ++i)
    if (cp866_detail::kHighHalf[i] == c) return static_cast<std::uint8_t>(0x80 + i);
  for (std::size_t i = 1; i < cp866_detail::kControlGlyphs.size(); ++i)
    if (cp866_detail::kControlGlyphs[i] == c) return static_cast<std::uint8_t>(i);
  if (c == cp866_detail::kGlyph7F) return std::uint8_t{0x7F};
  return std::nullopt;
}

// Converts a UTF-8 text known at compile time (a message, a label) to CP866.
// A character without a CP866 form, or broken UTF-8, becomes '?'. Cut at 255.
constexpr ShortString Cp866Text(std::string_view utf8) {
  ShortString out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    auto cp = cp866_detail::DecodeUtf8(utf8, i);
    auto code = cp ? UnicodeToCp866(*cp) : std::nullopt;
    out.Append(static_cast<char>(code ? *code : '?'));
  }
  return out;
}

// Appends the UTF-8 form of a character of the Basic Multilingual Plane.
void AppendUtf8(std::string& out, char32_t c);
// CP866 bytes to UTF-8 (control codes stay control characters).
std::string Cp866ToUtf8(std::string_view cp866);
// CP866 bytes to UTF-8 as the screen shows them (controls as the font's pictures).
std::string Cp866GlyphsToUtf8(std::string_view cp866);

// Result of decoding UTF-8 input into CP866.
struct Cp866Decoded {
  std::string text;              // every character converted; unconvertible ones as '?'
  std::size_t bad_position = 0;   // 1-based character index of the first bad one, 0 if none
};

// UTF-8 to CP866. A character with no CP866 form, or an invalid UTF-8
// sequence (counted as one character), is replaced by '?' and the first such
// position is reported, so the caller can name it to the user.
Cp866Decoded Utf8ToCp866(std::string_view utf8);

}  // namespace vx

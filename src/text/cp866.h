#pragma once
// Code page 866 <-> Unicode, for the texts that stay in code page 866: the
// calculator's, the dictionary's, the settings file's and the framework's
// fixed texts (converted when drawn).
//
// Codes 0x00..0x1F and 0x7F have two readings: the control character itself
// (Cp866ToUnicode) and the picture the DOS screen font shows for it
// (Cp866Glyph: ☺☻♥… and ⌂), which the terminal uses for display.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text/short_string.h"
#include "text/single_byte.h"
#include "text/utf8.h"

namespace vx {

// The Unicode character of a CP866 code; 0x00..0x7F are ASCII (controls included).
constexpr char32_t Cp866ToUnicode(std::uint8_t code) { return SingleByteToUnicode(SingleByteEncoding::kCp866, code); }

// What the DOS screen shows for a code: the font's picture for 0x00..0x1F and
// 0x7F, otherwise the same as Cp866ToUnicode.
constexpr char32_t Cp866Glyph(std::uint8_t code) {
  if (code < 0x20) return single_byte_detail::kCp866ControlGlyphs[code];
  if (code == 0x7F) return single_byte_detail::kCp866Glyph7F;
  return Cp866ToUnicode(code);
}

// The CP866 code of a Unicode character; the screen font's pictures (☺, ⌂…)
// map back to their codes. nullopt when the code page has no such character
// (the escape codes of invalid bytes included).
constexpr std::optional<std::uint8_t> UnicodeToCp866(char32_t c) {
  if (IsEscapedByte(c)) return std::nullopt;
  if (auto code = UnicodeToSingleByte(SingleByteEncoding::kCp866, c)) return code;
  const auto& glyphs = single_byte_detail::kCp866ControlGlyphs;
  for (std::size_t i = 1; i < glyphs.size(); ++i)
    if (glyphs[i] == c) return static_cast<std::uint8_t>(i);
  if (c == single_byte_detail::kCp866Glyph7F) return std::uint8_t{0x7F};
  return std::nullopt;
}

// Converts a UTF-8 text known at compile time (a message, a label) to CP866.
// A character without a CP866 form, or broken UTF-8, becomes '?'. Cut at 255.
constexpr ShortString Cp866Text(std::string_view utf8) {
  ShortString out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    auto cp = DecodeUtf8(utf8, i);
    auto code = cp ? UnicodeToCp866(*cp) : std::nullopt;
    out.Append(static_cast<char>(code ? *code : '?'));
  }
  return out;
}

// CP866 bytes to UTF-8 (control codes stay control characters).
std::string Cp866ToUtf8(std::string_view cp866);
// The same, appended to `out`; a table of each code's UTF-8 form makes it fast.
void AppendCp866AsUtf8(std::string& out, std::string_view cp866);
// CP866 bytes to UTF-8 as the screen shows them (controls as the font's pictures).
std::string Cp866GlyphsToUtf8(std::string_view cp866);

// Result of decoding UTF-8 input into CP866.
struct Cp866Decoded {
  std::string text;              // every character converted; unconvertible ones as '?'
  std::size_t bad_position = 0;  // 1-based character index of the first bad one, 0 if none
};

// UTF-8 to CP866. A character with no CP866 form, or an invalid UTF-8
// sequence (counted as one character), is replaced by '?' and the first such
// position is reported, so the caller can name it to the user.
Cp866Decoded Utf8ToCp866(std::string_view utf8);

}  // namespace vx

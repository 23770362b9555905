/*
 * Converts code page 866 text to UTF-8 and back. Two 256-entry tables, built at compile time, hold
 * the UTF-8 bytes of each code under its two readings: the control characters, or the screen
 * font's pictures. Conversion to UTF-8 is therefore one table lookup per byte. The reverse
 * direction decodes UTF-8 strictly, one character at a time, and maps each character through
 * UnicodeToCp866.
 */
#include "text/cp866.h"

#include <array>

namespace vx {

namespace {

// The UTF-8 form of each code, computed once at compile time.
struct Utf8Form {
  char bytes[4];
  std::uint8_t length;
};

// Reading maps a code to its character; the table stores that character's encoded bytes and their
// count for each of the 256 codes.
template <char32_t (*Reading)(std::uint8_t)>
constexpr std::array<Utf8Form, 256> MakeForms() {
  std::array<Utf8Form, 256> forms{};
  for (unsigned code = 0; code < 256; ++code) {
    Utf8Form& form = forms[code];
    form.length = static_cast<std::uint8_t>(EncodeUtf8(Reading(static_cast<std::uint8_t>(code)), form.bytes));
  }
  return forms;
}

constexpr auto kUnicodeForms = MakeForms<Cp866ToUnicode>();
constexpr auto kGlyphForms = MakeForms<Cp866Glyph>();

void AppendForms(std::string& out, std::string_view cp866, const std::array<Utf8Form, 256>& forms) {
  for (const char c : cp866) {
    const Utf8Form& form = forms[static_cast<std::uint8_t>(c)];
    out.append(form.bytes, form.length);
  }
}

}  // namespace

void AppendCp866AsUtf8(std::string& out, std::string_view cp866) {
  // An ASCII run may be copied verbatim because codes below 0x80 read as the same ASCII
  // characters. Only bytes from 0x80 on need the table.
  for (std::size_t i = 0; i < cp866.size();) {
    // Runs of ASCII go in one append.
    std::size_t ascii = i;
    while (ascii < cp866.size() && static_cast<std::uint8_t>(cp866[ascii]) < 0x80) ++ascii;
    out.append(cp866.data() + i, ascii - i);
    for (i = ascii; i < cp866.size() && static_cast<std::uint8_t>(cp866[i]) >= 0x80; ++i) {
      const Utf8Form& form = kUnicodeForms[static_cast<std::uint8_t>(cp866[i])];
      out.append(form.bytes, form.length);
    }
  }
}

std::string Cp866ToUtf8(std::string_view cp866) {
  std::string out;
  out.reserve(cp866.size() * 2);
  AppendCp866AsUtf8(out, cp866);
  return out;
}

std::string Cp866GlyphsToUtf8(std::string_view cp866) {
  std::string out;
  // Three bytes per code covers the font's pictures such as ☺, whose UTF-8 forms take three bytes.
  out.reserve(cp866.size() * 3);
  AppendForms(out, cp866, kGlyphForms);
  return out;
}

Cp866Decoded Utf8ToCp866(std::string_view utf8) {
  Cp866Decoded result;
  result.text.reserve(utf8.size());
  std::size_t i = 0;
  std::size_t characters = 0;
  while (i < utf8.size()) {
    // The count is raised before decoding, so an ill-formed sequence counts as one character.
    // Example: "a", "б", then the lone byte 0xFF give the text "a", 0xA1, '?' and bad_position 3.
    ++characters;
    auto cp = DecodeUtf8(utf8, i);
    auto code = cp ? UnicodeToCp866(*cp) : std::nullopt;
    if (!code && result.bad_position == 0) result.bad_position = characters;
    result.text += static_cast<char>(code ? *code : '?');
  }
  return result;
}

}  // namespace vx

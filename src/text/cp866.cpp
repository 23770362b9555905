#include "text/cp866.h"

namespace vx {

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    // Every CP866 character lies in the Basic Multilingual Plane.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string Cp866ToUtf8(std::string_view cp866) {
  std::string out;
  out.reserve(cp866.size() * 2);
  for (char c : cp866) AppendUtf8(out, Cp866ToUnicode(static_cast<std::uint8_t>(c)));
  return out;
}

std::string Cp866GlyphsToUtf8(std::string_view cp866) {
  std::string out;
  out.reserve(cp866.size() * 3);
  for (char c : cp866) AppendUtf8(out, Cp866Glyph(static_cast<std::uint8_t>(c)));
  return out;
}

Cp866Decoded Utf8ToCp866(std::string_view utf8) {
  Cp866Decoded result;
  result.text.reserve(utf8.size());
  std::size_t i = 0;
  std::size_t characters = 0;
  while (i < utf8.size()) {
    ++characters;
    auto cp = cp866_detail::DecodeUtf8(utf8, i);
    auto code = cp ? UnicodeToCp866(*cp) : std::nullopt;
    if (!code && result.bad_position == 0) result.bad_position = characters;
    result.text += static_cast<char>(code ? *code : '?');
  }
  return result;
}

}  // namespace vx

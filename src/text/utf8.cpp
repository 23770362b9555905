#include "text/utf8.h"

namespace vx {

std::size_t FindInvalidUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    if (static_cast<std::uint8_t>(s[i]) < 0x80) {
      ++i;
      continue;
    }
    const Utf8Sequence seq = DecodeUtf8At(s, i);
    if (!seq.valid) return i;
    i += seq.length;
  }
  return std::string_view::npos;
}

std::optional<std::u32string> DecodeUtf8Strict(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const std::optional<char32_t> c = DecodeUtf8(s, i);
    if (!c) return std::nullopt;
    out += *c;
  }
  return out;
}

std::u32string DecodeUtf8Lenient(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) out += DecodeUtf8Lenient(s, i);
  return out;
}

bool AppendUtf8(std::string& out, char32_t c) {
  char bytes[4];
  const std::size_t length = EncodeUtf8(c, bytes);
  out.append(bytes, length);
  return length != 0;
}

void AppendUtf8Lenient(std::string& out, char32_t c) {
  if (IsEscapedByte(c)) {
    out += static_cast<char>(ByteOfEscape(c));
  } else if (!AppendUtf8(out, c)) {
    AppendUtf8(out, 0xFFFD);
  }
}

std::optional<std::string> EncodeUtf8Strict(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char32_t c : text)
    if (!AppendUtf8(out, c)) return std::nullopt;
  return out;
}

std::string EncodeUtf8Lenient(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char32_t c : text) AppendUtf8Lenient(out, c);
  return out;
}

}  // namespace vx

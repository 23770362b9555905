#pragma once
// UTF-8, strict and lenient: the one decoder and encoder of the program.
//
// Strict decoding accepts exactly the well-formed UTF-8 of the Unicode
// standard: no overlong forms, no surrogates (U+D800..U+DFFF), nothing above
// U+10FFFF. An ill-formed sequence is one error covering its lead byte and
// the continuation bytes that follow it, up to the length the lead byte
// announces; a byte that cannot begin a sequence is an error on its own.
//
// Lenient decoding never fails: each byte of an ill-formed sequence becomes
// a reserved code, U+DC00 + byte (U+DC80..U+DCFF, lone low surrogates, as the
// "surrogateescape" of other tools). Strict decoding never yields these codes,
// so they cannot collide with a real character, and the lenient encoder turns
// them back into their bytes: lenient decoding then encoding gives back any
// byte string exactly.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vx {

inline constexpr char32_t kFirstEscapedByte = 0xDC80;
inline constexpr char32_t kLastEscapedByte = 0xDCFF;

// The reserved code of a byte 0x80..0xFF that is not part of valid UTF-8.
constexpr char32_t EscapedByte(std::uint8_t byte) { return char32_t{0xDC00} + byte; }
constexpr bool IsEscapedByte(char32_t c) { return c >= kFirstEscapedByte && c <= kLastEscapedByte; }
constexpr std::uint8_t ByteOfEscape(char32_t escape) { return static_cast<std::uint8_t>(escape - 0xDC00); }

// A Unicode scalar value: what UTF-8 may encode (no surrogates, at most U+10FFFF).
constexpr bool IsScalarValue(char32_t c) { return c < 0xD800 || (c > 0xDFFF && c <= 0x10FFFF); }

// One step of decoding: the character and its length in bytes, or (valid
// false) the length of the ill-formed sequence as described above.
struct Utf8Sequence {
  char32_t code = 0;
  std::uint8_t length = 0;
  bool valid = false;
};

// Decodes the sequence that begins at s[i]; i must be < s.size().
constexpr Utf8Sequence DecodeUtf8At(std::string_view s, std::size_t i) {
  const auto lead = static_cast<std::uint8_t>(s[i]);
  if (lead < 0x80) return {lead, 1, true};
  // The length the lead announces, and the range of the second byte that
  // excludes overlong forms, surrogates and codes above U+10FFFF.
  std::uint8_t length = 0;
  std::uint8_t low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {0, 1, false};
  }
  char32_t code = lead & (0x7Fu >> length);
  std::uint8_t k = 1;
  for (; k < length && i + k < s.size(); ++k) {
    const auto b = static_cast<std::uint8_t>(s[i + k]);
    if ((b & 0xC0) != 0x80) break;
    code = (code << 6) | (b & 0x3Fu);
  }
  if (k < length) return {0, k, false};
  const auto second = static_cast<std::uint8_t>(s[i + 1]);
  if (second < low || second > high) return {0, length, false};
  return {code, length, true};
}

// Strict: the character at s[i], moving i past it; nullopt for an ill-formed
// sequence, moving i past the whole sequence.
constexpr std::optional<char32_t> DecodeUtf8(std::string_view s, std::size_t& i) {
  const Utf8Sequence seq = DecodeUtf8At(s, i);
  i += seq.length;
  if (!seq.valid) return std::nullopt;
  return seq.code;
}

// Lenient: the character at s[i], or the escape of the one byte s[i] when no
// valid sequence begins there; moves i past what it read.
constexpr char32_t DecodeUtf8Lenient(std::string_view s, std::size_t& i) {
  const Utf8Sequence seq = DecodeUtf8At(s, i);
  if (!seq.valid) return EscapedByte(static_cast<std::uint8_t>(s[i++]));
  i += seq.length;
  return seq.code;
}

// The offset of the first byte of the first ill-formed sequence, npos when
// all of `s` is valid UTF-8.
std::size_t FindInvalidUtf8(std::string_view s);
inline bool IsValidUtf8(std::string_view s) { return FindInvalidUtf8(s) == std::string_view::npos; }

// Whole texts: strict gives nullopt when any sequence is ill-formed.
std::optional<std::u32string> DecodeUtf8Strict(std::string_view s);
std::u32string DecodeUtf8Lenient(std::string_view s);

// The UTF-8 bytes of a scalar value in `out`, and their count; 0 (nothing
// written) for a surrogate or a code above U+10FFFF.
constexpr std::size_t EncodeUtf8(char32_t c, char (&out)[4]) {
  if (!IsScalarValue(c)) return 0;
  if (c < 0x80) {
    out[0] = static_cast<char>(c);
    return 1;
  }
  const std::size_t length = c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
  for (std::size_t k = length - 1; k > 0; --k, c >>= 6) out[k] = static_cast<char>(0x80 | (c & 0x3F));
  out[0] = static_cast<char>((0xF00u >> length) | c);
  return length;
}

// Strict: appends the UTF-8 form of a scalar value and returns true; appends
// nothing and returns false for a surrogate or a code above U+10FFFF.
bool AppendUtf8(std::string& out, char32_t c);
// Lenient: an escaped byte becomes that byte again; any other code that is no
// scalar value (lenient decoding never yields one) becomes U+FFFD.
void AppendUtf8Lenient(std::string& out, char32_t c);

// Whole texts: strict gives nullopt when any code is no scalar value.
std::optional<std::string> EncodeUtf8Strict(std::u32string_view text);
std::string EncodeUtf8Lenient(std::u32string_view text);

}  // namespace vx

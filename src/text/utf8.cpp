/*
 * Whole-text UTF-8 checks and conversions, built on the per-sequence DecodeUtf8At and EncodeUtf8.
 * The strict forms give up at the first ill-formed sequence or non-scalar code. The lenient forms
 * turn ill-formed bytes into escape codes and turn those codes back into the same bytes, so
 * "A\xFF" decodes to 'A', U+DCFF and encodes back to "A\xFF".
 */
#include "text/utf8.h"

#include <cstdint>
#include <cstring>

namespace vx {

std::size_t FindInvalidUtf8(std::string_view s) {
  const auto* d = reinterpret_cast<const unsigned char*>(s.data());
  const std::size_t size = s.size();
  for (std::size_t i = 0; i < size;) {
    // Checking a whole file is the one pass opening a UTF-8 file needs: ASCII
    // goes eight bytes at a time, and two-byte characters (Cyrillic) without
    // the general decoder.
    if (i + 8 <= size) {
      std::uint64_t word;
      // memcpy reads the eight bytes without needing alignment. The masked word is zero only when
      // all eight bytes are ASCII.
      std::memcpy(&word, d + i, 8);
      if ((word & 0x8080808080808080ull) == 0) {
        i += 8;
        continue;
      }
    }
    if (d[i] < 0x80) {
      ++i;
      continue;
    }
    // A lead of C2..DF followed by one continuation byte is always well formed. C0 and C1, the
    // only overlong two-byte leads, are excluded, and no surrogate has a two-byte form.
    if (d[i] >= 0xC2 && d[i] <= 0xDF && i + 1 < size && (d[i + 1] & 0xC0) == 0x80) {
      i += 2;
      continue;
    }
    const Utf8Sequence seq = DecodeUtf8At(s, i);
    // The offset returned is that of the lead byte, since i has not moved yet.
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

// links: vx_text
// The decoders of the text module on arbitrary bytes: lenient UTF-8 decoding
// then encoding gives the bytes back; strict decoding accepts exactly the
// well-formed UTF-8 of a reference written from the standard's table of
// well-formed byte sequences; and the single-byte encodings round-trip.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "text/char_width.h"
#include "text/cp866.h"
#include "text/single_byte.h"
#include "text/utf8.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

// The length of the well-formed sequence at s[i], 0 when none begins there:
// the rows of the standard's table, byte ranges written out.
std::size_t ReferenceLength(std::string_view s, std::size_t i) {
  struct Row {
    std::uint8_t lo[4], hi[4];
    std::size_t length;
  };
  static constexpr Row kRows[] = {
      {{0x00}, {0x7F}, 1},
      {{0xC2, 0x80}, {0xDF, 0xBF}, 2},
      {{0xE0, 0xA0, 0x80}, {0xE0, 0xBF, 0xBF}, 3},
      {{0xE1, 0x80, 0x80}, {0xEC, 0xBF, 0xBF}, 3},
      {{0xED, 0x80, 0x80}, {0xED, 0x9F, 0xBF}, 3},
      {{0xEE, 0x80, 0x80}, {0xEF, 0xBF, 0xBF}, 3},
      {{0xF0, 0x90, 0x80, 0x80}, {0xF0, 0xBF, 0xBF, 0xBF}, 4},
      {{0xF1, 0x80, 0x80, 0x80}, {0xF3, 0xBF, 0xBF, 0xBF}, 4},
      {{0xF4, 0x80, 0x80, 0x80}, {0xF4, 0x8F, 0xBF, 0xBF}, 4},
  };
  for (const Row& row : kRows) {
    if (i + row.length > s.size()) continue;
    bool match = true;
    for (std::size_t k = 0; k < row.length && match; ++k) {
      const auto b = static_cast<std::uint8_t>(s[i + k]);
      match = b >= row.lo[k] && b <= row.hi[k];
    }
    if (match) return row.length;
  }
  return 0;
}

bool ReferenceValid(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t length = ReferenceLength(s, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const std::u32string lenient = vx::DecodeUtf8Lenient(bytes);
  Check(vx::EncodeUtf8Lenient(lenient) == bytes);

  const bool valid = ReferenceValid(bytes);
  Check(vx::IsValidUtf8(bytes) == valid);
  const auto strict = vx::DecodeUtf8Strict(bytes);
  Check(strict.has_value() == valid);
  if (strict) {
    Check(*strict == lenient);
    Check(vx::EncodeUtf8Strict(*strict) == std::string(bytes));
  }
  for (const char32_t c : lenient) {
    const int width = vx::CharWidth(c);
    Check(width >= 0 && width <= 2);
  }

  for (const auto encoding :
       {vx::SingleByteEncoding::kCp866, vx::SingleByteEncoding::kWindows1251, vx::SingleByteEncoding::kKoi8r}) {
    for (const char b : bytes) {
      const auto byte = static_cast<std::uint8_t>(b);
      Check(vx::UnicodeToSingleByte(encoding, vx::SingleByteToUnicode(encoding, byte)) == byte);
    }
  }
  return 0;
}

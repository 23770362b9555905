#include "document/encoding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "document/cyrillic_blocks.h"
#include "text/cp866.h"
#include "text/single_byte.h"
#include "text/utf8.h"

namespace vx {

namespace {

// Code page 866 codes of the two-byte UTF-8 sequences, indexed by
// (lead - 0xC2) * 64 + (continuation & 0x3F); 0 where there is none. Cyrillic
// text is almost all two-byte sequences, so this is the path that counts.
constexpr std::array<std::uint8_t, 30 * 64> MakeTwoByteCodes() {
  std::array<std::uint8_t, 30 * 64> codes{};
  for (unsigned code = 0x80; code < 0x100; ++code) {
    const char32_t c = Cp866ToUnicode(static_cast<std::uint8_t>(code));
    if (c < 0x800) codes[((c >> 6) - 2) * 64 + (c & 0x3F)] = static_cast<std::uint8_t>(code);
  }
  return codes;
}

constexpr std::array<std::uint8_t, 30 * 64> kTwoByteCodes = MakeTwoByteCodes();

// The code page 866 code of the UTF-8 character at data[i] (data[i] >= 0x80)
// and the sequence's length; code 0 when it is invalid or has no code.
inline std::pair<std::uint8_t, std::size_t> UpperAt(const unsigned char* data, std::size_t size, std::size_t i) {
  const unsigned lead = data[i];
  if (lead >= 0xC2 && lead <= 0xDF && i + 1 < size && (data[i + 1] & 0xC0) == 0x80)
    return {kTwoByteCodes[(lead - 0xC2) * 64 + (data[i + 1] & 0x3F)], 2};
  const Utf8Sequence seq = DecodeUtf8At(std::string_view(reinterpret_cast<const char*>(data), size), i);
  if (!seq.valid) return {0, seq.length};
  const auto code = UnicodeToSingleByte(SingleByteEncoding::kCp866, seq.code);
  return {code ? *code : std::uint8_t{0}, seq.length};
}

// Skips ASCII bytes from `i`, eight at a time where possible.
std::size_t SkipAscii(const unsigned char* data, std::size_t size, std::size_t i) {
  while (i + 8 <= size) {
    std::uint64_t word;
    std::memcpy(&word, data + i, 8);
    if (word & 0x8080808080808080ull) break;
    i += 8;
  }
  while (i < size && data[i] < 0x80) ++i;
  return i;
}

// The UTF-8 form of each upper code.
struct Utf8Form {
  char bytes[4];
  std::uint8_t length;
};

constexpr std::array<Utf8Form, 128> MakeUtf8Forms() {
  std::array<Utf8Form, 128> forms{};
  for (unsigned i = 0; i < 128; ++i)
    forms[i].length =
        static_cast<std::uint8_t>(EncodeUtf8(Cp866ToUnicode(static_cast<std::uint8_t>(0x80 + i)), forms[i].bytes));
  return forms;
}

constexpr auto kUtf8Forms = MakeUtf8Forms();

// Puts back the UTF-8 bytes of a converted prefix: [0, converted) becomes the
// original [0, original). Working from the end, each write lands at or after
// the byte just read, because a character never gets shorter in UTF-8.
void RestoreUtf8(unsigned char* d, std::size_t converted, std::size_t original) {
  std::size_t write = original;
  for (std::size_t read = converted; read-- > 0;) {
    const unsigned char code = d[read];
    if (code < 0x80) {
      d[--write] = code;
      continue;
    }
    const Utf8Form& form = kUtf8Forms[code - 0x80];
    write -= form.length;
    std::memcpy(d + write, form.bytes, form.length);
  }
}

}  // namespace

std::string_view EncodingName(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::kCp866:
      return "CP866";
    case TextEncoding::kWindows1251:
      return "Windows-1251";
    case TextEncoding::kKoi8r:
      return "KOI8-R";
    case TextEncoding::kUtf8:
      break;
  }
  return "UTF-8";
}

std::optional<TextEncoding> ParseEncodingName(std::string_view name) {
  std::string lower(name);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (lower == "utf-8" || lower == "utf8") return TextEncoding::kUtf8;
  if (lower == "cp866" || lower == "ibm866") return TextEncoding::kCp866;
  if (lower == "windows-1251" || lower == "cp1251") return TextEncoding::kWindows1251;
  if (lower == "koi8-r" || lower == "koi8r") return TextEncoding::kKoi8r;
  return std::nullopt;
}

std::optional<SingleByteEncoding> SingleByteOf(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::kCp866:
      return SingleByteEncoding::kCp866;
    case TextEncoding::kWindows1251:
      return SingleByteEncoding::kWindows1251;
    case TextEncoding::kKoi8r:
      return SingleByteEncoding::kKoi8r;
    case TextEncoding::kUtf8:
      break;
  }
  return std::nullopt;
}

bool HasNonAscii(std::string_view bytes) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  return SkipAscii(data, bytes.size(), 0) < bytes.size();
}

bool ConvertUtf8ToCp866InPlace(char* data, std::size_t& size) {
  return ConvertUtf8ToCp866InPlace(data, size, PassProgress{}) == Utf8Conversion::kConverted;
}

Utf8Conversion ConvertUtf8ToCp866InPlace(char* data, std::size_t& size, const PassProgress& progress) {
  auto* d = reinterpret_cast<unsigned char*>(data);
  // Nothing moves before the first non-ASCII byte.
  std::size_t read = SkipAscii(d, size, 0);
  std::size_t write = read;
  std::size_t next_report = progress ? read + kProgressChunk : SIZE_MAX;
  while (read < size) {
    if (read >= next_report) {
      if (!progress(read)) return Utf8Conversion::kStopped;
      next_report = read + kProgressChunk;
    }
    // The block path stops at the next report too.
    ConvertCyrillicBlocks(d, std::min(size, next_report), read, write);
    // One block's worth, or the end, a character at a time.
    for (const std::size_t stop = std::min(size, read + 16); read < stop;) {
      if (d[read] < 0x80) {
        d[write++] = d[read++];
        continue;
      }
      auto [code, length] = UpperAt(d, size, read);
      if (code == 0) {
        RestoreUtf8(d, write, read);
        return Utf8Conversion::kNotUtf8;
      }
      d[write++] = code;
      read += length;
    }
  }
  size = write;
  return Utf8Conversion::kConverted;
}

}  // namespace vx

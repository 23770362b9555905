#include "document/encoding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#include "document/cyrillic_blocks.h"
#include "text/cp866.h"

namespace vx {

namespace {

// The upper half of code page 866 sorted by Unicode value, for the way back.
struct UpperChar {
  char32_t unicode;
  std::uint8_t code;
};

constexpr std::array<UpperChar, 128> MakeUpperByUnicode() {
  std::array<UpperChar, 128> table{};
  for (unsigned i = 0; i < 128; ++i)
    table[i] = {Cp866ToUnicode(static_cast<std::uint8_t>(0x80 + i)),
                static_cast<std::uint8_t>(0x80 + i)};
  std::sort(table.begin(), table.end(),
            [](const UpperChar& a, const UpperChar& b) { return a.unicode < b.unicode; });
  return table;
}

constexpr auto kUpperByUnicode = MakeUpperByUnicode();

// The code page 866 byte of a non-ASCII character, or 0 when it has none.
std::uint8_t UpperCode(char32_t c) {
  auto it = std::lower_bound(kUpperByUnicode.begin(), kUpperByUnicode.end(), c,
                             [](const UpperChar& e, char32_t v) { return e.unicode < v; });
  return it != kUpperByUnicode.end() && it->unicode == c ? it->code : 0;
}

// Code page 866 codes of the two-byte UTF-8 sequences, indexed by
// (lead - 0xC2) * 64 + (continuation & 0x3F); 0 where there is none. Cyrillic
// text is almost all two-byte sequences, so this is the path that counts.
constexpr std::array<std::uint8_t, 30 * 64> MakeTwoByteCodes() {
  std::array<std::uint8_t, 30 * 64> codes{};
  for (const UpperChar& e : kUpperByUnicode)
    if (e.unicode < 0x800) codes[((e.unicode >> 6) - 2) * 64 + (e.unicode & 0x3F)] = e.code;
  return codes;
}

constexpr std::array<std::uint8_t, 30 * 64> kTwoByteCodes = MakeTwoByteCodes();

// Decodes the multi-byte sequence at data[i] (data[i] >= 0x80). Returns the
// character and its length, or length 0 for invalid UTF-8.
std::pair<char32_t, std::size_t> DecodeSequence(const unsigned char* data, std::size_t size,
                                                std::size_t i) {
  const unsigned lead = data[i];
  std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                     : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
  if (length == 0 || i + length > size) return {0, 0};
  char32_t c = lead & (0x7Fu >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if ((data[i + k] & 0xC0) != 0x80) return {0, 0};
    c = (c << 6) | (data[i + k] & 0x3F);
  }
  const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
  if (overlong || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {0, 0};
  return {c, length};
}

// The code page 866 code of the UTF-8 character at data[i] (data[i] >= 0x80)
// and the sequence's length; code 0 when it is invalid or has no code.
inline std::pair<std::uint8_t, std::size_t> UpperAt(const unsigned char* data, std::size_t size,
                                             std::size_t i) {
  const unsigned lead = data[i];
  if (lead >= 0xC2 && lead <= 0xDF && i + 1 < size && (data[i + 1] & 0xC0) == 0x80)
    return {kTwoByteCodes[(lead - 0xC2) * 64 + (data[i + 1] & 0x3F)], 2};
  auto [c, length] = DecodeSequence(data, size, i);
  return {length == 0 ? std::uint8_t{0} : UpperCode(c), length};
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
  char bytes[3];
  std::uint8_t length;
};

constexpr std::array<Utf8Form, 128> MakeUtf8Forms() {
  std::array<Utf8Form, 128> forms{};
  for (unsigned i = 0; i < 128; ++i) {
    const char32_t c = Cp866ToUnicode(static_cast<std::uint8_t>(0x80 + i));
    if (c < 0x800) {
      forms[i] = {{static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F)), 0}, 2};
    } else {
      forms[i] = {{static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                   static_cast<char>(0x80 | (c & 0x3F))},
                  3};
    }
  }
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

void AppendCp866AsUtf8(std::string& out, std::string_view cp866) {
  for (char ch : cp866) {
    const auto code = static_cast<std::uint8_t>(ch);
    if (code < 0x80) {
      out += ch;
    } else {
      const Utf8Form& form = kUtf8Forms[code - 0x80];
      out.append(form.bytes, form.length);
    }
  }
}

}  // namespace vx

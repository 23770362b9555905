#include "document/single_byte_text.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "text/utf8.h"

namespace vx {

namespace {

// The UTF-8 form of each upper byte of each encoding.
struct Form {
  std::array<char, 3> bytes{};
  std::uint8_t length = 0;
};
using FormTable = std::array<Form, 128>;

constexpr FormTable MakeForms(SingleByteEncoding encoding) {
  FormTable forms{};
  for (unsigned i = 0; i < 128; ++i) {
    const auto byte = static_cast<std::uint8_t>(0x80 + i);
    const char32_t c = SingleByteToUnicode(encoding, byte);
    Form& form = forms[i];
    if (IsEscapedByte(c)) {
      form.bytes[0] = static_cast<char>(byte);
      form.length = 1;
      continue;
    }
    char utf8[4] = {};
    form.length = static_cast<std::uint8_t>(EncodeUtf8(c, utf8));
    for (std::size_t k = 0; k < form.length; ++k) form.bytes[k] = utf8[k];
  }
  return forms;
}

constexpr std::array<FormTable, 3> kForms = {MakeForms(SingleByteEncoding::kCp866),
                                             MakeForms(SingleByteEncoding::kWindows1251),
                                             MakeForms(SingleByteEncoding::kKoi8r)};

const FormTable& FormsOf(SingleByteEncoding encoding) { return kForms[static_cast<std::size_t>(encoding)]; }

// The byte of each two-byte UTF-8 character, indexed by (lead - 0xC2) * 64 +
// (second & 0x3F); 0 where the encoding has none. Russian text is almost
// all two-byte characters, so this is the path that counts.
using TwoByteTable = std::array<std::uint8_t, 30 * 64>;

constexpr TwoByteTable MakeTwoByte(SingleByteEncoding encoding) {
  TwoByteTable table{};
  for (unsigned i = 0; i < 128; ++i) {
    const char32_t c = SingleByteToUnicode(encoding, static_cast<std::uint8_t>(0x80 + i));
    if (c >= 0x80 && c < 0x800) table[((c >> 6) - 2) * 64 + (c & 0x3F)] = static_cast<std::uint8_t>(0x80 + i);
  }
  return table;
}

constexpr std::array<TwoByteTable, 3> kTwoByte = {MakeTwoByte(SingleByteEncoding::kCp866),
                                                  MakeTwoByte(SingleByteEncoding::kWindows1251),
                                                  MakeTwoByte(SingleByteEncoding::kKoi8r)};

// The length of the ASCII run that starts at `i`, eight bytes at a time.
std::size_t AsciiRun(const char* data, std::size_t size, std::size_t i) {
  const std::size_t start = i;
  while (i + 8 <= size) {
    std::uint64_t word;
    std::memcpy(&word, data + i, 8);
    if (word & 0x8080808080808080ull) break;
    i += 8;
  }
  while (i < size && static_cast<unsigned char>(data[i]) < 0x80) ++i;
  return i - start;
}

// The byte of the character at text[i] and the bytes it takes; ok false when
// the encoding has no byte for it.
struct Encoded {
  std::uint8_t byte = 0;
  std::size_t length = 1;
  bool ok = false;
};

Encoded EncodeAt(SingleByteEncoding encoding, std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  if (lead >= 0xC2 && lead <= 0xDF && i + 1 < text.size() && (text[i + 1] & 0xC0) == 0x80) {
    const std::uint8_t byte = kTwoByte[static_cast<std::size_t>(encoding)][(lead - 0xC2) * 64 + (text[i + 1] & 0x3F)];
    return {byte, 2, byte != 0};
  }
  std::size_t next = i;
  const char32_t c = DecodeUtf8Lenient(text, next);
  const auto byte = UnicodeToSingleByte(encoding, c);
  return {byte.value_or(0), next - i, byte.has_value()};
}

}  // namespace

std::size_t DecodedSize(SingleByteEncoding encoding, std::string_view bytes) {
  const FormTable& forms = FormsOf(encoding);
  std::size_t size = 0;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    size += byte < 0x80 ? 1 : forms[byte - 0x80].length;
  }
  return size;
}

char* DecodeSingleByte(SingleByteEncoding encoding, std::string_view bytes, char* out) {
  const FormTable& forms = FormsOf(encoding);
  for (std::size_t i = 0; i < bytes.size();) {
    if (const std::size_t run = AsciiRun(bytes.data(), bytes.size(), i); run > 0) {
      std::memcpy(out, bytes.data() + i, run);
      out += run;
      i += run;
      continue;
    }
    const Form& form = forms[static_cast<unsigned char>(bytes[i++]) - 0x80];
    std::memcpy(out, form.bytes.data(), form.length);
    out += form.length;
  }
  return out;
}

std::string DecodeSingleByte(SingleByteEncoding encoding, std::string_view bytes) {
  std::string text(DecodedSize(encoding, bytes), '\0');
  text.resize(static_cast<std::size_t>(DecodeSingleByte(encoding, bytes, text.data()) - text.data()));
  return text;
}

std::size_t FindUnencodable(SingleByteEncoding encoding, std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    i += AsciiRun(text.data(), text.size(), i);
    if (i == text.size()) break;
    const Encoded encoded = EncodeAt(encoding, text, i);
    if (!encoded.ok) return i;
    i += encoded.length;
  }
  return std::string_view::npos;
}

bool AppendSingleByte(std::string& out, SingleByteEncoding encoding, std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    if (const std::size_t run = AsciiRun(text.data(), text.size(), i); run > 0) {
      out.append(text.data() + i, run);
      i += run;
      continue;
    }
    const Encoded encoded = EncodeAt(encoding, text, i);
    if (!encoded.ok) return false;
    out.push_back(static_cast<char>(encoded.byte));
    i += encoded.length;
  }
  return true;
}

std::size_t SafeCut(std::string_view text, std::size_t pos) {
  // A character's bytes after its first are continuation bytes (10xxxxxx),
  // at most three of them: past three, or at any other byte, nothing read
  // before can go on.
  for (int k = 0; k < 3 && pos < text.size(); ++k, ++pos)
    if ((static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80) break;
  return pos;
}

}  // namespace vx

#include "document/file_format.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "document/detect_encoding.h"
#include "text/cp866.h"

namespace vx {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The document holds code page 866 text. The functions of this block are the
// only ones that know it: they turn the bytes of a file in its encoding into
// that text and back.
//
// A file in another single-byte encoding is read into code page 866 when
// each of its characters has a code there, and so is a UTF-8 file; a file
// with a character code page 866 lacks is kept as its bytes, read as code
// page 866, so that saving writes them back unchanged.

// The code page 866 code of each byte of a single-byte encoding, -1 where
// it has none.
using ToCp866Table = std::array<std::int16_t, 256>;

constexpr ToCp866Table MakeToCp866(SingleByteEncoding encoding) {
  ToCp866Table table{};
  for (unsigned byte = 0; byte < 256; ++byte) {
    const auto code =
        UnicodeToSingleByte(SingleByteEncoding::kCp866, SingleByteToUnicode(encoding, static_cast<std::uint8_t>(byte)));
    table[byte] = code && !IsEscapedByte(SingleByteToUnicode(encoding, static_cast<std::uint8_t>(byte)))
                      ? static_cast<std::int16_t>(*code)
                      : std::int16_t{-1};
  }
  return table;
}

// The way back: the byte of each code page 866 code in the encoding, -1
// where it has none.
constexpr ToCp866Table MakeFromCp866(SingleByteEncoding encoding) {
  ToCp866Table table{};
  for (unsigned code = 0; code < 256; ++code) {
    const auto byte = UnicodeToSingleByte(encoding, Cp866ToUnicode(static_cast<std::uint8_t>(code)));
    table[code] = byte ? static_cast<std::int16_t>(*byte) : std::int16_t{-1};
  }
  return table;
}

constexpr std::array<ToCp866Table, 3> kToCp866 = {MakeToCp866(SingleByteEncoding::kCp866),
                                                  MakeToCp866(SingleByteEncoding::kWindows1251),
                                                  MakeToCp866(SingleByteEncoding::kKoi8r)};
constexpr std::array<ToCp866Table, 3> kFromCp866 = {MakeFromCp866(SingleByteEncoding::kCp866),
                                                    MakeFromCp866(SingleByteEncoding::kWindows1251),
                                                    MakeFromCp866(SingleByteEncoding::kKoi8r)};

const ToCp866Table& ToCp866(SingleByteEncoding encoding) { return kToCp866[static_cast<std::size_t>(encoding)]; }
const ToCp866Table& FromCp866(SingleByteEncoding encoding) { return kFromCp866[static_cast<std::size_t>(encoding)]; }

// Reads file bytes in `encoding` (after any byte order mark) as the text, in
// place; returns the encoding the text is then saved in (code page 866 when
// the file's characters do not all fit), or nullopt when `progress` stopped it.
std::optional<TextEncoding> ToText(char* data, std::size_t& size, TextEncoding encoding, const PassProgress& progress) {
  if (encoding == TextEncoding::kUtf8) {
    const auto conversion = ConvertUtf8ToCp866InPlace(data, size, progress);
    if (conversion == Utf8Conversion::kStopped) return std::nullopt;
    return conversion == Utf8Conversion::kConverted ? TextEncoding::kUtf8 : TextEncoding::kCp866;
  }
  if (encoding == TextEncoding::kCp866) return encoding;  // the text's own form
  const ToCp866Table& table = ToCp866(*SingleByteOf(encoding));
  for (std::size_t i = 0; i < size; ++i)
    if (table[static_cast<unsigned char>(data[i])] < 0) return TextEncoding::kCp866;
  for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<char>(table[static_cast<unsigned char>(data[i])]);
  return encoding;
}

std::size_t TextUnencodable(std::string_view text, TextEncoding encoding) {
  if (encoding == TextEncoding::kUtf8) return std::string_view::npos;
  const ToCp866Table& table = FromCp866(*SingleByteOf(encoding));
  for (std::size_t i = 0; i < text.size(); ++i)
    if (table[static_cast<unsigned char>(text[i])] < 0) return i;
  return std::string_view::npos;
}

bool AppendPiece(std::string& out, std::string_view piece, TextEncoding encoding) {
  if (encoding == TextEncoding::kUtf8) {
    AppendCp866AsUtf8(out, piece);
    return true;
  }
  if (encoding == TextEncoding::kCp866) {
    out.append(piece);
    return true;
  }
  const ToCp866Table& table = FromCp866(*SingleByteOf(encoding));
  for (const char c : piece) {
    const std::int16_t byte = table[static_cast<unsigned char>(c)];
    if (byte < 0) return false;
    out.push_back(static_cast<char>(byte));
  }
  return true;
}

std::size_t TextCut(std::string_view text, std::size_t pos) {
  (void)text;
  return pos;
}

// End of the block that knows the document's text.

}  // namespace

bool DecodeFileBytes(TextBytes& bytes, FileFormat& format, std::optional<TextEncoding> given,
                     const PassProgress& progress, std::size_t slack) {
  (void)slack;  // the text is never longer than the file
  FileFormat found;
  char* data = bytes.data.get();
  std::size_t size = bytes.size;
  const std::string_view file(data, size);
  const bool marked = file.starts_with(kByteOrderMark);
  // Most files are UTF-8, and reading them as UTF-8 is the test that they
  // are: only a file that fails it goes through the detection.
  const TextEncoding encoding = given.value_or(TextEncoding::kUtf8);
  std::size_t skipped = 0;
  if (encoding == TextEncoding::kUtf8 && marked) skipped = kByteOrderMark.size();
  std::size_t rest = size - skipped;
  PassProgress pass = progress;
  if (progress && skipped > 0) pass = [&](std::size_t done) { return progress(skipped + done); };
  auto reading = ToText(data + skipped, rest, encoding, pass);
  if (reading && !given && !marked && *reading != TextEncoding::kUtf8)
    reading = ToText(data, rest, DetectEncoding(file), pass);
  if (!reading) return false;
  found.encoding = *reading;
  // A mark that is not read as one stays in the text.
  if (skipped > 0 && found.encoding == TextEncoding::kUtf8) {
    std::memmove(data, data + skipped, rest);
    size = rest;
    found.byte_order_mark = true;
  } else {
    size = skipped + rest;
  }
  found.line_ends = DetectLineEnds(std::string_view(data, size));
  if (found.line_ends == LineEnds::kCrlf) size = CrLfToLfInPlace(data, size);
  bytes.size = size;
  format = found;
  return true;
}

std::string DecodeFileBytes(std::string_view file, FileFormat& format, std::optional<TextEncoding> given) {
  TextBytes bytes;
  bytes.data = std::make_unique<char[]>(file.size() + 1);
  if (!file.empty()) std::memcpy(bytes.data.get(), file.data(), file.size());
  bytes.size = file.size();
  bytes.capacity = file.size() + 1;
  DecodeFileBytes(bytes, format, given);
  return std::string(bytes.data.get(), bytes.size);
}

std::size_t FindUnencodable(std::string_view text, TextEncoding encoding) { return TextUnencodable(text, encoding); }

std::size_t CutForEncoding(std::string_view text, std::size_t pos) { return TextCut(text, pos); }

bool EncodeFileBytes(std::string& out, std::string_view text, const FileFormat& format) {
  if (format.line_ends != LineEnds::kCrlf) return AppendPiece(out, text, format.encoding);
  while (!text.empty()) {
    const std::size_t lf = text.find('\n');
    if (lf == std::string_view::npos) return AppendPiece(out, text, format.encoding);
    if (!AppendPiece(out, text.substr(0, lf), format.encoding)) return false;
    out.append("\r\n");
    text.remove_prefix(lf + 1);
  }
  return true;
}

std::string_view FilePrefix(const FileFormat& format) {
  return format.byte_order_mark ? kByteOrderMark : std::string_view{};
}

}  // namespace vx

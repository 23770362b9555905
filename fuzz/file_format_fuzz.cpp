// links: vx_document vx_text
// Decodes arbitrary bytes as a text file's contents (encoding detected or
// given, byte order mark, line ends). For the detected encoding and for each
// encoding given, saving the decoded text in the format found must give the
// same bytes back; a UTF-8 file is its own text and a single-byte one holds
// the characters of its table. The single-byte conversions on their own
// round-trip too, also when the text is cut where writing cuts it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "document/detect_encoding.h"
#include "document/file_format.h"
#include "document/single_byte_text.h"
#include "text/single_byte.h"
#include "text/utf8.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

// The characters of `bytes` one by one through the table.
std::u32string Reference(vx::SingleByteEncoding encoding, std::string_view bytes) {
  std::u32string text;
  for (const char c : bytes) text += vx::SingleByteToUnicode(encoding, static_cast<std::uint8_t>(c));
  return text;
}

void CheckRoundTrip(const std::string& file, std::optional<vx::TextEncoding> given) {
  vx::FileFormat format;
  const std::string text = vx::DecodeFileBytes(file, format, given);
  if (!given) Check(format.encoding == vx::DetectEncoding(file));
  Check(vx::FitsEncoding(text, format.encoding));
  std::string saved(vx::FilePrefix(format));
  Check(vx::EncodeFileBytes(saved, text, format));
  Check(saved == file);
  // A UTF-8 file is its own text; a single-byte one the reference decoding.
  if (format.line_ends != vx::LineEnds::kCrlf) {
    const std::string body = format.byte_order_mark ? file.substr(3) : file;
    const auto single_byte = vx::SingleByteOf(format.encoding);
    Check(text == (single_byte ? vx::EncodeUtf8Lenient(Reference(*single_byte, body)) : body));
  }
}

void CheckSingleByte(const std::string& bytes, vx::SingleByteEncoding encoding, std::size_t cut_at) {
  const std::string text = vx::DecodeSingleByte(encoding, bytes);
  Check(text.size() == vx::DecodedSize(encoding, bytes));
  Check(vx::FindUnencodable(encoding, text) == std::string::npos);
  std::string back;
  Check(vx::AppendSingleByte(back, encoding, text));
  Check(back == bytes);
  // The same text cut where a long save cuts it encodes the same.
  const std::size_t cut = vx::SafeCut(text, std::min(cut_at, text.size()));
  std::string parts;
  Check(vx::AppendSingleByte(parts, encoding, std::string_view(text).substr(0, cut)));
  Check(vx::AppendSingleByte(parts, encoding, std::string_view(text).substr(cut)));
  Check(parts == bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file(reinterpret_cast<const char*>(data), size);
  CheckRoundTrip(file, std::nullopt);
  for (const auto encoding :
       {vx::TextEncoding::kUtf8, vx::TextEncoding::kCp866, vx::TextEncoding::kWindows1251, vx::TextEncoding::kKoi8r})
    CheckRoundTrip(file, encoding);
  const std::size_t cut_at = size > 0 ? data[0] : 0;
  for (const auto encoding :
       {vx::SingleByteEncoding::kCp866, vx::SingleByteEncoding::kWindows1251, vx::SingleByteEncoding::kKoi8r})
    CheckSingleByte(file, encoding, cut_at);
  return 0;
}

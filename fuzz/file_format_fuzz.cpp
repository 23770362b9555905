// links: vx_document vx_text
// Decodes arbitrary bytes as a text file's contents (encoding detected or
// given, byte order mark, line ends). For the detected encoding and for each
// encoding given, saving the decoded text in the format found must give the
// same bytes back; a file taken as UTF-8 must hold exactly the characters
// the reference conversion gives. The single-byte conversions on their own
// round-trip too, also when the text is cut where writing cuts it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "document/detect_encoding.h"
#include "document/file_format.h"
#include "document/single_byte_text.h"
#include "text/cp866.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

void CheckRoundTrip(const std::string& file, std::optional<vx::TextEncoding> given) {
  vx::FileFormat format;
  const std::string text = vx::DecodeFileBytes(file, format, given);
  if (!given) Check(format.encoding == vx::DetectEncoding(file) || format.encoding == vx::TextEncoding::kCp866);
  Check(vx::FitsEncoding(text, format.encoding));
  std::string saved(vx::FilePrefix(format));
  Check(vx::EncodeFileBytes(saved, text, format));
  Check(saved == file);
  if (format.encoding == vx::TextEncoding::kUtf8 && format.line_ends != vx::LineEnds::kCrlf) {
    const std::string body = format.byte_order_mark ? file.substr(3) : file;
    const vx::Cp866Decoded reference = vx::Utf8ToCp866(body);
    Check(reference.bad_position == 0 && reference.text == text);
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

// links: vx_document vx_text
// Decodes arbitrary bytes as a text file's contents (encoding, byte order
// mark, line ends). Saving the decoded text in the detected format must give
// the same bytes back, and a file taken as UTF-8 must hold exactly the
// characters the reference conversion gives.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "document/file_format.h"
#include "text/cp866.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file(reinterpret_cast<const char*>(data), size);
  std::string text = file;
  std::size_t length = text.size();
  const vx::FileFormat format = vx::DecodeFileBytes(text.data(), length);
  text.resize(length);
  std::string saved(vx::FilePrefix(format));
  vx::EncodeFileBytes(saved, text, format);
  if (saved != file) std::abort();
  if (format.encoding == vx::TextEncoding::kUtf8 && format.line_ends != vx::LineEnds::kCrlf) {
    const std::string body = format.byte_order_mark ? file.substr(3) : file;
    const vx::Cp866Decoded reference = vx::Utf8ToCp866(body);
    if (reference.bad_position != 0 || reference.text != text) std::abort();
  }
  return 0;
}

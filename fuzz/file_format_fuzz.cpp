// links: vx_document vx_text
// Decodes arbitrary bytes as a text file's contents (encoding, byte order
// mark, line ends). Saving the decoded text in the detected format must give
// the same bytes back, and a file is taken as UTF-8 exactly when it is valid
// UTF-8, whose bytes then stay as they are.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "document/file_format.h"
#include "text/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file(reinterpret_cast<const char*>(data), size);
  std::string text = file;
  std::size_t length = text.size();
  const vx::FileFormat format = vx::DecodeFileBytes(text.data(), length);
  text.resize(length);
  std::string saved(vx::FilePrefix(format));
  vx::EncodeFileBytes(saved, text, format);
  if (saved != file) std::abort();
  // UTF-8 is taken as it is; anything else is left for the loader to decode.
  if ((format.encoding == vx::TextEncoding::kUtf8) != vx::IsValidUtf8(text)) std::abort();
  if (format.line_ends != vx::LineEnds::kCrlf && text != (format.byte_order_mark ? file.substr(3) : file)) std::abort();
  return 0;
}

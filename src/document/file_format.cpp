#include "document/file_format.h"

#include <cstring>

#include "text/cp866.h"

namespace vx {

namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void AppendPiece(std::string& out, std::string_view piece, TextEncoding encoding) {
  if (encoding == TextEncoding::kUtf8) {
    AppendCp866AsUtf8(out, piece);
  } else {
    out.append(piece);
  }
}
}  // namespace

FileFormat DecodeFileBytes(char* data, std::size_t& size) {
  FileFormat format;
  DecodeFileBytes(data, size, format, PassProgress{});
  return format;
}

bool DecodeFileBytes(char* data, std::size_t& size, FileFormat& format, const PassProgress& progress) {
  format = FileFormat{};
  format.encoding = TextEncoding::kCp866;
  const std::string_view bytes(data, size);
  if (bytes.starts_with(kByteOrderMark)) {
    std::size_t rest = size - kByteOrderMark.size();
    const std::size_t skipped = kByteOrderMark.size();
    const auto conversion = ConvertUtf8ToCp866InPlace(
        data + skipped, rest, progress ? [&](std::size_t done) { return progress(skipped + done); } : PassProgress{});
    if (conversion == Utf8Conversion::kStopped) return false;
    if (conversion == Utf8Conversion::kConverted) {
      std::memmove(data, data + kByteOrderMark.size(), rest);
      size = rest;
      format.encoding = TextEncoding::kUtf8;
      format.byte_order_mark = true;
    }
  } else if (!HasNonAscii(bytes)) {
    // ASCII alone reads the same either way; Russian typed into it is
    // saved as UTF-8.
    format.encoding = TextEncoding::kUtf8;
  } else {
    const auto conversion = ConvertUtf8ToCp866InPlace(data, size, progress);
    if (conversion == Utf8Conversion::kStopped) return false;
    if (conversion == Utf8Conversion::kConverted) format.encoding = TextEncoding::kUtf8;
  }
  format.line_ends = DetectLineEnds(std::string_view(data, size));
  if (format.line_ends == LineEnds::kCrlf) size = CrLfToLfInPlace(data, size);
  return true;
}

void EncodeFileBytes(std::string& out, std::string_view text, const FileFormat& format) {
  if (format.line_ends != LineEnds::kCrlf) {
    AppendPiece(out, text, format.encoding);
    return;
  }
  while (!text.empty()) {
    const std::size_t lf = text.find('\n');
    if (lf == std::string_view::npos) {
      AppendPiece(out, text, format.encoding);
      break;
    }
    AppendPiece(out, text.substr(0, lf), format.encoding);
    out.append("\r\n");
    text.remove_prefix(lf + 1);
  }
}

std::string_view FilePrefix(const FileFormat& format) {
  return format.byte_order_mark ? kByteOrderMark : std::string_view{};
}

}  // namespace vx

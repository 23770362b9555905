#include "document/file_format.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "text/utf8.h"

namespace vx {

namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Whether `bytes` are valid UTF-8, checked a chunk at a time between
// reports; nullopt when `progress` stopped it.
std::optional<bool> CheckUtf8(std::string_view bytes, std::size_t reported_before, const PassProgress& progress) {
  std::size_t from = 0;
  while (from < bytes.size()) {
    const std::size_t to = progress ? std::min(bytes.size(), from + kProgressChunk) : bytes.size();
    const std::size_t bad = FindInvalidUtf8(bytes.substr(from, to - from));
    if (bad != std::string_view::npos) {
      // A sequence cut by the chunk's end is checked again with the next chunk.
      if (to == bytes.size() || from + bad + 4 <= to) return false;
      from += bad;
    } else {
      from = to;
    }
    if (progress && from < bytes.size() && !progress(reported_before + from)) return std::nullopt;
  }
  return true;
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
  const std::size_t mark = bytes.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  const std::optional<bool> utf8 = CheckUtf8(bytes.substr(mark), mark, progress);
  if (!utf8) return false;
  if (*utf8) {
    format.encoding = TextEncoding::kUtf8;
    format.byte_order_mark = mark != 0;
    std::memmove(data, data + mark, size - mark);
    size -= mark;
  }
  format.line_ends = DetectLineEnds(std::string_view(data, size));
  if (format.line_ends == LineEnds::kCrlf) size = CrLfToLfInPlace(data, size);
  return true;
}

void EncodeFileBytes(std::string& out, std::string_view text, const FileFormat& format) {
  if (format.line_ends != LineEnds::kCrlf) {
    out.append(text);
    return;
  }
  while (!text.empty()) {
    const std::size_t lf = text.find('\n');
    if (lf == std::string_view::npos) {
      out.append(text);
      break;
    }
    out.append(text.substr(0, lf));
    out.append("\r\n");
    text.remove_prefix(lf + 1);
  }
}

std::string_view FilePrefix(const FileFormat& format) {
  return format.byte_order_mark ? kByteOrderMark : std::string_view{};
}

}  // namespace vx

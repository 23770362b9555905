#include "document/line_ends.h"

#include <cstring>

namespace vx {

LineEnds DetectLineEnds(std::string_view bytes) {
  // Most files have no CR at all, which one fast search shows.
  if (bytes.find('\r') == std::string_view::npos) return LineEnds::kLf;
  std::size_t crlf = 0;
  std::size_t bare = 0;
  const char* data = bytes.data();
  const std::size_t size = bytes.size();
  for (std::size_t i = 0; i < size;) {
    const void* hit = std::memchr(data + i, '\n', size - i);
    if (hit == nullptr) break;
    const auto at = static_cast<std::size_t>(static_cast<const char*>(hit) - data);
    if (at > 0 && data[at - 1] == '\r') {
      ++crlf;
    } else {
      ++bare;
    }
    i = at + 1;
  }
  if (crlf == 0) return LineEnds::kLf;
  return bare == 0 ? LineEnds::kCrlf : LineEnds::kMixed;
}

std::size_t CrLfToLfInPlace(char* data, std::size_t size) {
  std::size_t write = 0;
  std::size_t read = 0;
  while (read < size) {
    const void* hit = std::memchr(data + read, '\n', size - read);
    const std::size_t end = hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - data) + 1 : size;
    std::size_t keep = end - read;
    // Drop the CR of a CR LF: copy the line without it, then the LF.
    const bool pair = hit != nullptr && end - 1 > read && data[end - 2] == '\r';
    if (pair) keep -= 2;
    if (write != read) std::memmove(data + write, data + read, keep);
    write += keep;
    if (pair) data[write++] = '\n';
    read = end;
  }
  return write;
}

}  // namespace vx

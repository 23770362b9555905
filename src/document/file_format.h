#pragma once
// How a file's bytes relate to the text: its line ends and its encoding.
// Decoding then encoding an unedited text gives the file's bytes back exactly.

#include <cstddef>
#include <string>
#include <string_view>

#include "document/encoding.h"
#include "document/line_ends.h"

namespace vx {

// A new text is saved with LF line ends and in UTF-8, as the other programs
// of a Linux system expect it.
struct FileFormat {
  LineEnds line_ends = LineEnds::kLf;
  TextEncoding encoding = TextEncoding::kUtf8;
  bool byte_order_mark = false;  // UTF-8 file that starts with EF BB BF
  friend bool operator==(const FileFormat&, const FileFormat&) = default;
};

// Detects the format of file bytes and turns their line ends into LF in place
// (and drops a byte order mark); `size` becomes the new size. Valid UTF-8
// (ASCII too) is UTF-8; anything else is code page 866, whose bytes the
// loader then decodes to UTF-8 (and the saver encodes back).
FileFormat DecodeFileBytes(char* data, std::size_t& size);
// The same, reporting the bytes checked so far; false when `progress` stopped
// it, and the bytes are then to be dropped.
bool DecodeFileBytes(char* data, std::size_t& size, FileFormat& format, const PassProgress& progress);

// Appends the file form (line ends) of a piece of text in the file's
// encoding to `out`.
void EncodeFileBytes(std::string& out, std::string_view text, const FileFormat& format);
// The bytes a file in `format` starts with (the byte order mark, or nothing).
std::string_view FilePrefix(const FileFormat& format);

}  // namespace vx

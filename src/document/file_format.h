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

// Detects the format of file bytes and turns them into text in place
// (code page 866, LF line ends); `size` becomes the text's size.
FileFormat DecodeFileBytes(char* data, std::size_t& size);
// The same, reporting the bytes checked and converted so far (see
// ConvertUtf8ToCp866InPlace); false when `progress` stopped it, and the bytes
// are then to be dropped.
bool DecodeFileBytes(char* data, std::size_t& size, FileFormat& format, const PassProgress& progress);

// Appends the file form of a piece of text to `out`.
void EncodeFileBytes(std::string& out, std::string_view text, const FileFormat& format);
// The bytes a file in `format` starts with (the byte order mark, or nothing).
std::string_view FilePrefix(const FileFormat& format);

}  // namespace vx

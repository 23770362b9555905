#pragma once
// The text encoding of files: code page 866 bytes kept as they are, or UTF-8
// converted to code page 866 on loading and back on saving.
//
// A file is taken as UTF-8 when the conversion gives its bytes back exactly:
// it must be valid UTF-8 (no overlong forms, no surrogates), and every
// non-ASCII character must be one of the 128 upper characters of code page
// 866. ASCII bytes, control codes included, stay as they are, so a file of
// ASCII alone is UTF-8 too, and what is typed into it is saved as UTF-8.

#include <cstddef>
#include <string>
#include <string_view>

#include "document/file_progress.h"

namespace vx {

enum class TextEncoding { kCp866, kUtf8 };

// True when `bytes` holds a byte above 0x7F.
bool HasNonAscii(std::string_view bytes);

// Converts UTF-8 to code page 866 in place when every character converts and
// back exactly, sets `size` to the new size and returns true. Otherwise
// returns false with the bytes and `size` as they were.
bool ConvertUtf8ToCp866InPlace(char* data, std::size_t& size);

// The same, reporting the bytes read so far every kProgressChunk bytes. When
// `progress` stops it the bytes are left half converted (the caller drops them).
enum class Utf8Conversion { kConverted, kNotUtf8, kStopped };
Utf8Conversion ConvertUtf8ToCp866InPlace(char* data, std::size_t& size, const PassProgress& progress);

}  // namespace vx

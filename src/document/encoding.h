#pragma once
// The text encodings of files, and the conversion of UTF-8 files to the
// document's code page 866 text.
//
// A file is taken as UTF-8 when the conversion gives its bytes back exactly:
// it must be valid UTF-8 (no overlong forms, no surrogates), and every
// non-ASCII character must be one of the 128 upper characters of code page
// 866. ASCII bytes, control codes included, stay as they are, so a file of
// ASCII alone is UTF-8 too, and what is typed into it is saved as UTF-8.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "document/file_progress.h"
#include "text/single_byte.h"

namespace vx {

// The encodings a text file may be written in. New texts are UTF-8.
enum class TextEncoding { kUtf8, kCp866, kWindows1251, kKoi8r };

// The name shown to the user: "UTF-8", "CP866", "Windows-1251", "KOI8-R".
std::string_view EncodingName(TextEncoding encoding);
// The encoding a command-line name gives, ignoring case: utf-8 (utf8),
// cp866 (ibm866), windows-1251 (cp1251), koi8-r (koi8r); nullopt for others.
std::optional<TextEncoding> ParseEncodingName(std::string_view name);
// The table of a single-byte encoding; nullopt for UTF-8.
std::optional<SingleByteEncoding> SingleByteOf(TextEncoding encoding);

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

#pragma once
// The text encodings of files: their names and their tables. Which one a
// file is in: detect_encoding.h; the conversion: file_format.h.

#include <optional>
#include <string_view>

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

}  // namespace vx

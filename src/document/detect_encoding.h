#pragma once
// Which encoding a file's bytes are written in.
//
// A byte order mark, or bytes that are valid UTF-8 (ASCII alone included),
// mean UTF-8; so do bytes that are mostly valid UTF-8 with a few stray bytes
// (more valid multi-byte characters than invalid bytes), which are kept as
// they are. Anything else is Russian text in one of the single-byte
// encodings: each of CP866, Windows-1251 and KOI8-R reads the upper bytes
// as other characters, and the reading that looks most like Russian prose
// wins (see detect_encoding.cpp). A few hundred bytes of prose are enough.

#include <string_view>

#include "document/encoding.h"

namespace vx {

TextEncoding DetectEncoding(std::string_view bytes);

// The single-byte encoding whose reading of `bytes` looks most like Russian
// text; CP866 when none does better (no upper bytes at all).
TextEncoding GuessSingleByteEncoding(std::string_view bytes);

}  // namespace vx

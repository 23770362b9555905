#pragma once
// Text of a single-byte file (CP866, Windows-1251, KOI8-R) and the same text
// as lenient UTF-8 (text/utf8.h), both ways, byte for byte.
//
// Decoding turns each upper byte into its character's UTF-8 form; a byte the
// encoding leaves undefined (Windows-1251 0x98) stays as that raw byte, which
// lenient UTF-8 reads as the byte's escape. Encoding reads the text leniently
// and writes each character's byte, an escape as its own byte; it stops at a
// character the encoding lacks, so nothing is ever dropped or replaced. An
// unedited text therefore encodes to exactly the bytes it was decoded from.

#include <cstddef>
#include <string>
#include <string_view>

#include "text/single_byte.h"

namespace vx {

// The size of the UTF-8 text of `bytes`.
std::size_t DecodedSize(SingleByteEncoding encoding, std::string_view bytes);
// Writes the UTF-8 text of `bytes` at `out` (room for DecodedSize bytes);
// returns the end of what it wrote. `out` must not overlap `bytes`.
char* DecodeSingleByte(SingleByteEncoding encoding, std::string_view bytes, char* out);
std::string DecodeSingleByte(SingleByteEncoding encoding, std::string_view bytes);

// The offset of the first character of `text` that `encoding` has no byte
// for; npos when every character has one.
std::size_t FindUnencodable(SingleByteEncoding encoding, std::string_view text);

// Appends the bytes of `text` to `out` and returns true; at a character the
// encoding lacks it stops there and returns false. A text cut in the middle
// of a character encodes that character's bytes as raw bytes, so callers cut
// long texts at SafeCut.
bool AppendSingleByte(std::string& out, SingleByteEncoding encoding, std::string_view text);

// An offset at or after `pos` (at most three bytes later) where `text` may be
// cut without splitting a character: decoding the two parts one after the
// other reads the same characters as decoding the whole.
std::size_t SafeCut(std::string_view text, std::size_t pos);

}  // namespace vx

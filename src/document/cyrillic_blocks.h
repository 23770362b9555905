#pragma once
// A vector fast path for the common case of converting UTF-8 to code page 866:
// blocks of 16 bytes holding only ASCII and the Russian letters А-я (two-byte
// sequences D0 90-BF and D1 80-8F), which is what most of the text in a
// Russian file is.

#include <cstddef>

namespace vx {

// Converts whole blocks at `read` and writes their code page 866 bytes at
// `write` (write <= read; the text shrinks in place), advancing both, until
// the end of the data is near or a block holds anything else (other
// characters, or invalid UTF-8), which the caller then converts one
// character at a time. Does nothing where the processor lacks the
// instructions it needs.
void ConvertCyrillicBlocks(unsigned char* data, std::size_t size, std::size_t& read, std::size_t& write);

}  // namespace vx

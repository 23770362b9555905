#pragma once
// Reading the builder's input files whole: plain, or gzip-compressed (dictd's
// .dict.dz is gzip with an index of random-access chunks, which a plain
// sequential decompression simply reads through).

#include <optional>
#include <string>

namespace vx::mkdict {

// The file's bytes, decompressed when they start with the gzip signature.
// nullopt with `error` set when the file cannot be read or decompressed.
std::optional<std::string> ReadSourceFile(const std::string& path, std::string& error);

// Writes the bytes to `path` through a temporary file renamed into place, so
// a failed run never leaves a half-written dictionary behind.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string& error);

}  // namespace vx::mkdict

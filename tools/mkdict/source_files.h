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

}  // namespace vx::mkdict

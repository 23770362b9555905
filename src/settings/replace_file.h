#pragma once
// Writes a whole file so that a failure never harms the version already
// there: the bytes go to a new file beside it, which then takes its place.

#include <cstdint>
#include <span>
#include <string>

namespace vx {

// Writes `bytes` as the file `path`. A read-only existing file, or one that
// is no regular file, is left alone; a symbolic link's target is replaced.
// Returns false when nothing was replaced; the caller need not report it.
bool WriteFileReplacing(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace vx

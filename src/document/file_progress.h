#pragma once
// Progress of a long load or save. The work goes in chunks of a few megabytes,
// and between chunks the caller hears how far it has got and may stop it.
// Nothing here knows how progress is shown.

#include <cstddef>
#include <cstdint>
#include <functional>

namespace vx {

// Called between chunks with the work done so far and the whole, both in
// bytes of work (a load passes over its bytes more than once, and counts each
// pass). Returning false stops the operation: it then fails with
// FileError::cancelled and changes nothing.
using FileProgress = std::function<bool(std::uint64_t done, std::uint64_t total)>;

// One pass over a text reports the bytes of it done so far; false stops it.
using PassProgress = std::function<bool(std::size_t done)>;

// How many bytes a pass works through between two reports.
inline constexpr std::size_t kProgressChunk = std::size_t{8} << 20;

}  // namespace vx

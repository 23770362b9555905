#pragma once
// Line ends of files. Inside the program every line ends with LF alone.
//
// Rule: a file whose line ends are all CR LF (at least one, and no LF without
// a CR before it) is CR LF: each CR LF becomes LF on loading and each LF
// becomes CR LF on saving. Any other file is kept byte for byte: a file of LF
// line ends, and a mixed file with both CR LF and bare LF, whose CRs then stay
// in the text as ordinary characters. A CR not followed by LF is an ordinary
// character in every case. Both ways give the file's bytes back exactly.

#include <cstddef>
#include <string_view>

namespace vx {

enum class LineEnds {
  kLf,     // LF only (also a file without any line end); new files
  kCrlf,   // CR LF only; converted
  kMixed,  // CR LF and bare LF; kept as they are
};

LineEnds DetectLineEnds(std::string_view bytes);

// Turns every CR LF into LF in place; returns the new size.
std::size_t CrLfToLfInPlace(char* data, std::size_t size);

}  // namespace vx

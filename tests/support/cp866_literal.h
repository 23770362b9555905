#pragma once
// Russian text written as UTF-8 in test sources and the code page 866 bytes
// the program works with, both ways.

#include <cstdint>
#include <string>
#include <string_view>

#include "text/cp866.h"

namespace vx::test {

// The code page 866 bytes of a UTF-8 literal.
inline std::string C(std::string_view utf8) { return Utf8ToCp866(utf8).text; }
// Code page 866 bytes as UTF-8, for comparing with literals.
inline std::string U(std::string_view cp866) { return Cp866ToUtf8(cp866); }
// The code page 866 byte of one character written in UTF-8.
inline std::uint8_t CpByte(std::string_view utf8) { return static_cast<std::uint8_t>(C(utf8)[0]); }

}  // namespace vx::test

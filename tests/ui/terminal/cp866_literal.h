#pragma once
// Test helper: the code page 866 byte of one character written in UTF-8.

#include <cstdint>
#include <string_view>

#include "text/cp866.h"

namespace vx::ui::testing {

inline std::uint8_t Cp(std::string_view utf8) {
  return static_cast<std::uint8_t>(vx::Cp866Text(utf8)[0]);
}

}  // namespace vx::ui::testing

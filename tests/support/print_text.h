#pragma once
// gtest printing of CP866 texts as readable UTF-8.

#include <ostream>

#include "text/cp866.h"
#include "text/short_string.h"

namespace vx {

inline void PrintTo(const ShortString& s, std::ostream* os) { *os << '"' << Cp866ToUtf8(s.view()) << '"'; }

}  // namespace vx

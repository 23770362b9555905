#pragma once
// Exact digits of a Real48 value in any radix (internal to the numeric module).

#include <cstdint>

#include "numeric/real48.h"
#include "text/short_string.h"

namespace vx::digits {

__extension__ typedef unsigned __int128 Uint128;

inline constexpr int kMaxDigits = 64;

// Significant digits d1 d2 ... of a value, read as d1.d2d3... * R^exponent.
struct DigitRun {
  std::uint8_t digit[kMaxDigits] = {};
  int count = 0;
  int exponent = 0;
};

// The first `wanted` (1..64) significant digits of |x| in radix R (2..36),
// cut (not rounded) from the exact expansion; x must not be 0.
DigitRun LeadingDigits(Real48 x, int radix, int wanted);

// How many radix-R digits a written value shows at most: in a radix that is a
// power of two every digit the 40 bits can reach (values are written exactly);
// otherwise the largest c with R^c <= 2^40 (no digits of rounding noise).
int PrecisionDigits(int radix);

// Appends the digits of n in radix R (2..36), "0" for 0.
void AppendUnsigned(ShortString& out, Uint128 n, int radix);
// Appends a signed whole number in radix R.
void AppendSigned(ShortString& out, long long n, int radix);

}  // namespace vx::digits

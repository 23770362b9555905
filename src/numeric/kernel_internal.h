#pragma once
// Shared pieces of the kernel's implementation files (not a public header).

#include <cmath>

#include "numeric/error_text.h"
#include "numeric/real48.h"
#include "text/short_string.h"

namespace vx::kernel {

// Intermediates are computed in extended precision and rounded once to 40 bits.
using Wide = long double;

inline Wide W(Real48 x) { return x.ToDouble(); }
// One rounding step of a Real48 computation (saturates; used where the range
// cannot be left, or where the algorithm itself rounds an intermediate).
inline Real48 R(Wide v) { return Real48::FromLongDouble(v); }

inline Real48 Fail(const ShortString& message) {
  ErrorText = message;
  return Real48();
}

// The result of an operation: rounded to 40 bits, or `overflowMessage` when
// its magnitude lies beyond the type's range.
inline Real48 Deliver(Wide v, const ShortString& overflow_message) {
  if (auto r = Real48::TryFrom(v)) return *r;
  return Fail(overflow_message);
}

inline bool IsWhole(Real48 x) { return std::trunc(x.ToDouble()) == x.ToDouble(); }

// The sign (-1, 0, 1) of the exact value x + y - limit, without rounding
// errors: the kernel's overflow tests compare exact values.
int CompareSum(Wide x, Wide y, Wide limit);
// The sign of the exact value x * y - limit.
int CompareProduct(Wide x, Wide y, Wide limit);

// Bounds derived from RealLimit in Real48 arithmetic.
Real48 SqrtLimit();  // sqrt(RealLimit)
Real48 CubeLimit();  // OpPower(RealLimit, 1/3)
Real48 LnLimit();    // ln(RealLimit)

}  // namespace vx::kernel

/*
 * Converts an extended-precision value to Real48 with one rounding: frexp splits it, rint rounds
 * the mantissa to 40 bits, and ldexp rebuilds it exactly in a double. FromLongDouble saturates
 * where TryFrom reports overflow.
 */
#include "numeric/real48.h"

#include <cmath>

namespace vx {

std::optional<Real48> Real48::TryFrom(long double value) {
  if (std::isnan(value)) return Real48();
  if (std::isinf(value)) return std::nullopt;
  if (value == 0) return Real48();
  int exponent = 0;
  long double mantissa = std::frexp(value, &exponent);  // 0.5 <= |mantissa| < 1
  if (exponent > 128) return std::nullopt;              // at least 2^128
  if (exponent < -140) return Real48();                 // far below 2^-128
  long double rounded = std::rint(std::ldexp(mantissa, 40));
  double exact = static_cast<double>(std::ldexp(rounded, exponent - 40));  // 40 bits: exact
  // Rounding can carry the mantissa up to 2^40, so the range test must follow the rebuild.
  if (std::fabs(exact) > Max().ToDouble()) return std::nullopt;
  return Real48(exact);
}

Real48 Real48::FromLongDouble(long double value) {
  if (auto r = TryFrom(value)) return *r;
  return value < 0 ? -Max() : Max();
}

}  // namespace vx

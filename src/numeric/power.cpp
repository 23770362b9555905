// Power and factorial.

#include <cmath>

#include "numeric/kernel.h"
#include "numeric/kernel_internal.h"
#include "numeric/kernel_messages.h"

namespace vx {

using kernel::Deliver;
using kernel::Fail;
using kernel::IsWhole;
using kernel::R;
using kernel::W;
using kernel::Wide;

namespace {

// The largest base allowed for an exponent b > 1: exp(ln(RealLimit) * (1/b)),
// each step rounded to 40 bits in that order, so the bound is the same
// everywhere it is used.
Real48 PowerBound(Real48 b) {
  Real48 inverse = R(1 / W(b));
  Real48 scaled = R(W(kernel::LnLimit()) * W(inverse));
  return R(std::exp(W(scaled)));
}

}  // namespace

Real48 OpPower(Real48 a, Real48 b) {
  if (a.IsZero()) return Real48();
  if (!IsWhole(b) && a.IsNegative()) return Fail(msg::kPowerNegativeBase);
  if (b > 1 && a.Abs() > PowerBound(b)) return Fail(msg::kPowerOverflow);
  // One extended-precision power rounded once: exact whenever the true power
  // is a Real48 value (2^10 is exactly 1024, 3^20 exactly 3486784401), which
  // the chain exp(ln(a) * b) in 40-bit steps is not.
  Wide magnitude = std::pow(W(a.Abs()), W(b));
  bool negate = a.IsNegative() && std::fmod(W(b), Wide{2}) != 0;
  return Deliver(negate ? -magnitude : magnitude, msg::kPowerOverflow);
}

Real48 OpFactorial(Real48 x) {
  if (x > 1754) return Fail(msg::kFactorialOverflow);
  if (!IsWhole(x)) return Fail(msg::kFactorialFraction);
  if (x < 0) return Fail(msg::kFactorialNegative);
  const int n = static_cast<int>(x.ToDouble());
  Real48 product = 1;
  for (int k = 2; k <= n; ++k) {
    auto next = Real48::TryFrom(W(product) * k);
    if (!next) return Fail(msg::kFactorialOverflow);
    product = *next;
  }
  return product;
}

}  // namespace vx

// The four rules, integer division, remainder and the simple functions.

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

namespace kernel {

int CompareSum(Wide x, Wide y, Wide limit) {
  // Two-sum: s + err is exactly x + y.
  Wide s = x + y;
  Wide y_part = s - x;
  Wide err = (x - (s - y_part)) + (y - y_part);
  // When s is near the limit the difference is exact; when it is far, err
  // cannot change the sign.
  Wide d = (s - limit) + err;
  return d > 0 ? 1 : (d < 0 ? -1 : 0);
}

int CompareProduct(Wide x, Wide y, Wide limit) {
  Wide p = x * y;  // within 2^-64 of the exact product
  Wide d = p - limit;
  if (std::fabs(d) > std::fabs(limit) * 0x1p-60L) return d > 0 ? 1 : -1;
  Wide err = std::fma(x, y, -p);  // exactly x * y - p, needed only this close to the limit
  return CompareSum(p, err, limit);
}

Real48 SqrtLimit() {
  static const Real48 kBound = R(std::sqrt(W(RealLimit)));
  return kBound;
}

Real48 LnLimit() {
  static const Real48 kBound = R(std::log(W(RealLimit)));
  return kBound;
}

Real48 CubeLimit() {
  static const Real48 kBound = OpPower(RealLimit, Real48(1.0 / 3.0));
  return kBound;
}

}  // namespace kernel

Real48 OpAdd(Real48 a, Real48 b) {
  if (kernel::CompareSum(W(a), W(b), W(RealLimit)) > 0) return Fail(msg::kAddOverflow);
  return Deliver(W(a) + W(b), msg::kAddOverflow);
}

Real48 OpSub(Real48 a, Real48 b) {
  // a < b - RealLimit and a > b + RealLimit, as exact comparisons of a - b.
  if (b > 0 && kernel::CompareSum(W(a), -W(b), -W(RealLimit)) < 0) return Fail(msg::kSubOverflow);
  if (b < 0 && kernel::CompareSum(W(a), -W(b), W(RealLimit)) > 0) return Fail(msg::kSubOverflow);
  return Deliver(W(a) - W(b), msg::kSubOverflow);
}

Real48 OpMul(Real48 a, Real48 b) {
  // a > RealLimit / b, compared exactly as a * b > RealLimit (b > 1 > 0).
  if (b > 1 && kernel::CompareProduct(W(a), W(b), W(RealLimit)) > 0) return Fail(msg::kMulOverflow);
  return Deliver(W(a) * W(b), msg::kMulOverflow);
}

Real48 OpDivide(Real48 a, Real48 b) {
  if (b.IsZero()) return Fail(msg::kDivisionByZero);
  return Deliver(W(a) / W(b), msg::kDivideOverflow);
}

Real48 OpDiv(Real48 a, Real48 b) {
  if (b.IsZero()) return Fail(msg::kDivisionByZero);
  if (!IsWhole(a) || !IsWhole(b)) return Fail(msg::kDivFractions);
  // The quotient of two whole numbers cut toward zero; the extended-precision
  // division keeps the cut exact where a 40-bit quotient could round up to
  // the next whole number.
  return R(std::trunc(W(a) / W(b)));
}

Real48 OpMod(Real48 a, Real48 b) {
  if (b.IsZero()) return Fail(msg::kDivisionByZero);
  if (!IsWhole(a) || !IsWhole(b)) return Fail(msg::kModFractions);
  // a - int(a / b) * b, computed exactly (fmod is exact): the remainder has
  // the sign of a and stays right for operands beyond 2^40 too.
  return R(std::fmod(W(a), W(b)));
}

Real48 OpAbs(Real48 x) { return x.Abs(); }

Real48 OpSgn(Real48 x) { return x.IsZero() ? Real48() : Real48(x.IsNegative() ? -1.0 : 1.0); }

Real48 OpInt(Real48 x) { return R(std::trunc(W(x))); }

Real48 OpFrac(Real48 x) { return R(W(x) - std::trunc(W(x))); }

Real48 OpSqr(Real48 x) {
  if (x > kernel::SqrtLimit()) return Fail(msg::kSqrOverflow);
  return Deliver(W(x) * W(x), msg::kSqrOverflow);
}

Real48 OpCube(Real48 x) {
  if (x > kernel::CubeLimit()) return Fail(msg::kCubeOverflow);
  auto square = Real48::TryFrom(W(x) * W(x));
  if (!square) return Fail(msg::kCubeOverflow);
  return Deliver(W(*square) * W(x), msg::kCubeOverflow);
}

Real48 OpSqrt(Real48 x) {
  if (x < 0) return Fail(msg::kSqrtNegative);
  return R(std::sqrt(W(x)));
}

Real48 OpMin(Real48 a, Real48 b) { return a < b ? a : b; }

Real48 OpMax(Real48 a, Real48 b) { return a > b ? a : b; }

Real48 OpAr(Real48 a, Real48 b) {
  Real48 sum = OpAdd(a, b);
  if (ErrorSet()) return Fail(msg::kArOverflow);
  return R(W(sum) / 2);
}

Real48 OpGeom(Real48 a, Real48 b) {
  if (a.IsNegative() != b.IsNegative()) return Fail(msg::kGeomSigns);
  Real48 product = OpMul(a, b);
  if (ErrorSet()) return Fail(msg::kGeomOverflow);
  return R(std::sqrt(W(product)));
}

}  // namespace vx

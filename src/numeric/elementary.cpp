// Logarithms, exponential, trigonometric, inverse and hyperbolic functions.

#include <cmath>

#include "numeric/calc_options.h"
#include "numeric/kernel.h"
#include "numeric/kernel_internal.h"
#include "numeric/kernel_messages.h"

namespace vx {

using kernel::Deliver;
using kernel::Fail;
using kernel::R;
using kernel::W;
using kernel::Wide;

namespace {

// Extended-precision pi, used only at compile time to derive the two degree conversion factors
// below, each rounded through double to a Real48.
constexpr Wide kPiWide = 3.141592653589793238462643383279502884L;

// The held constants: the Real48 nearest to each mathematical value.
constexpr Real48 kPiOver180 = Real48(static_cast<double>(kPiWide / 180));
constexpr Real48 k180OverPi = Real48(static_cast<double>(180 / kPiWide));
constexpr Real48 kLn10 = Real48(2.302585092994045684);
constexpr Real48 kHalfPi = Real48::FromBytes({0x81, 0x21, 0xA2, 0xDA, 0x0F, 0x49});  // kPi / 2
// Compared with the angle after conversion to radians: in degrees 1e20 becomes about 1.75e18 and
// is still computed, while 1e21 (about 1.75e19) fails.
constexpr Real48 kTrigLimit = Real48(9.2e18);

// Only 0 means degrees; 1, 2 and every other stored value give radians.
bool Degrees() { return CalcOptions.AngleUnit == 0; }
Real48 AngleIn(Real48 x) { return Degrees() ? DegToRad(x) : x; }
Real48 AngleOut(Real48 r) { return Degrees() ? RadToDeg(r) : r; }

Real48 Sin(Real48 x) { return R(std::sin(W(x))); }
Real48 Cos(Real48 x) { return R(std::cos(W(x))); }
Real48 Exp(Real48 x) { return R(std::exp(W(x))); }
Real48 Ln(Real48 x) { return R(std::log(W(x))); }

// arctan(p / q) where the quotient may lie beyond the type's range (q tiny):
// the quotient is then kept in extended precision, giving +-pi/2.
Real48 ArcTanOfQuotient(Real48 p, Real48 q) {
  Wide quotient = W(p) / W(q);
  // When the quotient fits, it is rounded to 40 bits first, so the arctangent matches that of a
  // Real48 division.
  auto held = Real48::TryFrom(quotient);
  return R(std::atan(held ? W(*held) : quotient));
}

// Symmetric because OpSh and OpCh evaluate both Exp(x) and Exp(-x), and either one can overflow.
bool BeyondLnLimit(Real48 x) { return x > kernel::LnLimit() || x < -kernel::LnLimit(); }

}  // namespace

Real48 DegToRad(Real48 x) { return R(W(x) * W(kPiOver180)); }
Real48 RadToDeg(Real48 x) { return R(W(x) * W(k180OverPi)); }

Real48 OpLog(Real48 a, Real48 b) {
  if (a < 0) return Fail(msg::kLogNegativeBase);
  if (a.IsZero()) return Fail(msg::kLogZeroBase);
  if (a == 1) return Fail(msg::kLogUnitBase);
  if (b < 0) return Fail(msg::kLogNegativeArgument);
  if (b.IsZero()) return Fail(msg::kLogZeroArgument);
  // The base is tested before the argument, so OpLog(0, 0) reports the zero base; base 1 is
  // excluded because ln 1 = 0 would be the divisor.
  return R(W(Ln(b)) / W(Ln(a)));
}

Real48 OpLg(Real48 x) {
  if (x < 0) return Fail(msg::kLgNegative);
  if (x.IsZero()) return Fail(msg::kLgZero);
  return R(W(Ln(x)) / W(kLn10));
}

Real48 OpLn(Real48 x) {
  if (x < 0) return Fail(msg::kLnNegative);
  if (x.IsZero()) return Fail(msg::kLnZero);
  return Ln(x);
}

Real48 OpExp(Real48 x) {
  if (x > kernel::LnLimit()) return Fail(msg::kExpOverflow);
  return Exp(x);  // below -ln(RealLimit) the value underflows toward 0
}

Real48 OpSin(Real48 x) {
  x = AngleIn(x);
  if (x.Abs() > kTrigLimit) return Fail(msg::kSinOverflow);
  return Sin(x);
}

Real48 OpCos(Real48 x) {
  x = AngleIn(x);
  if (x.Abs() > kTrigLimit) return Fail(msg::kCosOverflow);
  return Cos(x);
}

Real48 OpTg(Real48 x) {
  x = AngleIn(x);
  if (x.Abs() > kTrigLimit) return Fail(msg::kTgOverflow);
  Real48 c = Cos(x);
  // Only a cosine that rounds to exactly 0 is undefined; a tiny nonzero one gives a huge quotient,
  // which Deliver reports with the overflow message.
  if (c.IsZero()) return Fail(msg::kTgUndefined);
  return Deliver(W(Sin(x)) / W(c), msg::kTgOverflow);
}

Real48 OpCtg(Real48 x) {
  x = AngleIn(x);
  if (x.Abs() > kTrigLimit) return Fail(msg::kCtgOverflow);
  Real48 s = Sin(x);
  if (s.IsZero()) return Fail(msg::kCtgUndefined);
  return Deliver(W(Cos(x)) / W(s), msg::kCtgOverflow);
}

Real48 OpSec(Real48 x) {
  x = AngleIn(x);
  if (x.Abs() > kTrigLimit) return Fail(msg::kSecOverflow);
  Real48 c = Cos(x);
  if (c.IsZero()) return Fail(msg::kSecUndefined);
  return Deliver(1 / W(c), msg::kSecOverflow);
}

Real48 OpCosec(Real48 x) {
  x = AngleIn(x);
  if (x.Abs() > kTrigLimit) return Fail(msg::kCosecOverflow);
  Real48 s = Sin(x);
  if (s.IsZero()) return Fail(msg::kCosecUndefined);
  return Deliver(1 / W(s), msg::kCosecOverflow);
}

Real48 OpArcSin(Real48 x) {
  Real48 y = x.Abs();
  if (y > 1) return Fail(msg::kArcSinDomain);
  Real48 r = kHalfPi;
  // Computed as atan(y / sqrt(1 - y*y)) with each step rounded; y = 1 keeps pi/2 to avoid a zero
  // divisor. For x = -0.5: sqrt(0.75) is about 0.866 and atan(0.577) is about 0.5236, which is
  // negated and given as -30 degrees.
  if (y < 1) r = ArcTanOfQuotient(y, R(std::sqrt(W(R(1 - W(R(W(y) * W(y))))))));
  if (x.IsNegative()) r = -r;
  return AngleOut(r);
}

Real48 OpArcCos(Real48 x) {
  Real48 y = x.Abs();
  if (y > 1) return Fail(msg::kArcCosDomain);
  Real48 r = kHalfPi;
  if (y > 0) r = ArcTanOfQuotient(R(std::sqrt(W(R(1 - W(R(W(y) * W(y))))))), y);
  // Mirrors a negative argument into (pi/2, pi]: x = -1 gives r = 0, then pi, which is 180
  // degrees.
  if (x.IsNegative()) r = R(W(kPi) - W(r));
  return AngleOut(r);
}

Real48 OpArcTg(Real48 x) { return AngleOut(R(std::atan(W(x)))); }

Real48 OpArcCtg(Real48 x) {
  // A tiny x whose reciprocal leaves the range gives +-pi/2 through ArcTanOfQuotient; a negative x
  // gives a result between -pi/2 and 0.
  Real48 r = x.IsZero() ? kHalfPi : ArcTanOfQuotient(1, x);
  return AngleOut(r);
}

Real48 OpSh(Real48 x) {
  if (BeyondLnLimit(x)) return Fail(msg::kShOverflow);
  return R(W(R(W(Exp(x)) - W(Exp(-x)))) / 2);
}

Real48 OpCh(Real48 x) {
  if (BeyondLnLimit(x)) return Fail(msg::kChOverflow);
  return R(W(R(W(Exp(x)) + W(Exp(-x)))) / 2);
}

Real48 OpTh(Real48 x) {
  Real48 c = OpCh(x);
  // OpCh has already written its own message, and Fail replaces it so the tangent is named. OpSh
  // has the same range test, so it cannot fail once OpCh has passed.
  if (ErrorSet()) return Fail(msg::kThOverflow);
  return R(W(OpSh(x)) / W(c));
}

Real48 OpCth(Real48 x) {
  Real48 s = OpSh(x);
  if (ErrorSet()) return Fail(msg::kCthOverflow);
  if (s.IsZero()) return Fail(msg::kCthUndefined);
  return R(W(OpCh(x)) / W(s));
}

}  // namespace vx

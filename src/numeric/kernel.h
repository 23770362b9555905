#pragma once
// The kernel operations of the calculator. Each takes one or two Real48 values
// and returns one. Before computing, an operation tests its arguments in a
// fixed order; the first failing test writes its Russian message into
// ErrorText and the operation returns without computing (the value returned
// then means nothing). Operations expect ErrorText empty on entry, never clear
// it, never throw and never allocate. Every result is rounded to 40 bits.
//
// Two-argument operations take the left operand (or first argument) as a and
// the right operand (or second argument) as b. The trigonometric functions take
// their argument, and the inverse functions give their result, in degrees when
// CalcOptions.AngleUnit is 0 and in radians otherwise.

#include "numeric/real48.h"

namespace vx {

// The constants as the type holds them (the nearest Real48 values).
inline constexpr Real48 kPi = Real48::FromBytes({0x82, 0x21, 0xA2, 0xDA, 0x0F, 0x49});
inline constexpr Real48 kE = Real48::FromBytes({0x82, 0xA3, 0x58, 0x54, 0xF8, 0x2D});

// --- Arithmetic -----------------------------------------------------------
Real48 OpAdd(Real48 a, Real48 b);     // overflow
Real48 OpSub(Real48 a, Real48 b);     // overflow
Real48 OpMul(Real48 a, Real48 b);     // overflow
Real48 OpDivide(Real48 a, Real48 b);  // division by 0; quotient beyond the range
Real48 OpDiv(Real48 a, Real48 b);     // division by 0; fractional operand
Real48 OpMod(Real48 a, Real48 b);     // division by 0; fractional operand
Real48 OpAbs(Real48 x);               // no failure
Real48 OpSgn(Real48 x);               // no failure
Real48 OpInt(Real48 x);               // no failure; toward zero
Real48 OpFrac(Real48 x);              // no failure; sign of x
Real48 OpSqr(Real48 x);               // overflow
Real48 OpCube(Real48 x);              // overflow
Real48 OpPower(Real48 a, Real48 b);   // fractional power of a negative base; overflow
Real48 OpSqrt(Real48 x);              // negative argument
Real48 OpFactorial(Real48 x);         // overflow; fraction; negative
Real48 OpMin(Real48 a, Real48 b);     // no failure
Real48 OpMax(Real48 a, Real48 b);     // no failure
Real48 OpAr(Real48 a, Real48 b);      // overflow
Real48 OpGeom(Real48 a, Real48 b);    // operands of opposite signs; overflow

// --- Elementary functions ---------------------------------------------------
Real48 OpLog(Real48 a, Real48 b);  // logarithm of b to the base a; base and argument domain
Real48 OpLg(Real48 x);             // argument <= 0
Real48 OpLn(Real48 x);             // argument <= 0
Real48 OpExp(Real48 x);            // overflow
Real48 OpSin(Real48 x);            // argument beyond the trigonometric limit
Real48 OpCos(Real48 x);            // argument beyond the trigonometric limit
Real48 OpTg(Real48 x);             // limit; cosine exactly 0; result beyond the range
Real48 OpCtg(Real48 x);            // limit; sine exactly 0; result beyond the range
Real48 OpSec(Real48 x);            // limit; cosine exactly 0; result beyond the range
Real48 OpCosec(Real48 x);          // limit; sine exactly 0; result beyond the range
Real48 OpArcSin(Real48 x);         // |x| > 1
Real48 OpArcCos(Real48 x);         // |x| > 1
Real48 OpArcTg(Real48 x);          // no failure
Real48 OpArcCtg(Real48 x);         // no failure
Real48 OpSh(Real48 x);             // |x| > ln(RealLimit)
Real48 OpCh(Real48 x);             // |x| > ln(RealLimit)
Real48 OpTh(Real48 x);             // |x| > ln(RealLimit)
Real48 OpCth(Real48 x);            // |x| > ln(RealLimit); hyperbolic sine exactly 0

// Angle conversions by the held constants pi/180 and 180/pi.
Real48 DegToRad(Real48 x);
Real48 RadToDeg(Real48 x);

}  // namespace vx

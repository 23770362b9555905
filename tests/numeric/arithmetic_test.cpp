/*
 * Table-driven tests of the numeric kernel's one- and two-operand operations on Real48 values.
 * Each row names an operation and its double operands, then gives either the value the operation
 * must yield or the message it must leave. Check calls the operation and reads the error text
 * through the fixture's TakeError, and compares that text first. A row with a message stops there,
 * so its expected value is never looked at. Otherwise the error must be empty, and the result must
 * be equal when ulps is 0 or within ulps by Near40; the last two tests check forty-bit rounding
 * and the Russian wording of two messages.
 */
#include <gtest/gtest.h>

#include <string>

#include "numeric/kernel.h"
#include "numeric/kernel_messages.h"
#include "numeric_test_support.h"

namespace vx {
namespace {

using Binary = Real48 (*)(Real48, Real48);
using Unary = Real48 (*)(Real48);

// One row: an operation, its operands, and either the exact value expected or a message.
struct Row {
  const char* name;
  Binary op;
  double a, b;
  double expected;
  // When non-null, the call must leave exactly this text, and the expected value, written as 0 in
  // such rows, goes unchecked.
  const ShortString* message = nullptr;
  // A nonzero value is the tolerance handed to Near40, for results a double cannot give exactly,
  // such as 1/3 or sqrt 2.
  double ulps = 0;  // 0: exact
};

class Arithmetic : public KernelTest {
 protected:
  // The order matters: the message is compared before the result, because a failing operation's
  // result is not part of the contract.
  void Check(const Row& r) {
    SCOPED_TRACE(std::string(r.name) + "(" + std::to_string(r.a) + ", " + std::to_string(r.b) + ")");
    Real48 result = r.op(r.a, r.b);
    // The error is read right after the call, before any other kernel call could leave a text of
    // its own.
    ShortString message = TakeError();
    if (r.message) {
      EXPECT_EQ(message, *r.message);
      return;
    }
    EXPECT_EQ(message, "");
    // An exact row needs its double to convert to the same Real48 the kernel computes, e.g. 5 for
    // 2 + 3.
    if (r.ulps == 0)
      EXPECT_EQ(result, Real48(r.expected));
    else
      EXPECT_TRUE(Near40(result, r.expected, r.ulps)) << result.ToDouble();
  }
};

// The rows treat kLimit as the edge: adding MinPositive to it must report overflow, while adding 0
// or -1 must not.
const double kLimit = RealLimit.ToDouble();
const double kMax = Real48::Max().ToDouble();

// Overflow on either sign is reported, e.g. -1e38 + -1e38. A sum that lands back in range, such as
// 1e38 + -1.6e38 = -6e37, passes with no message.
TEST_F(Arithmetic, AddAndSubtractAtTheLimit) {
  const Row rows[] = {
      {"add", OpAdd, 1e38, 1e38, 0, &msg::kAddOverflow},
      {"add", OpAdd, 1e38, 5e37, 1.5e38},
      {"add", OpAdd, kLimit, 0, kLimit},
      {"add", OpAdd, kLimit, Real48::MinPositive().ToDouble(), 0, &msg::kAddOverflow},  // exactly past it
      {"add", OpAdd, kLimit, -1, kLimit},
      {"add", OpAdd, -1e38, -1e38, 0, &msg::kAddOverflow},  // below the range: caught on the result
      {"add", OpAdd, -kLimit, -kLimit, 0, &msg::kAddOverflow},
      {"add", OpAdd, 1e38, -1.6e38, -6e37, nullptr, 1},  // RealLimit - b lies beyond the range: no message
      {"add", OpAdd, 2, 3, 5},
      {"add", OpAdd, 0, -7, -7},
      {"sub", OpSub, 1e38, -1e38, 0, &msg::kSubOverflow},
      {"sub", OpSub, -1e38, 1e38, 0, &msg::kSubOverflow},
      {"sub", OpSub, 5, 3, 2},
      {"sub", OpSub, 0, 1e36, -1e36},
      {"sub", OpSub, 0, kMax, 0, &msg::kSubOverflow},  // b - RealLimit > 0: a below it
      {"sub", OpSub, -kLimit, 0, -kLimit},
      {"sub", OpSub, -1, kLimit, 0, &msg::kSubOverflow},
      {"sub", OpSub, 1.6e38, 1.6e38, 0},
      {"sub", OpSub, -1.6e38, -1.6e38, 0},
  };
  for (const Row& r : rows) Check(r);
}

TEST_F(Arithmetic, MultiplyAndDivide) {
  const Row rows[] = {
      {"mul", OpMul, 1e20, 1e20, 0, &msg::kMulOverflow},
      {"mul", OpMul, 1e20, 0.5, 5e19},
      {"mul", OpMul, kLimit, 1, kLimit},
      {"mul", OpMul, kLimit / 2, 2, kLimit},
      {"mul", OpMul, -1e20, 1e20, 0, &msg::kMulOverflow},  // negative product: caught on the result
      {"mul", OpMul, 1e20, -1e20, 0, &msg::kMulOverflow},
      {"mul", OpMul, 1e-20, 1e-20, 0},  // below the range: 0
      {"mul", OpMul, -3, 4, -12},
      {"divide", OpDivide, 5, 0, 0, &msg::kDivisionByZero},
      {"divide", OpDivide, 0, 0, 0, &msg::kDivisionByZero},
      {"divide", OpDivide, 1, 4, 0.25},
      {"divide", OpDivide, 1, 3, 1.0 / 3, nullptr, 1},
      {"divide", OpDivide, 1e30, 1e-30, 0, &msg::kDivideOverflow},
      {"divide", OpDivide, -7, 2, -3.5},
  };
  for (const Row& r : rows) Check(r);
}

// div truncates toward zero, so -7 div 2 and 7 div -2 both give -3. mod keeps the dividend's sign:
// -7 mod 2 = -1 and 7 mod -2 = 1. For 1e15 div 7, the quotient 142857142857142.857 drops to
// 142857142857142.
TEST_F(Arithmetic, IntegerDivisionAndRemainder) {
  const Row rows[] = {
      {"div", OpDiv, 5, 0, 0, &msg::kDivisionByZero},
      {"div", OpDiv, 5.5, 0, 0, &msg::kDivisionByZero},  // zero is tested before fractions
      {"div", OpDiv, 7.5, 2, 0, &msg::kDivFractions},
      {"div", OpDiv, 7, 2.5, 0, &msg::kDivFractions},
      {"div", OpDiv, 7, 2, 3},
      {"div", OpDiv, -7, 2, -3},
      {"div", OpDiv, 7, -2, -3},
      {"div", OpDiv, 1e15, 7, 142857142857142},
      {"mod", OpMod, 5, 0, 0, &msg::kDivisionByZero},
      {"mod", OpMod, 5.5, 0, 0, &msg::kDivisionByZero},
      {"mod", OpMod, 7.5, 2, 0, &msg::kModFractions},
      {"mod", OpMod, 7, 2.5, 0, &msg::kModFractions},
      {"mod", OpMod, -7, 2, -1},
      {"mod", OpMod, 7, -2, 1},
      {"mod", OpMod, 7, 2, 1},
      {"mod", OpMod, 10, 3, 1},
      {"mod", OpMod, 1e15, 7, 6},  // exact beyond 2^40
      {"mod", OpMod, 1e30, 1e30, 0},
  };
  for (const Row& r : rows) Check(r);
}

// A zero base gives 0 with no message, even for exponents 0 and -1. A negative base needs a whole
// exponent: -2 to the -1 is -0.5, while -8 to the 1/3 is refused. 10^38 passes within one ulp, and
// 10^39 overflows.
TEST_F(Arithmetic, PowerCases) {
  const Row rows[] = {
      {"power", OpPower, 0, -1, 0},
      {"power", OpPower, 0, 0, 0},
      {"power", OpPower, 2, 0.5, 1.41421356237, nullptr, 8},
      {"power", OpPower, -8, 1.0 / 3, 0, &msg::kPowerNegativeBase},
      {"power", OpPower, -2, 3, -8},
      {"power", OpPower, -2, 2, 4},
      {"power", OpPower, -2, -1, -0.5},
      {"power", OpPower, 10, 39, 0, &msg::kPowerOverflow},
      {"power", OpPower, 10, 38, 1e38, nullptr, 1},
      {"power", OpPower, -10, 39, 0, &msg::kPowerOverflow},
      {"power", OpPower, 0.001, -20, 0, &msg::kPowerOverflow},  // exponent <= 1: caught on the result
      {"power", OpPower, 2, 10, 1024},                          // whole powers are exact
      {"power", OpPower, 3, 20, 3486784401},
      {"power", OpPower, 10, 12, 1e12},
      {"power", OpPower, 2, -200, 0},  // below the range: 0
      {"power", OpPower, 0.5, 200, 0},
      {"power", OpPower, 1, 1e30, 1},
      {"power", OpPower, 4, 0.5, 2},
  };
  for (const Row& r : rows) Check(r);
}

// geom takes operands of one sign: -4 and -9 give 6, the root of 36. Mixed signs are refused, and
// so are 0 and -4, although 0 and 5 give 0.
TEST_F(Arithmetic, MeansMinMax) {
  const Row rows[] = {
      {"min", OpMin, 2, 5, 2},
      {"min", OpMin, 5, 2, 2},
      {"min", OpMin, -1, -1, -1},
      {"max", OpMax, 2, 5, 5},
      {"max", OpMax, 5, 2, 5},
      {"ar", OpAr, 1e38, 1e38, 0, &msg::kArOverflow},
      {"ar", OpAr, 2, 5, 3.5},
      {"ar", OpAr, -kLimit, -kLimit, 0, &msg::kArOverflow},
      {"geom", OpGeom, -4, 9, 0, &msg::kGeomSigns},
      {"geom", OpGeom, 0, -4, 0, &msg::kGeomSigns},
      {"geom", OpGeom, 4, 9, 6},
      {"geom", OpGeom, -4, -9, 6},
      {"geom", OpGeom, 0, 5, 0},
      {"geom", OpGeom, 1e20, 1e20, 0, &msg::kGeomOverflow},
      {"geom", OpGeom, -1e20, -1e20, 0, &msg::kGeomOverflow},
  };
  for (const Row& r : rows) Check(r);
}

struct UnaryRow {
  const char* name;
  Unary op;
  double x;
  double expected;
  const ShortString* message = nullptr;
  double ulps = 0;
};

// Each row goes through the same steps as Check, with continue taking the place of its early
// return.
TEST_F(Arithmetic, UnaryOperations) {
  const UnaryRow rows[] = {
      {"abs", OpAbs, -2.5, 2.5},
      {"abs", OpAbs, 0, 0},
      {"sgn", OpSgn, -0.001, -1},
      {"sgn", OpSgn, 0, 0},
      {"sgn", OpSgn, 1e-38, 1},
      {"int", OpInt, -2.7, -2},
      {"int", OpInt, 0.9, 0},
      {"int", OpInt, 1e30, 1e30},
      {"frac", OpFrac, -2.7, -0.7, nullptr, 8},
      {"frac", OpFrac, 5, 0},
      {"sqr", OpSqr, 1.3e19, 1.69e38, nullptr, 1},
      {"sqr", OpSqr, 1.31e19, 0, &msg::kSqrOverflow},
      {"sqr", OpSqr, -1.31e19, 0, &msg::kSqrOverflow},  // caught on the result
      {"sqr", OpSqr, -3, 9},
      {"cube", OpCube, 5.5e12, 1.66375e38, nullptr, 2},
      {"cube", OpCube, 5.6e12, 0, &msg::kCubeOverflow},
      {"cube", OpCube, -5.6e12, 0, &msg::kCubeOverflow},
      {"cube", OpCube, -2, -8},
      {"sqrt", OpSqrt, -1, 0, &msg::kSqrtNegative},
      {"sqrt", OpSqrt, 0, 0},
      {"sqrt", OpSqrt, 16, 4},
      {"!", OpFactorial, 0, 1},
      {"!", OpFactorial, 1, 1},
      {"!", OpFactorial, 5, 120},
      {"!", OpFactorial, 33, 8.68331761881189e36, nullptr, 40},
      {"!", OpFactorial, 34, 0, &msg::kFactorialOverflow},
      {"!", OpFactorial, 1754, 0, &msg::kFactorialOverflow},
      {"!", OpFactorial, 1755, 0, &msg::kFactorialOverflow},
      {"!", OpFactorial, 1e30, 0, &msg::kFactorialOverflow},
      {"!", OpFactorial, 2.5, 0, &msg::kFactorialFraction},
      {"!", OpFactorial, -3, 0, &msg::kFactorialNegative},
      {"!", OpFactorial, -2.5, 0, &msg::kFactorialFraction},  // the fraction test comes first
  };
  // Factorial passes at 33 within 40 ulps and overflows from 34 on. For -2.5 the fraction message
  // wins over the negative one.
  for (const UnaryRow& r : rows) {
    SCOPED_TRACE(std::string(r.name) + "(" + std::to_string(r.x) + ")");
    Real48 result = r.op(r.x);
    ShortString message = TakeError();
    if (r.message) {
      EXPECT_EQ(message, *r.message);
      continue;
    }
    EXPECT_EQ(message, "");
    if (r.ulps == 0)
      EXPECT_EQ(result, Real48(r.expected));
    else
      EXPECT_TRUE(Near40(result, r.expected, r.ulps)) << result.ToDouble();
  }
}

// Rounding happens once per operation: 1 + 2^-45 lies beyond forty bits and stays 1, and the
// rounded third times 3 comes back to exactly 1.
TEST_F(Arithmetic, ResultsAreRoundedToFortyBits) {
  Real48 third = OpDivide(1, 3);
  EXPECT_EQ(third, Real48(1.0 / 3));  // one rounding of the exact quotient
  Real48 sum = OpAdd(1, std::ldexp(1.0, -45));
  EXPECT_EQ(sum, Real48(1));
  EXPECT_EQ(OpMul(third, 3), Real48(1));
}

// The kernel's texts are compared after Cp866ToUtf8. ErrorText is cleared by hand between the
// calls, since TakeError is not used here.
TEST_F(Arithmetic, MessagesAreTheRussianTexts) {
  OpAdd(1e38, 1e38);
  EXPECT_EQ(Cp866ToUtf8(ErrorText.view()), "Переполнение при сложении");
  ErrorText.clear();
  OpDiv(1.5, 1);
  EXPECT_EQ(Cp866ToUtf8(ErrorText.view()), "Целочисленное деление не может выполняться над дробями.");
}

}  // namespace
}  // namespace vx

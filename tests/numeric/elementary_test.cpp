/*
 * Checks the kernel's logarithm, exponential, hyperbolic and trigonometric operations against
 * known values, and against the exact message each one leaves in ErrorText when the input is out
 * of its domain or range. Each table row names an operation, gives an argument, and gives either
 * an expected value or an expected message. Check runs the row, takes and clears the pending
 * message through KernelTest::TakeError, and compares the result. The trigonometry rows depend on
 * CalcOptions.AngleUnit, which a test sets before its table runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "numeric/kernel.h"
#include "numeric/kernel_messages.h"
#include "numeric_test_support.h"

namespace vx {
namespace {

using Unary = Real48 (*)(Real48);

// One table entry. When message is set, only the message is compared and expected is ignored.
// Otherwise the message must be empty and the value must match within tolerance.
struct Row {
  const char* name;
  Unary op;
  double x;
  double expected;
  const ShortString* message = nullptr;
  double tolerance = 1e-10;  // relative, or absolute near 0
};

class Elementary : public KernelTest {
 protected:
  void Check(const Row& r) {
    // The trace labels each failure with the operation's name and argument, because many rows
    // share one operation.
    SCOPED_TRACE(std::string(r.name) + "(" + std::to_string(r.x) + ")");
    Real48 result = r.op(r.x);
    // The message is taken and cleared for each row, so an error left by one row cannot spoil the
    // next row's empty-message check.
    ShortString message = TakeError();
    if (r.message) {
      EXPECT_EQ(message, *r.message);
      return;
    }
    EXPECT_EQ(message, "");
    // The scale makes the tolerance relative above magnitude 1 and absolute below it. For exp 88,
    // expected 1.65163625500e38, the allowed error is 1e-10 × 1.65e38 ≈ 1.65e28. For ln 1,
    // expected 0, it is 1e-10.
    double scale = std::max(1.0, std::fabs(r.expected));
    EXPECT_NEAR(result.ToDouble(), r.expected, r.tolerance * scale);
  }
};

TEST_F(Elementary, LogarithmsInTheOrderOfTheirTests) {
  struct LogRow {
    double a, b, expected;
    const ShortString* message;
  };
  // The first argument acts as the base: (2, 8) gives 3 and (0.5, 8) gives -3. The rows with two
  // bad arguments show that the base is judged first. (1, 0) reports the unit base rather than the
  // zero argument, and (-1, -1) reports the negative base.
  for (const LogRow& r :
       {LogRow{2, 8, 3, nullptr}, LogRow{0.5, 8, -3, nullptr}, LogRow{-2, 8, 0, &msg::kLogNegativeBase},
        LogRow{0, 8, 0, &msg::kLogZeroBase}, LogRow{1, 8, 0, &msg::kLogUnitBase},
        LogRow{2, -8, 0, &msg::kLogNegativeArgument}, LogRow{2, 0, 0, &msg::kLogZeroArgument},
        LogRow{1, 0, 0, &msg::kLogUnitBase}, LogRow{-1, -1, 0, &msg::kLogNegativeBase}}) {
    SCOPED_TRACE(std::to_string(r.a) + ", " + std::to_string(r.b));
    Real48 result = OpLog(r.a, r.b);
    ShortString message = TakeError();
    if (r.message) {
      EXPECT_EQ(message, *r.message);
    } else {
      EXPECT_EQ(message, "");
      EXPECT_NEAR(result.ToDouble(), r.expected, 1e-11);
    }
  }
  // lg of 1000 gives 3 and ln of e gives 1. Zero and negative arguments each have their own
  // message.
  const Row rows[] = {
      {"lg", OpLg, 1000, 3},
      {"lg", OpLg, 0, 0, &msg::kLgZero},
      {"lg", OpLg, -1, 0, &msg::kLgNegative},
      {"ln", OpLn, 1, 0},
      {"ln", OpLn, 0, 0, &msg::kLnZero},
      {"ln", OpLn, -1, 0, &msg::kLnNegative},
      {"ln", OpLn, kE.ToDouble(), 1},
  };
  for (const Row& r : rows) Check(r);
}

TEST_F(Elementary, ExponentialAndHyperbolic) {
  // exp 88 fits, but exp 88.03 ≈ 1.65e38 × e^0.03 ≈ 1.702e38 passes Real48::Max and overflows. exp
  // -100 ≈ 3.7e-44 lies below the smallest positive Real48, so it is expected as plain 0 with no
  // message. sh and ch at ±89 overflow because e^89 / 2 ≈ 2.2e38.
  const Row rows[] = {
      {"exp", OpExp, 0, 1},
      {"exp", OpExp, 88, 1.65163625500e38},
      {"exp", OpExp, 88.03, 0, &msg::kExpOverflow},
      {"exp", OpExp, 1, kE.ToDouble()},
      {"exp", OpExp, -100, 0},  // below the range: 0
      {"sh", OpSh, 0, 0},
      {"ch", OpCh, 0, 1},
      {"th", OpTh, 0, 0},
      {"sh", OpSh, 1, std::sinh(1.0)},
      {"ch", OpCh, -1, std::cosh(1.0)},
      {"th", OpTh, 0.5, std::tanh(0.5)},
      {"cth", OpCth, 2, 1 / std::tanh(2.0)},
      {"cth", OpCth, 0, 0, &msg::kCthUndefined},
      {"cth", OpCth, 1e-13, 0, &msg::kCthUndefined},  // both exponentials round to 1
      {"sh", OpSh, 89, 0, &msg::kShOverflow},
      {"sh", OpSh, -89, 0, &msg::kShOverflow},
      {"ch", OpCh, 89, 0, &msg::kChOverflow},
      {"ch", OpCh, -89, 0, &msg::kChOverflow},
      {"th", OpTh, 100, 0, &msg::kThOverflow},
      {"th", OpTh, -100, 0, &msg::kThOverflow},
      {"cth", OpCth, 100, 0, &msg::kCthOverflow},
  };
  for (const Row& r : rows) Check(r);
}

TEST_F(Elementary, TrigonometryInDegrees) {
  // Under AngleUnit 0, sin 30 gives 0.5, so the arguments and arc results in this table are in
  // degrees.
  CalcOptions.AngleUnit = 0;
  const Row rows[] = {
      {"sin", OpSin, 30, 0.5},
      {"cos", OpCos, 60, 0.5},
      {"tg", OpTg, 45, 1},
      {"sin", OpSin, 180, 0, nullptr, 1e-11},
      {"ctg", OpCtg, 0, 0, &msg::kCtgUndefined},
      {"cosec", OpCosec, 0, 0, &msg::kCosecUndefined},
      {"sec", OpSec, 60, 2},
      {"cosec", OpCosec, 30, 2},
      {"ctg", OpCtg, 45, 1},
      {"sin", OpSin, 1e21, 0, &msg::kSinOverflow},
      {"cos", OpCos, 1e21, 0, &msg::kCosOverflow},
      {"tg", OpTg, 1e21, 0, &msg::kTgOverflow},
      {"ctg", OpCtg, -1e21, 0, &msg::kCtgOverflow},
      {"sec", OpSec, 1e21, 0, &msg::kSecOverflow},
      {"cosec", OpCosec, 1e21, 0, &msg::kCosecOverflow},
      {"arcsin", OpArcSin, 0.5, 30},
      {"arcsin", OpArcSin, 1, 90},
      {"arcsin", OpArcSin, -1, -90},
      {"arcsin", OpArcSin, 1.5, 0, &msg::kArcSinDomain},
      {"arccos", OpArcCos, 0, 90},
      {"arccos", OpArcCos, 1, 0},
      {"arccos", OpArcCos, -0.5, 120},
      {"arccos", OpArcCos, -1, 180},
      {"arccos", OpArcCos, -1.01, 0, &msg::kArcCosDomain},
      {"arctg", OpArcTg, 1, 45},
      {"arcctg", OpArcCtg, 0, 90},
      {"arcctg", OpArcCtg, 1, 45},
      {"arcctg", OpArcCtg, -1, -45},
  };
  for (const Row& r : rows) Check(r);
  // sin 180 is a tiny number, not exactly 0; tg 90 a very large number, not a message.
  EXPECT_FALSE(OpSin(180).IsZero());
  Real48 tg90 = OpTg(90);
  EXPECT_EQ(ErrorText, "");
  EXPECT_GT(tg90.Abs(), 1e10);
  // An argument of 5e20 still gives no message, while 1e21 reported overflow in the table. The
  // overflow limit for degree arguments therefore lies between the two.
  OpSin(5e20);
  EXPECT_EQ(ErrorText, "");
}

TEST_F(Elementary, TrigonometryInRadians) {
  // Units 1 and 2 both give the radian results below, so the same table runs under each.
  for (std::uint8_t unit : {1, 2}) {
    CalcOptions.AngleUnit = unit;
    SCOPED_TRACE(unit);
    // The 9e18 row takes its expected value from Real48(9e18), the argument after rounding,
    // because sin of so large an argument depends on every bit; its tolerance is loosened to 1e-9.
    // ctg 5e-39 would be about 2e38, past Real48::Max, and cosec -5e-39 about -2e38.
    const Row rows[] = {
        {"sin", OpSin, 1e19, 0, &msg::kSinOverflow},
        {"sin", OpSin, 9e18, std::sin(Real48(9e18).ToDouble()), nullptr, 1e-9},
        {"arcsin", OpArcSin, 1, kPi.ToDouble() / 2},
        {"sin", OpSin, kPi.ToDouble() / 6, 0.5},
        {"arctg", OpArcTg, 1, kPi.ToDouble() / 4},
        {"arccos", OpArcCos, 1e-38, kPi.ToDouble() / 2},  // the quotient beyond the range tends to pi/2
        {"arcctg", OpArcCtg, -1e-38, -kPi.ToDouble() / 2},
        {"ctg", OpCtg, 5e-39, 0, &msg::kCtgOverflow},  // the result beyond the range
        {"cosec", OpCosec, -5e-39, 0, &msg::kCosecOverflow},
    };
    for (const Row& r : rows) Check(r);
  }
}

TEST_F(Elementary, AngleConversionUsesTheHeldConstants) {
  EXPECT_NEAR(DegToRad(1).ToDouble(), 0.0174532925199, 1e-13);
  EXPECT_NEAR(RadToDeg(1).ToDouble(), 57.2957795131, 1e-9);
  // The constants are the Real48 values nearest to pi/180 and 180/pi.
  constexpr long double kPi = 3.141592653589793238462643383279L;
  // The local long double kPi hides vx::kPi. So pi/180 and 180/pi are formed from the full
  // constant rather than from the rounded Real48 pi, and the conversion factors must equal the
  // rounding of those quotients.
  EXPECT_EQ(DegToRad(1), Real48::FromLongDouble(kPi / 180));
  EXPECT_EQ(RadToDeg(1), Real48::FromLongDouble(180 / kPi));
}

}  // namespace
}  // namespace vx

// The calculator's evaluation must not touch the heap: every kernel operation
// and both number conversions are run here under a counting operator new.

#include <gtest/gtest.h>

#include "numeric/kernel.h"
#include "numeric_test_support.h"
#include "support/counting_new.h"

namespace vx {
namespace {

class NoAllocation : public KernelTest {};

TEST_F(NoAllocation, KernelAndConversions) {
  using Binary = Real48 (*)(Real48, Real48);
  using Unary = Real48 (*)(Real48);
  const Binary binary[] = {OpAdd, OpSub, OpMul, OpDivide, OpDiv, OpMod, OpPower, OpMin, OpMax, OpAr, OpGeom, OpLog};
  const Unary unary[] = {OpAbs,    OpSgn,   OpInt,    OpFrac, OpSqr, OpCube, OpSqrt, OpFactorial, OpLg,
                         OpLn,     OpExp,   OpSin,    OpCos,  OpTg,  OpCtg,  OpSec,  OpCosec,     OpArcSin,
                         OpArcCos, OpArcTg, OpArcCtg, OpSh,   OpCh,  OpTh,   OpCth};
  const double values[] = {0, 1, -1, 2.5, 1e38, -1e-30, 30, 1e20};
  // Warm the function-local constants first: they are built once per run.
  OpCube(1);
  OpSqr(1);
  OpExp(1);
  ErrorText.clear();

  const long before = test::HeapAllocations();
  for (double a : values) {
    for (double b : values) {
      for (Binary op : binary) {
        op(a, b);
        ErrorText.clear();
      }
    }
    for (Unary op : unary) {
      op(a);
      ErrorText.clear();
    }
    for (int radix : {1, 2, 10, 16, 23, 36}) {
      ShortString text = NumberToText(a, radix, 11);
      TextToNumber(text, radix);
      ErrorText.clear();
    }
  }
  TextToNumber("1234567890123456789012345678901234567890", 10);
  TextToNumber("ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZe-ZZ", 36);
  EXPECT_EQ(test::HeapAllocations() - before, 0);
}

}  // namespace
}  // namespace vx

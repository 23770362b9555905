// The calculator's evaluation must not touch the heap: every kernel operation
// and both number conversions are run here under a counting operator new.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "numeric/kernel.h"
#include "numeric_test_support.h"

namespace {
std::atomic<long> allocations{0};
std::atomic<bool> counting{false};
}  // namespace

#if defined(__GNUC__) && !defined(__clang__)
// The replacement operators below pair malloc with free on purpose; GCC cannot
// see that through the inlined standard operators and warns.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
  if (counting) ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace vx {
namespace {

class NoAllocation : public KernelTest {};

TEST_F(NoAllocation, KernelAndConversions) {
  using Binary = Real48 (*)(Real48, Real48);
  using Unary = Real48 (*)(Real48);
  const Binary binary[] = {OpAdd, OpSub, OpMul, OpDivide, OpDiv, OpMod, OpPower, OpMin, OpMax, OpAr, OpGeom, OpLog};
  const Unary unary[] = {OpAbs, OpSgn, OpInt, OpFrac, OpSqr, OpCube, OpSqrt, OpFactorial, OpLg, OpLn, OpExp,
                         OpSin, OpCos, OpTg, OpCtg, OpSec, OpCosec, OpArcSin, OpArcCos, OpArcTg, OpArcCtg,
                         OpSh, OpCh, OpTh, OpCth};
  const double values[] = {0, 1, -1, 2.5, 1e38, -1e-30, 30, 1e20};
  // Warm the function-local constants first: they are built once per run.
  OpCube(1);
  OpSqr(1);
  OpExp(1);
  ErrorText.clear();

  counting = true;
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
  counting = false;
  EXPECT_EQ(allocations.load(), 0);
}

}  // namespace
}  // namespace vx

#pragma once
// Shared pieces of the numeric tests: a clean kernel state per test and
// readable printing of Real48 values and CP866 messages.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>

#include "numeric/calc_options.h"
#include "numeric/error_text.h"
#include "numeric/number_text.h"
#include "numeric/real48.h"
#include "support/print_text.h"
#include "support/process_state.h"

namespace vx {

inline void PrintTo(const Real48& x, std::ostream* os) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.15g", x.ToDouble());
  *os << buffer;
}

// Every test starts with no pending message and the initial settings.
class KernelTest : public ::testing::Test {
 protected:
  void SetUp() override { test::ResetProcessState(); }
  void TearDown() override { test::ResetProcessState(); }
  // The message an operation left, and clears it for the next step.
  ShortString TakeError() {
    ShortString message = ErrorText;
    ErrorText.clear();
    return message;
  }
};

// True when two values agree to within `ulps` units of the 40th bit.
inline bool Near40(Real48 a, double b, double ulps = 2) {
  if (b == 0) return a.IsZero();
  return std::fabs(a.ToDouble() - b) <= ulps * std::ldexp(std::fabs(b), -39);
}

}  // namespace vx

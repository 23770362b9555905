// links: vx_numeric vx_text
// Number conversion and a few kernel operations, per call.

#include <benchmark/benchmark.h>

#include "numeric/error_text.h"
#include "numeric/kernel.h"
#include "numeric/number_text.h"

namespace {

// The double is converted to Real48 once, outside the loop, so only NumberToText is timed; the
// last argument is 11 in every case.
void WriteNumber(benchmark::State& state, double value, int radix) {
  vx::Real48 x = value;
  for (auto _ : state) benchmark::DoNotOptimize(vx::NumberToText(x, radix, 11));
}

// The global ErrorText is cleared after each call, so every conversion starts with it empty and no
// message builds up across turns.
void ReadNumber(benchmark::State& state, const char* text, int radix) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(vx::TextToNumber(text, radix));
    vx::ErrorText.clear();
  }
}

// A function pointer lets one helper time OpAdd, OpMul, OpDivide, OpMod and OpPower alike; both
// operands are converted once, before timing.
void Binary(benchmark::State& state, vx::Real48 (*op)(vx::Real48, vx::Real48), double a, double b) {
  vx::Real48 x = a;
  vx::Real48 y = b;
  for (auto _ : state) {
    benchmark::DoNotOptimize(op(x, y));
    vx::ErrorText.clear();
  }
}

// Same pattern as Binary for one operand; ErrorText is cleared after each call for the same
// reason.
void Unary(benchmark::State& state, vx::Real48 (*op)(vx::Real48), double a) {
  vx::Real48 x = a;
  for (auto _ : state) {
    benchmark::DoNotOptimize(op(x));
    vx::ErrorText.clear();
  }
}

BENCHMARK_CAPTURE(WriteNumber, decimal_pi, 3.141592653589793, 10);
BENCHMARK_CAPTURE(WriteNumber, decimal_tiny, 3e-39, 10);
BENCHMARK_CAPTURE(WriteNumber, radix16_1e20, 1e20, 16);
BENCHMARK_CAPTURE(WriteNumber, radix3_third, 1.0 / 3, 3);
BENCHMARK_CAPTURE(WriteNumber, radix2_tiny, 3e-39, 2);
// Radix 1 is paired with Roman numerals, here for writing 1994 and below for reading MMMCMXCIX.
BENCHMARK_CAPTURE(WriteNumber, roman_1994, 1994, 1);
BENCHMARK_CAPTURE(ReadNumber, decimal, "1.2345678901e-17", 10);
BENCHMARK_CAPTURE(ReadNumber, decimal_26_digits, "12345678901234567890123456", 10);
BENCHMARK_CAPTURE(ReadNumber, radix2, "101101.0111e-1010", 2);
BENCHMARK_CAPTURE(ReadNumber, radix36, "ZZZZZZZZZZ.ZZZ", 36);
BENCHMARK_CAPTURE(ReadNumber, roman, "MMMCMXCIX", 1);
BENCHMARK_CAPTURE(Binary, add, vx::OpAdd, 1.5, 2.25);
BENCHMARK_CAPTURE(Binary, mul, vx::OpMul, 1.5e10, 2.25e10);
BENCHMARK_CAPTURE(Binary, divide, vx::OpDivide, 1, 3);
BENCHMARK_CAPTURE(Binary, mod, vx::OpMod, 1e15, 7);
BENCHMARK_CAPTURE(Binary, power, vx::OpPower, 2.5, 10.5);
BENCHMARK_CAPTURE(Unary, sin_degrees, vx::OpSin, 30);
BENCHMARK_CAPTURE(Unary, arcsin, vx::OpArcSin, 0.5);
BENCHMARK_CAPTURE(Unary, factorial_33, vx::OpFactorial, 33);

}  // namespace

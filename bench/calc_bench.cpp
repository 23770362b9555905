// links: vx_calc vx_numeric vx_text
// EvaluateExpression over a mix of typical expressions; the items/s counter
// gives expressions per second (ns per expression = 1e9 / items/s).

#include <benchmark/benchmark.h>

#include <vector>

#include "calc/evaluator.h"
#include "numeric/calc_options.h"
#include "numeric/number_text.h"
#include "text/short_string.h"

namespace {

// Run walks these 18 texts in order, one per timed turn, so the reported rate is an average over
// this whole mix; adding or removing an entry changes that average.
const char* const kTypical[] = {
    "2*(3+4)-sin 30", "1/3",   "2^10",          "sqrt(2)",           "12345*6789", "(1+2)*(3+4)/5", "5!",
    "log(2,1024)",    "2pi",   "ln 10 + exp 1", "max(3,7)-min(2,9)", "10 mod 3",   "1.5e3/2.5e-2",  "arctg 1",
    "[7.9]+{2.25}",   "1,2,3", "-3+4",          "cos 60 * tg 45",
};

// Each case sets the global CalcOptions before timing and puts them back to their defaults
// afterwards, so one case's radix and flags never carry over into the next.
void Run(benchmark::State& state, std::uint8_t radix, std::uint8_t flags) {
  vx::BuildOperatorTable();
  vx::CalcOptions.NumberSystem = 0;
  vx::CalcOptions.Radix = radix;
  vx::CalcOptions.CalcFlags = flags;
  vx::CalcOptions.SignificantDigits = 11;
  // Called after the options are set, so what it derives sees this radix and digit count.
  vx::DeriveWorkRadix();
  // The texts are converted once, outside the timed loop.
  std::vector<vx::ShortString> texts(std::begin(kTypical), std::end(kTypical));
  std::size_t i = 0;
  for (auto _ : state) {
    // The evaluator gets a copy made this turn, not the stored text, and that copy is part of the
    // timed cost.
    vx::ShortString expression = texts[i];
    vx::ShortString result = vx::EvaluateExpression(expression);
    benchmark::DoNotOptimize(result);
    // Wraps the index: after the 18th text, i goes back to 0.
    if (++i == texts.size()) i = 0;
  }
  // One expression is evaluated per iteration, so items equal iterations.
  state.SetItemsProcessed(state.iterations());
  vx::CalcOptions = {};
  vx::DeriveWorkRadix();
}

void BM_EvaluateTypical(benchmark::State& state) { Run(state, 10, 0); }
// The same radix 10 as the plain case, so any difference in time comes from the flag alone.
void BM_EvaluateTypicalWithBracketCheck(benchmark::State& state) { Run(state, 10, vx::ErrorInfo); }
void BM_EvaluateTypicalWithCorrection(benchmark::State& state) { Run(state, 10, vx::CorrectExpression); }

}  // namespace

BENCHMARK(BM_EvaluateTypical);
BENCHMARK(BM_EvaluateTypicalWithBracketCheck);
BENCHMARK(BM_EvaluateTypicalWithCorrection);

// An evaluation allocates nothing on the heap: every global operator new is
// counted while a mix of expressions is evaluated, with and without the
// correction, in several number systems, including failures.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "calc/evaluator.h"
#include "calc_test_support.h"

namespace {
std::atomic<long> allocations{0};
}

#if defined(__GNUC__) && !defined(__clang__)
// The replacement operators below pair malloc with free on purpose; GCC cannot
// see that through the inlined standard operators and warns.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace vx::calctest {
namespace {

TEST(NoHeap, EvaluationsAllocateNothing) {
  const char* expressions[] = {
      "2*(3+4)-sin 30", "1/0",         "2pi+e",         "[2.7]+{3.5}*2",  "log(2,8)+max(1,7)", "ar(1,2,3)",
      "cube(sin 30)",   "5*0+1",       "(1+2)*sin 30",  "2*(3+4)*frac 2.5+1", "2e-pi",        "2exp(1)",
      "-3;1,-2",        "(1+2",        "cot 1",         "1e39",           "|-5|",             "10/2(3+4)-1",
      "sqrt(-4)",       "2(1e30)(1e30)", "[[2.5]]",     "2*-3",           "min(1;-2)",        "((1))",
  };
  const char* hex[] = {"FF*2+A", "2*A", "1eA", "FF:3"};
  const char* roman[] = {"XIV+II", "II*(-X)", "MCM/X", "V-(II(CD)+|-IV|)"};
  // Texts converted before counting: the conversion of the test's UTF-8 is no
  // part of an evaluation.
  std::vector<ShortString> decimalTexts;
  for (const char* e : expressions) decimalTexts.push_back(ToCp866(e));
  std::vector<ShortString> hexTexts(std::begin(hex), std::end(hex));
  std::vector<ShortString> romanTexts(std::begin(roman), std::end(roman));

  struct Run {
    Settings settings;
    const std::vector<ShortString>* texts;
  };
  const Run runs[] = {
      {{}, &decimalTexts},
      {{.Flags = CorrectExpression | ErrorInfo | UseAbbreviations, .Digits = 11}, &decimalTexts},
      {{.Radix = 16, .Flags = CorrectExpression}, &hexTexts},
      {{.Radix = 1, .Flags = CorrectExpression}, &romanTexts},
  };
  long counted = 0;
  int evaluations = 0;
  for (const Run& run : runs) {
    ScopedSettings::Apply(run.settings);
    for (const ShortString& text : *run.texts) {
      ShortString expression = text;
      long before = allocations.load();
      EvaluateExpression(expression);
      counted += allocations.load() - before;
      ++evaluations;
    }
  }
  ScopedSettings::Apply({});
  EXPECT_EQ(counted, 0) << "heap allocations during " << evaluations << " evaluations";
  // The counter itself works (a direct call: a new-expression may be elided).
  long before = allocations.load();
  void* probe = ::operator new(16);
  ::operator delete(probe);
  EXPECT_EQ(allocations.load() - before, 1);
}

}  // namespace
}  // namespace vx::calctest

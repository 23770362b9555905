// An evaluation allocates nothing on the heap: every global operator new is
// counted while a mix of expressions is evaluated, with and without the
// correction, in several number systems, including failures.

#include <gtest/gtest.h>

#include <new>
#include <vector>

#include "calc/evaluator.h"
#include "calc_test_support.h"
#include "support/counting_new.h"

namespace vx::calctest {
namespace {

TEST(NoHeap, EvaluationsAllocateNothing) {
  const char* expressions[] = {
      "2*(3+4)-sin 30", "1/0",          "2pi+e",       "[2.7]+{3.5}*2", "log(2,8)+max(1,7)",
      "ar(1,2,3)",      "cube(sin 30)", "5*0+1",       "(1+2)*sin 30",  "2*(3+4)*frac 2.5+1",
      "2e-pi",          "2exp(1)",      "-3;1,-2",     "(1+2",          "cot 1",
      "1e39",           "|-5|",         "10/2(3+4)-1", "sqrt(-4)",      "2(1e30)(1e30)",
      "[[2.5]]",        "2*-3",         "min(1;-2)",   "((1))",
  };
  const char* hex[] = {"FF*2+A", "2*A", "1eA", "FF:3"};
  const char* roman[] = {"XIV+II", "II*(-X)", "MCM/X", "V-(II(CD)+|-IV|)"};
  // Texts converted before counting: the conversion of the test's UTF-8 is no
  // part of an evaluation.
  std::vector<ShortString> decimal_texts;
  for (const char* e : expressions) decimal_texts.push_back(ToCp866(e));
  std::vector<ShortString> hex_texts(std::begin(hex), std::end(hex));
  std::vector<ShortString> roman_texts(std::begin(roman), std::end(roman));

  struct Run {
    Settings settings;
    const std::vector<ShortString>* texts;
  };
  const Run runs[] = {
      {{}, &decimal_texts},
      {{.Flags = CorrectExpression | ErrorInfo | UseAbbreviations, .Digits = 11}, &decimal_texts},
      {{.Radix = 16, .Flags = CorrectExpression}, &hex_texts},
      {{.Radix = 1, .Flags = CorrectExpression}, &roman_texts},
  };
  long counted = 0;
  int evaluations = 0;
  for (const Run& run : runs) {
    ScopedSettings::Apply(run.settings);
    for (const ShortString& text : *run.texts) {
      ShortString expression = text;
      long before = test::HeapAllocations();
      EvaluateExpression(expression);
      counted += test::HeapAllocations() - before;
      ++evaluations;
    }
  }
  ScopedSettings::Apply({});
  EXPECT_EQ(counted, 0) << "heap allocations during " << evaluations << " evaluations";
  // The counter itself works (a direct call: a new-expression may be elided).
  long before = test::HeapAllocations();
  void* probe = ::operator new(16);
  ::operator delete(probe);
  EXPECT_EQ(test::HeapAllocations() - before, 1);
}

}  // namespace
}  // namespace vx::calctest

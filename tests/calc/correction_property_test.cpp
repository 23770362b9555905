// The correction never changes how an expression is read: evaluating the
// rewritten text gives the same result text. Checked over many generated
// expressions with 11 significant digits, where typed numbers survive being
// written out again.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "calc/evaluator_internal.h"
#include "calc_test_support.h"
#include "expression_generator.h"
#include "support/process_state.h"

namespace vx::calctest {
namespace {

struct PropertyCase {
  const char* name;
  Settings settings;
  GeneratorOptions generator;
};

// With pi and e written out as 11-digit values, the results may differ in the
// last digits (more after a function of a large argument, such as the sine
// of 1e5 degrees): compare the values, each to 1e-5 of its size.
void ExpectCloseValues(const ShortString& actual, const ShortString& expected, int radix) {
  std::string_view a = actual.view();
  std::string_view e = expected.view();
  for (;;) {
    std::size_t a_end = std::min(a.find("; "), a.size());
    std::size_t e_end = std::min(e.find("; "), e.size());
    double x = TextToNumber(a.substr(0, a_end), radix).ToDouble();
    double y = TextToNumber(e.substr(0, e_end), radix).ToDouble();
    ASSERT_TRUE(ErrorText.empty());
    ASSERT_NEAR(x, y, 1e-5 * std::max(1.0, std::abs(y)));
    if (a_end == a.size() || e_end == e.size()) {
      ASSERT_EQ(a_end == a.size(), e_end == e.size()) << "a different count of values";
      return;
    }
    a.remove_prefix(a_end + 2);
    e.remove_prefix(e_end + 2);
  }
}

class CorrectionProperty : public ::testing::TestWithParam<PropertyCase> {
 protected:
  void SetUp() override { test::ResetProcessState(); }
  void TearDown() override { test::ResetProcessState(); }
};

TEST_P(CorrectionProperty, RewrittenTextGivesTheSameResult) {
  const PropertyCase& c = GetParam();
  Settings correcting = c.settings;
  correcting.Flags |= CorrectExpression;
  Settings reading = c.settings;
  reading.Flags |= ErrorInfo;
  Settings original = reading;
  original.Flags &= static_cast<std::uint8_t>(~ErrorInfo);

  ExpressionGenerator generator(20240611u + static_cast<unsigned>(c.settings.Radix), c.generator);
  int evaluated = 0;
  int rewritten = 0;
  for (int i = 0; i < 4000; ++i) {
    std::string typed = generator.Next();
    if (typed.size() > 200) continue;
    ShortString expression = ToCp866(typed);
    EvaluationReport report;
    ScopedSettings::Apply(correcting);
    EvaluateExpressionReporting(expression, report);
    if (!ErrorText.empty()) continue;
    ++evaluated;
    SCOPED_TRACE("typed: " + typed + "   corrected: " + Cp866ToUtf8(expression.view()));
    ASSERT_NE(report.Correction, CorrectionOutcome::kUnfaithful);
    if (report.Correction == CorrectionOutcome::kNoRomanZero) {
      ASSERT_EQ(c.settings.Radix, 1);
    }
    if (report.Correction != CorrectionOutcome::kRewritten) continue;
    ++rewritten;

    ScopedSettings::Apply(original);
    ShortString typed_again = ToCp866(typed);
    ShortString expected = EvaluateExpression(typed_again);
    ASSERT_TRUE(ErrorText.empty());
    ScopedSettings::Apply(reading);
    ShortString actual = EvaluateExpression(expression);
    ASSERT_EQ(Cp866ToUtf8(ErrorText.view()), "");
    if (c.generator.Constants) {
      ExpectCloseValues(actual, expected, c.settings.Radix);
    } else {
      ASSERT_EQ(Cp866ToUtf8(actual.view()), Cp866ToUtf8(expected.view()));
    }
    if (HasFailure()) return;
  }
  ScopedSettings::Apply({});
  // The generator must give the property something to bite on.
  EXPECT_GT(evaluated, 1000);
  EXPECT_GT(rewritten, evaluated * 9 / 10);
}

INSTANTIATE_TEST_SUITE_P(
    Systems, CorrectionProperty,
    ::testing::Values(PropertyCase{"Decimal", {.Digits = 11}, {.Radix = 10, .Constants = false}},
                      PropertyCase{
                          "DecimalRadiansAbbreviated",
                          {.Flags = UseAbbreviations, .Digits = 11, .Angle = 1},
                          {.Radix = 10, .Constants = false, .Abbreviations = true},
                      },
                      PropertyCase{"Hexadecimal", {.Radix = 16, .Digits = 11}, {.Radix = 16, .Constants = false}},
                      PropertyCase{"Binary", {.Radix = 2, .Digits = 11}, {.Radix = 2, .Constants = false}},
                      PropertyCase{"Roman", {.Radix = 1, .Digits = 11}, {.Radix = 1, .Constants = false}},
                      PropertyCase{
                          "DecimalWithConstants", {.Digits = 11}, {.Radix = 10, .Constants = true, .Continuous = true}},
                      PropertyCase{"HexadecimalWithConstants",
                                   {.Radix = 16, .Digits = 11, .Angle = 1},
                                   {.Radix = 16, .Constants = true, .Continuous = true}}),
    [](const ::testing::TestParamInfo<PropertyCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace vx::calctest

// Expression correction: "input text -> corrected text", and that the
// corrected text reads as the typed one.

#include <gtest/gtest.h>

#include "calc/evaluator_internal.h"
#include "calc_test_support.h"

namespace vx::calctest {
namespace {

struct CorrectionCase {
  const char* input;
  const char* corrected;
};

// Evaluates with CorrectExpression on; checks the rewritten text, the cursor
// behind it, and that the rewritten text gives the same result again.
void ExpectCorrections(Settings settings, std::initializer_list<CorrectionCase> cases) {
  settings.Flags |= CorrectExpression;
  ScopedSettings scoped(settings);
  for (const CorrectionCase& c : cases) {
    SCOPED_TRACE(c.input);
    Outcome first = Evaluate(c.input);
    ASSERT_EQ(first.Error, "") << first;
    EXPECT_EQ(first.Expression, c.corrected) << first;
    EXPECT_EQ(first.Position, static_cast<int>(ToCp866(c.corrected).size()) + 1);
    Outcome again = Evaluate(first.Expression);
    EXPECT_EQ(again.Error, "") << again;
    EXPECT_EQ(again.Result, first.Result) << again;
  }
}

TEST(Correction, ExamplesOfTheRewrite) {
  ExpectCorrections({}, {
                            {"2*(3+4)-sin 30", "2(3 + 4) - sin 30"},
                            {"2*(3+4)", "2(3 + 4)"},
                            {"(1+2)*(3+4)", "(1 + 2)(3 + 4)"},
                            {"2*(1+3)*4", "2(1 + 3) * 4"},
                            {"(1+2*3)+4+5", "(1 + 2 * 3) + 4 + 5"},
                            {"((2+3))", "(2 + 3)"},
                            {"((1))", "1"},
                            {"(2)(3)", "2 * 3"},
                            {"[[2.5]]", "[2.5]"},
                            {"{{2.5}}", "{2.5}"},
                            {"int(2+3)", "[2 + 3]"},
                            {"{-2.5}", "{-2.5}"},
                            {"2-(-3)", "2 - (-3)"},
                            {"abs(-2)", "abs (-2)"},
                            {"-3", "0 - 3"},
                            {"2--3", "2 + 3"},
                            {"sin(1+2)", "sin (1 + 2)"},
                            {"sqr 3 + 1", "sqr 3 + 1"},
                            {"5!", "5!"},
                            {"(2+3)!", "(2 + 3)!"},
                            {"1,2", "1; 2"},
                            {"1;2", "1; 2"},
                            {"2+3! 4", "2 + 3!; 4"},
                            {"sin 30 cos 60", "sin 30; cos 60"},
                            {"log(2,8)+1", "log 2 8 + 1"},
                            {"ar(1,2,3)", "ar 1 2; 3"},
                            {"min(1;-2)", "min 1 (-2)"},
                            {"1;-3", "1; -3"},
                            {"2pi", "(2 * 3.1416)"},
                            {"[2.7]+1", "([2.7] + 1)"},
                            {"int 2.7", "[2.7]"},
                            {"6:3", "6 / 3"},
                            {"2*sin 30", "2sin 30"},
                        });
  ExpectCorrections({.Flags = UseAbbreviations}, {{"cu 2", "cube 2"}, {"arcs 1 + fr 2.5", "arcsin 1 + frac 2.5"}});
}

// Rewrites that the steps as first written made wrongly: each one must read
// as the typed expression.
TEST(Correction, RewritesThatKeepTheReading) {
  ExpectCorrections({}, {
                            // The bracket goes before the operand, not into a name ending in e.
                            {"cube(sin 30)", "cube (sin 30)"},
                            {"cube(2+1)", "cube (2 + 1)"},
                            // Only the zero of a unary sign is dropped, never a typed one.
                            {"5*0+1", "5 * 0 + 1"},
                            {"1-0-3", "1 - 0 - 3"},
                            {"0-3", "0 - 3"},
                            // No product by juxtaposition where none would be read.
                            {"(1+2)*sin 30", "(1 + 2) * sin 30"},
                            {"10-2*(3+4)-5", "10 - 2 * (3 + 4) - 5"},
                            // A brace group would raise the rest of the text by a level.
                            {"2*(3+4)*frac 2.5+1", "2(3 + 4) * frac 2.5 + 1"},
                            // Two nested int only fold when nothing comes between them.
                            {"[[3.5]]/2", "[[3.5] / 2]"},
                            {"min 1 (sin 30)", "min 1 (sin 30)"},
                        });
  ExpectCorrections({.Radix = 16}, {{"2*A", "2 * A"}, {"2*(A+1)", "2(A + 1)"}, {"FF*sin 30", "FFsin 30"}});
  ExpectCorrections({.Radix = 1}, {{"II*X", "II * X"}, {"-X", "-X"}, {"II*(-X)", "II(-X)"}});
}

TEST(Correction, AFailedEvaluationLeavesTheTextAsTyped) {
  ScopedSettings scoped({.Flags = CorrectExpression});
  Outcome o = Evaluate("2*(3+4)/0");
  EXPECT_EQ(o.Error, "Деление на 0.");
  EXPECT_EQ(o.Expression, "2*(3+4)/0");
  EXPECT_EQ(o.Position, 8);
}

TEST(Correction, ARomanZeroThatCannotBeWrittenKeepsTheTypedText) {
  // The bar makes the zero of "-IV" the right operand of "+": Roman numerals
  // have no 0, and no rewrite without the bar reads the same.
  ScopedSettings scoped({.Radix = 1, .Flags = CorrectExpression});
  ShortString expression("V-(II(CD)+|-IV|)");
  EvaluationReport report;
  ShortString result = EvaluateExpressionReporting(expression, report);
  EXPECT_EQ(result.view(), "");  // 5 - 796 is negative: Roman writes nothing
  EXPECT_EQ(ErrorText.view(), "");
  EXPECT_EQ(report.Correction, CorrectionOutcome::NoRomanZero);
  EXPECT_EQ(expression.view(), "V-(II(CD)+|-IV|)");
  ShortString positive("M-(II(CD)+|-IV|)");
  EXPECT_EQ(EvaluateExpressionReporting(positive, report).view(), "CCIV");
}

TEST(Correction, ARewriteLongerThan255CharactersIsNotCut) {
  ScopedSettings scoped({.Flags = CorrectExpression});
  // 1+1+... written out with blanks around every plus grows past 255.
  std::string typed = "1";
  while (typed.size() < 250) typed += "+1";
  ShortString expression = ToCp866(typed);
  EvaluationReport report;
  ShortString result = EvaluateExpressionReporting(expression, report);
  EXPECT_EQ(result.view(), "126");
  EXPECT_EQ(report.Correction, CorrectionOutcome::TooLong);
  EXPECT_EQ(expression.view(), typed);
  EXPECT_EQ(ErrorPos, typed.size() + 1);
}

TEST(Correction, CursorBehindA255CharacterRewrite) {
  ScopedSettings scoped({.Flags = CorrectExpression});
  // Two values "11" and 83 values "1" are written "11; 11; 1; ...; 1":
  // 4 * 2 + 3 * 83 - 2 = 255 characters.
  std::string typed = "11,11";
  for (int i = 0; i < 83; ++i) typed += ",1";
  ShortString expression = ToCp866(typed);
  EvaluationReport report;
  EvaluateExpressionReporting(expression, report);
  ASSERT_EQ(ErrorText.view(), "");
  EXPECT_EQ(report.Correction, CorrectionOutcome::Rewritten);
  EXPECT_EQ(expression.size(), 255u);
  EXPECT_EQ(expression.view().substr(0, 12), "11; 11; 1; 1");
  EXPECT_EQ(ErrorPos, 256);
}

}  // namespace
}  // namespace vx::calctest

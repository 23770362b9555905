// The operator table, name lookup, normalisation and tokenizing.

#include <gtest/gtest.h>

#include <string>

#include "calc/normalise.h"
#include "calc/operator_table.h"
#include "calc/tokenizer.h"
#include "calc_test_support.h"

namespace vx::calctest {
namespace {

// The second build must add nothing, since 151 entries after two calls only holds if building can
// be repeated. Codes 1 and 2, which the tokenizer rows below report for plus and minus as c1 and
// c2, are named by single marker bytes rather than by the typed signs.
TEST(OperatorTable, HoldsTheVocabulary) {
  BuildOperatorTable();
  BuildOperatorTable();  // idempotent
  EXPECT_EQ(OperatorList.size(), 151u);
  EXPECT_EQ(OperatorTable[1].Name, "\xC5");
  EXPECT_EQ(OperatorTable[2].Name, "\xC4");
  struct Row {
    int code;
    const char* name;
    int priority;
    int operands;
  };
  // Each row pins the name, priority and Operands value stored at a fixed code, so moving an entry
  // within the table breaks its row.
  for (const Row& r : {Row{3, "*", 2, 3}, Row{6, "mod", 2, 3}, Row{9, "int", 4, 2}, Row{13, "^", 3, 3},
                       Row{15, "!", 3, 1}, Row{16, "log", 4, 6}, Row{29, "cosec", 4, 2}, Row{37, "geom", 4, 6}}) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(OperatorTable[r.code].Name, r.name);
    EXPECT_EQ(OperatorTable[r.code].Priority, r.priority);
    EXPECT_EQ(OperatorTable[r.code].Operands, r.operands);
  }
  EXPECT_EQ(OperatorTable[4].Apply(6, 3), Real48(2));   // the left operand comes first
  EXPECT_EQ(OperatorTable[7].Apply(0, -2), Real48(2));  // one operand: the second
  // Every name but the markers and the constants is found as its own code.
  for (int code = 3; code <= kOperatorCount; ++code) {
    std::string name(OperatorTable[code].Name);
    EXPECT_EQ(LookUpName(name, false).Code, code) << name;
  }
}

TEST(OperatorTable, LooksUpNamesAndAbbreviations) {
  struct Row {
    const char* name;
    bool abbreviations;
    NameKind kind;
    const char* full;  // the name the code stands for
  };
  // Full names resolve with or without abbreviations. A prefix resolves only with abbreviations on
  // and only when it fits one name ('cu' to cube, 'si' to sin). 's' or 'sq' fit several names and
  // come back as kAmbiguous, and 'p' reaches pi as a kind of its own, not as an operator code.
  for (const Row& r : {
           Row{"ar", false, NameKind::kOperator, "ar"},
           Row{"sqr", false, NameKind::kOperator, "sqr"},
           Row{"cos", false, NameKind::kOperator, "cos"},
           Row{"cth", false, NameKind::kOperator, "cth"},
           Row{"cth", true, NameKind::kOperator, "cth"},
           Row{"pi", false, NameKind::kPi, ""},
           Row{"cu", false, NameKind::kUnknown, ""},
           Row{"cu", true, NameKind::kOperator, "cube"},
           Row{"fr", true, NameKind::kOperator, "frac"},
           Row{"si", true, NameKind::kOperator, "sin"},
           Row{"d", true, NameKind::kOperator, "div"},
           Row{"p", true, NameKind::kPi, ""},
           Row{"arcs", true, NameKind::kOperator, "arcsin"},
           Row{"cose", true, NameKind::kOperator, "cosec"},
           Row{"sq", true, NameKind::kAmbiguous, ""},
           Row{"s", true, NameKind::kAmbiguous, ""},
           Row{"c", true, NameKind::kAmbiguous, ""},
           Row{"m", true, NameKind::kAmbiguous, ""},
           Row{"a", true, NameKind::kAmbiguous, ""},
           Row{"t", true, NameKind::kAmbiguous, ""},
           Row{"l", true, NameKind::kAmbiguous, ""},
           Row{"arcc", true, NameKind::kAmbiguous, ""},
           Row{"ct", true, NameKind::kAmbiguous, ""},
           Row{"cot", true, NameKind::kUnknown, ""},
           Row{"arcsin", false, NameKind::kOperator, "arcsin"},
           Row{"x", true, NameKind::kUnknown, ""},
       }) {
    SCOPED_TRACE(std::string(r.name) + (r.abbreviations ? " with abbreviations" : ""));
    NameLookup found = LookUpName(r.name, r.abbreviations);
    EXPECT_EQ(found.Kind, r.kind);
    // The code is checked only for operators; for pi, ambiguous and unknown names the kind alone
    // is compared.
    if (r.kind == NameKind::kOperator) {
      EXPECT_EQ(OperatorTable[found.Code].Name, r.full);
    }
  }
}

// The typed UTF-8 is converted to code page 866 and normalised with the current DigitSet, so the
// radix set by the enclosing ScopedSettings decides which letters count as digits. The result is
// converted back so that rows can be written readably.
std::string WorkTextOf(const std::string& typed) {
  ExpressionBuffer work;
  Normalise(ToCp866(typed).view(), work, DigitSet);
  return Cp866ToUtf8(work.View());
}

TEST(Normalise, FoldsCaseAndMarksConstantsAndSigns) {
  ScopedSettings scoped({});
  // ┼ and ─ are the operator markers, е the constant e.
  struct Row {
    const char* typed;
    const char* work;
  };
  for (const Row& r : {
           // The work text is the typed text with one space on each side and one character per
           // typed character, so positions survive. A run of signs folds into one marker and the
           // consumed signs become spaces: '2--3' gives a plus and a blank. An 'e' stays an
           // exponent letter only between a digit and a digit or a single sign and digit, keeping
           // that sign plain. Anywhere else it becomes the constant, as in '1e--5'.
           Row{"6:3", " 6/3 "},     Row{"2E3", " 2e3 "},       Row{"SIN 30", " sin 30 "},
           Row{"1e5", " 1e5 "},     Row{"1e-5", " 1e-5 "},     Row{"2.5e-3", " 2.5e-3 "},
           Row{"2e+1", " 2e+1 "},   Row{"e", " е "},           Row{"e+1", " е┼1 "},
           Row{"2e", " 2е "},       Row{"exp", " exp "},       Row{"sec", " sec "},
           Row{"2e-pi", " 2е─pi "}, Row{"2+e+1", " 2┼е┼1 "},   Row{"2exp(1)", " 2exp(1) "},
           Row{"1e--5", " 1е┼ 5 "}, Row{"2--3", " 2┼ 3 "},     Row{"2 - - -3", " 2 ─    3 "},
           Row{"5+-+2", " 5─  2 "}, Row{"cube-1", " cube─1 "}, Row{"е", " е "},
       }) {
    SCOPED_TRACE(r.typed);
    EXPECT_EQ(WorkTextOf(r.typed), r.work);
  }
}

TEST(Normalise, KeepsDigitLettersOfTheRadix) {
  {
    ScopedSettings scoped({.Radix = 16});
    // In base 16 the letters are digits, not names, so they keep their typed case.
    EXPECT_EQ(WorkTextOf("FF+ff"), " FF┼ff ");
    EXPECT_EQ(WorkTextOf("1eA"), " 1eA ");  // an exponent written in base 16
    EXPECT_EQ(WorkTextOf("Ae"), " Aе ");    // a digit letter makes no name
  }
  {
    // Radix 1 is the Roman setting that the no-heap test evaluates numerals under. The numeral
    // letters keep either case, while a following e still becomes the constant.
    ScopedSettings scoped({.Radix = 1});
    EXPECT_EQ(WorkTextOf("XIV-xiv"), " XIV─xiv ");
    EXPECT_EQ(WorkTextOf("Xe"), " Xе ");
  }
}

TEST(Tokenize, GivesTokensPrioritiesAndOrder) {
  ScopedSettings scoped({});
  WorkState s;
  Normalise("2*(3+4)-sin 30", s.WorkText, DigitSet);
  ASSERT_TRUE(Tokenize(s, DigitSet, 10, false));
  ASSERT_EQ(s.TokenCount, 8);
  std::uint16_t expected[] = {1, 256, 2, 257, 3, 258, 259, 4};
  // Values below 256 are operand slots in order of appearance, so 2, 3, 4 and 30 are slots 1 to 4.
  // Values from 256 up are operator occurrences numbered left to right: *, +, - and sin.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(s.TokenList[i], expected[i]) << i;
  EXPECT_EQ(s.OccurrenceOf(256).Priority, 2);
  EXPECT_EQ(s.OccurrenceOf(257).Priority, 5);
  EXPECT_EQ(s.OccurrenceOf(258).Priority, 1);
  EXPECT_EQ(s.OccurrenceOf(259).Priority, 4);
  // The leading space makes a work-text index equal the 1-based column of the typed text, so the
  // 's' of sin is typed character 9.
  EXPECT_EQ(s.OccurrenceOf(259).Position, 9);
  // Occurrences are listed by descending priority: plus 5, sin 4, times 2, minus 1.
  std::uint16_t order[] = {257, 259, 256, 258};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(s.EvaluationOrder[i], order[i]) << i;
  EXPECT_EQ(s.OperandValues[4], Real48(30));
}

TEST(Tokenize, ImplicitOperationsAndTheirLevels) {
  ScopedSettings scoped({});
  struct Row {
    const char* typed;
    const char* tokens;  // n operand, c<code>@<priority>
  };
  auto describe = [](const WorkState& s) {
    std::string out;
    for (int i = 0; i < s.TokenCount; ++i) {
      std::uint16_t t = s.TokenList[i];
      if (!out.empty()) out += ' ';
      if (IsOccurrence(t)) {
        out += "c" + std::to_string(s.OccurrenceOf(t).Code) + "@" + std::to_string(s.OccurrenceOf(t).Priority);
      } else {
        // 'z' marks an operand slot that the tokenizer invented as the left side of a sign.
        out += s.ImplicitZero[t] ? "z" : "n";
      }
    }
    return out;
  };
  for (const Row& r : {
           // Adjacency inserts code 3: at 6 after a number, at 2 between two brackets. A space, a
           // number after a constant, or a bracket after the constant e leaves two bare operands.
           // A minus at the start, after '(' or ';', or inside bars gets a zero operand, but not
           // after '*' or ','. Compared with its priority elsewhere, the minus gets 5 inside '('
           // and sin gets 8 after an implicit product.
           Row{"2(3)", "n c3@6 n"},
           Row{"(1)(2)", "n c3@2 n"},
           Row{"2pi+1", "n c3@6 n c1@5 n"},
           Row{"[2.7]+1", "c9@8 n c1@5 n"},
           Row{"{2.7}", "c10@8 n"},
           Row{"[ ]", ""},
           Row{"-3", "z c2@1 n"},
           Row{"(-3)", "z c2@5 n"},
           Row{"1;-3", "n z c2@1 n"},
           Row{"1,-3", "n c2@1 n"},
           Row{"2*-3", "n c3@2 c2@1 n"},
           Row{"|-5|", "z c2@1 n"},
           Row{"pi2", "n n"},
           Row{"2 (3)", "n n"},
           Row{"e(1)", "n n"},
           Row{"2sin 30", "n c3@6 c20@8 n"},
           Row{"5!", "n c15@3"},
       }) {
    SCOPED_TRACE(r.typed);
    WorkState s;
    Normalise(r.typed, s.WorkText, DigitSet);
    ASSERT_TRUE(Tokenize(s, DigitSet, 10, false));
    EXPECT_EQ(describe(s), r.tokens);
  }
}

TEST(Limits, TheLastTokenOfA255CharacterExpressionIsRead) {
  ScopedSettings scoped({});
  std::string ones = "1";
  while (ones.size() < 255) ones += "+1";
  ASSERT_EQ(ones.size(), 255u);
  EXPECT_EQ(Evaluate(ones).Result, "128");
  std::string eleven = "11";
  while (eleven.size() < 254) eleven += "+1";
  ASSERT_EQ(eleven.size(), 254u);
  EXPECT_EQ(Evaluate(eleven).Result, "137");
  std::string pi = std::string(251, ' ') + "2+pi";
  EXPECT_EQ(Evaluate(pi).Result, "5.1416");
  std::string name = std::string(250, ' ') + "sin30";
  EXPECT_EQ(Evaluate(name).Result, "0.5");
}

TEST(Limits, AnExpressionBeyondTheTablesIsRefused) {
  ScopedSettings scoped({});
  // Each "[-" makes three tokens (int, the zero of the sign, the minus).
  std::string fits;
  // 84 pairs make 252 tokens, and with the final operand that is 253, which is accepted. 85 pairs
  // make 256 tokens, which is refused. The 84 negations cancel in pairs, leaving 1.
  for (int i = 0; i < 84; ++i) fits += "[-";
  EXPECT_EQ(Evaluate(fits + "1").Result, "1");
  std::string beyond;
  for (int i = 0; i < 85; ++i) beyond += "[-";
  Outcome o = Evaluate(beyond + "1");
  EXPECT_EQ(o.Error, "Слишком длинное выражение.");
  // The error points at the final '1', which follows 170 characters of pairs.
  EXPECT_EQ(o.Position, 171);
  EXPECT_EQ(o.Result, "");
}

TEST(Limits, OddSettingsDoNotStopTheEvaluator) {
  // Radices 0 and above 36 are taken as 10 by the number conversion; a count
  // of 0 significant digits as 1.
  for (int radix : {0, 37, 255}) {
    SCOPED_TRACE(radix);
    ScopedSettings scoped({.Radix = radix, .Flags = CorrectExpression | ErrorInfo});
    EXPECT_EQ(Evaluate("2*(3+4)").Result, "14");
    EXPECT_EQ(Evaluate("1/0").Error, "Деление на 0.");
  }
  // With one significant digit pi is rounded to 3 in the product, giving 6, and in the corrected
  // expression as well.
  ScopedSettings scoped({.Flags = CorrectExpression, .Digits = 0});
  Outcome o = Evaluate("2*pi");
  EXPECT_EQ(o.Result, "6");
  EXPECT_EQ(o.Expression, "2 * 3");
}

}  // namespace
}  // namespace vx::calctest

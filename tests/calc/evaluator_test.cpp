// Evaluator tests: "input text -> result text", failures with their messages
// and cursor positions as rows of their own.

#include <gtest/gtest.h>

#include "calc_test_support.h"

namespace vx::calctest {
namespace {

// One successful row: the typed text and the exact result text expected, with several values
// joined by "; ".
struct ResultCase {
  const char* input;
  const char* result;
};

// Applies the settings for the whole list and restores the previous ones on return. Each row must
// succeed with ErrorPos 0 and leave the typed text untouched, because no settings used in this
// file turn on CorrectExpression. EXPECT rather than ASSERT lets every row of a list report its
// own failure.
void ExpectResults(const Settings& settings, std::initializer_list<ResultCase> cases) {
  ScopedSettings scoped(settings);
  for (const ResultCase& c : cases) {
    SCOPED_TRACE(c.input);
    Outcome o = Evaluate(c.input);
    EXPECT_EQ(o.Error, "") << o;
    EXPECT_EQ(o.Result, c.result) << o;
    EXPECT_EQ(o.Position, 0) << o;
    EXPECT_EQ(o.Expression, c.input) << "the expression must stay as typed";
  }
}

// One failing row: the expected message and the ErrorPos it must set, counted from 1 in the typed
// text, for example 2 for the slash of "1/0".
struct FaultCase {
  const char* input;
  const char* error;
  int position;
};

// Counterpart of ExpectResults for failures: no result text at all, even where several values were
// typed, and the typed text kept as it was.
void ExpectFaults(const Settings& settings, std::initializer_list<FaultCase> cases) {
  ScopedSettings scoped(settings);
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.input);
    Outcome o = Evaluate(c.input);
    EXPECT_EQ(o.Error, c.error) << o;
    EXPECT_EQ(o.Result, "") << o;
    EXPECT_EQ(o.Position, c.position) << o;
    EXPECT_EQ(o.Expression, c.input) << "the expression must stay as typed";
  }
}

// The rows show that ^ groups to the left (2^3^2 is (2^3)^2 = 64), and that a minus after a comma
// is subtraction ("1,-3" is 1 - 3 = -2) while after a semicolon it starts a new signed value. A
// run of signs collapses: 2 - - -3 is 2 - 3 = -1.
TEST(Evaluator, PrioritiesBracketsAndGrouping) {
  ExpectResults({}, {
                        {"2*(3+4)-sin 30", "13.5"},
                        {"2+3*4", "14"},
                        {"(2+3)*4", "20"},
                        {"2^3^2", "64"},
                        {"10-2-3", "5"},
                        {"12/2/3", "2"},
                        {"6:3", "2"},
                        {"5!", "120"},
                        {"log(2,8)", "3"},
                        {"log 2 8", "3"},
                        {"max(1,7)", "7"},
                        {"ar(1,2,3)", "1.5; 3"},
                        {"min(3,5,7)", "3; 7"},
                        {"2*(-3)", "-6"},
                        {"1,-3", "-2"},
                        {"1;-3", "1; -3"},
                        {"min(1;-2)", "-2"},
                        {"1 2 3", "1; 2; 3"},
                        {"1,2,3", "1; 2; 3"},
                        {"1;2;3", "1; 2; 3"},
                        {",", ""},
                        {";;", ""},
                        {"-3", "-3"},
                        {"(-3)", "-3"},
                        {"[-3]", "-3"},
                        {"|-5|", "-5"},
                        {"2--3", "5"},
                        {"2-+-3", "5"},
                        {"2 - - -3", "-1"},
                        {"5+-+2", "3"},
                    });
}

// With 5 significant digits, 10/2(3+4)-1 is 10/(2*7 - 1) = 10/13 = 0.76923, and 1/2pi+1 is
// 1/(2*3.14159 + 1) = 0.1373. A blank between the parts gives separate values instead of a
// product.
TEST(Evaluator, ImplicitProductsAndTheirLevels) {
  ExpectResults({}, {
                        {"2pi", "6.2832"},
                        {"2 pi", "2; 3.1416"},
                        {"pi2", "3.1416; 2"},
                        {"sin30", "0.5"},
                        {"sin 30", "0.5"},
                        {"2sin30", "1"},
                        {"2(3+4)", "14"},
                        {"(1+2)(3+4)", "21"},
                        {"(1+2) (3+4)", "3; 7"},
                        // The extra level of a product and of a [ ] or { } group
                        // stays in force until a closing bracket takes it back.
                        {"10/2(3+4)-1", "0.76923"},
                        {"1/2pi+1", "0.1373"},
                        {"2*[3.5]+1", "8"},
                        {"[2.7]", "2"},
                        {"{2.7}", "0.7"},
                        {"[2.7]+1", "3"},
                        {"3[ ]", "3"},
                        {"3{", "3"},
                        {"{ (2.5)", "0.5"},
                    });
}

// An e after a number is an exponent only before a digit or signed digit (2.5e-3 is 0.0025).
// Otherwise it is the constant in a product, so 2e is 2 * 2.7183 = 5.4366. The result 1e5 stays in
// exponent form.
TEST(Evaluator, TheConstantE) {
  ExpectResults({}, {
                        {"e", "2.7183"},
                        {"e+1", "3.7183"},
                        {"2e", "5.4366"},
                        {"1e5", "1e5"},
                        {"1e-5", "1e-5"},
                        {"2e+1", "20"},
                        {"2.5e-3", "0.0025"},
                        {"2E3", "2000"},
                        {"exp 1", "2.7183"},
                        {"sec 60", "2"},
                        // A sign after an e belongs to an exponent only when a
                        // digit follows, and a number never takes the e of a name.
                        {"2e-pi", "2.295"},
                        {"1e", "2.7183"},
                        {"2+1e", "4.7183"},
                        {"2+e+1", "5.7183"},
                        {"2exp(1)", "5.4366"},
                        {"2e-1", "0.2"},
                        {"е", "2.7183"},
                    });
}

// Full names are accepted in capitals too (ABS). With UseAbbreviations, shortened names such as cu
// and arcs stand for cube and arcsin, and full names keep working alongside.
TEST(Evaluator, NamesAndAbbreviations) {
  ExpectResults({}, {
                        {"arcsinh 1", "90"},
                        {"sqr 3", "9"},
                        {"cth 1", "1.313"},
                        {"ABS(-2)", "2"},
                    });
  ExpectResults({.Flags = UseAbbreviations}, {
                                                 {"cu 2", "8"},
                                                 {"fr 2.5", "0.5"},
                                                 {"si 30", "0.5"},
                                                 {"5 d 2", "2"},
                                                 {"p", "3.1416"},
                                                 {"arcs 1", "90"},
                                                 {"cose 30", "2"},
                                                 {"cth 1", "1.313"},
                                                 {"sqr 3", "9"},
                                                 {"ar 1 2", "1.5"},
                                                 {"cos 60", "0.5"},
                                             });
}

// Blank text and brackets or bars around nothing give no result and no error, with the cursor at 1
// and the expression emptied. That is why these rows cannot go through ExpectResults, which
// expects position 0 and the text kept.
TEST(Evaluator, EmptyExpressions) {
  ScopedSettings scoped({});
  for (const char* input : {"", "   ", "( )", "[{}]|"}) {
    SCOPED_TRACE(input);
    Outcome o = Evaluate(input);
    EXPECT_EQ(o.Result, "");
    EXPECT_EQ(o.Error, "");
    EXPECT_EQ(o.Position, 1);
    EXPECT_EQ(o.Expression, "");
  }
}

// The message names the operand that is missing, and the position is that of the operator lacking
// it, e.g. 4 for the trailing * of "1+2*". "2*-3" fails at the *, so a negative right operand
// needs brackets, as in "2*(-3)".
TEST(Evaluator, OperandFaults) {
  ExpectFaults({}, {
                       {"!5", "Отсутствует левый операнд.", 1},
                       {"sin", "Отсутствует правый операнд.", 1},
                       {"min 3", "Отсутствует последний операнд.", 1},
                       {"2*-3", "Отсутствует правый операнд.", 2},
                       {"min(1,-2)", "Отсутствует последний операнд.", 1},
                       {"1+2*", "Отсутствует правый операнд.", 4},
                       {"3 * / 4", "Отсутствует правый операнд.", 3},
                   });
}

// Faults raised while computing point at the operator or function that failed: the + of
// "1e38+1e38" is character 5, and sqrt in "2 + sqrt(-4)" starts at 5.
TEST(Evaluator, KernelFaultsPointAtTheOperator) {
  ExpectFaults({}, {
                       {"1/0", "Деление на 0.", 2},
                       {"2 + sqrt(-4)", "Под корнем отрицательное число.", 5},
                       {"1e38+1e38", "Переполнение при сложении", 5},
                       {"ln 0", "Натуральный логарифм не вычисляется: аргумент равен 0.", 1},
                       // A failed implicit product leaves the cursor where it was.
                       {"2(1e30)(1e30)", "Переполнение при умножении.", 0},
                   });
}

// A character that starts no token gives a syntax error at its own position. A letter run naming
// no operator gives the unknown-operator message at its first letter, and a number with a second
// point is reported as too large, like 1e39.
TEST(Evaluator, TokenFaults) {
  ExpectFaults({}, {
                       {"2=3", "Синтаксическая ошибка.", 2},
                       {"2#", "Синтаксическая ошибка.", 2},
                       {"1+ж", "Синтаксическая ошибка.", 3},
                       {"cot 1", "Неизвестный оператор", 1},
                       {"2+foo", "Неизвестный оператор", 3},
                       {"cu 2", "Неизвестный оператор", 1},
                       {"1e39", "Слишком большое число", 1},
                       {"1.2.3", "Слишком большое число", 1},
                   });
  // With abbreviations on, a prefix fitting more than one name is reported as ambiguous at its
  // first letter (5 in "1 + s 2"), while cot still gives the unknown-operator message.
  ExpectFaults({.Flags = UseAbbreviations}, {
                                                {"sq 2", "Не пойму, какой именно оператор вы имеете в виду.", 1},
                                                {"1 + s 2", "Не пойму, какой именно оператор вы имеете в виду.", 5},
                                                {"c 1", "Не пойму, какой именно оператор вы имеете в виду.", 1},
                                                {"m 1", "Не пойму, какой именно оператор вы имеете в виду.", 1},
                                                {"a 1", "Не пойму, какой именно оператор вы имеете в виду.", 1},
                                                {"t 1", "Не пойму, какой именно оператор вы имеете в виду.", 1},
                                                {"l 1", "Не пойму, какой именно оператор вы имеете в виду.", 1},
                                                {"arcc 1", "Не пойму, какой именно оператор вы имеете в виду.", 1},
                                                {"ct 1", "Не пойму, какой именно оператор вы имеете в виду.", 1},
                                                {"cot 1", "Неизвестный оператор", 1},
                                            });
}

// An "e" next to a letter is a letter, so e's side by side form a name: it
// is reported from its first letter, with abbreviations off and on, and no
// e of it is read as an exponent or as the constant.
TEST(Evaluator, NamesMadeOfEs) {
  for (const std::uint8_t flags : {std::uint8_t{0}, UseAbbreviations}) {
    SCOPED_TRACE(flags);
    ExpectFaults({.Flags = flags}, {
                                       {"ee", "Неизвестный оператор", 1},
                                       {"eee", "Неизвестный оператор", 1},
                                       {"eex", "Неизвестный оператор", 1},
                                       {"xe", "Неизвестный оператор", 1},
                                       {"2ee", "Неизвестный оператор", 2},
                                       {"ee2", "Неизвестный оператор", 1},
                                       {"1+ee 2", "Неизвестный оператор", 3},
                                       {"2e5ee", "Неизвестный оператор", 4},
                                   });
    // With a blank or digit between, the e's read as usual: two constants, 2 * e = 5.4366, and an
    // exponent in 2e3.
    ExpectResults({.Flags = flags}, {{"e e", "2.7183; 2.7183"}, {"2e", "5.4366"}, {"2e3", "2000"}});
  }
}

// With ErrorInfo the brackets are matched first. A missing closer is reported just behind the last
// non-blank character, so trailing blanks do not move it. A surplus closer is reported at its own
// position.
TEST(Evaluator, BracketCheckWithErrorInfo) {
  ExpectFaults({.Flags = ErrorInfo}, {
                                         {"(1+2", "Ожидается \")\"", 5},
                                         {"(1+2   ", "Ожидается \")\"", 5},
                                         {"1+2)", "Лишняя скобка.", 4},
                                         {"[1+2", "Ожидается \"]\"", 5},
                                         {"{1", "Ожидается \"}\"", 3},
                                         {"(1]", "Ожидается \")\"", 4},
                                         {")1(", "Лишняя скобка.", 1},
                                     });
  // Without the check, a surplus closing bracket is ignored and an open one
  // never closes.
  ExpectResults({}, {{"(1+2", "3"}, {"1+2)*3", "7"}, {"|1|", "1"}});
}

// Hexadecimal and Roman digits are capitals only, so ff and xiv are unknown names. In hexadecimal
// 0.8 * 2 is 0.5 * 2 = 1. In binary the exponent is binary too: 1e11 is 1 * 2^3 = 1000. Roman
// results are whole numbers, so 10/4 = 2.5 gives III and 10 * e ≈ 27.18 gives XXVII.
TEST(Evaluator, OtherNumberSystems) {
  ExpectResults({.Radix = 16}, {{"FF", "FF"}, {"FF+1", "100"}, {"2*A", "14"}, {"0.8*2", "1"}, {"Ae", "1B.2ED"}});
  ExpectFaults(
      {.Radix = 16},
      {{"ff", "Неизвестный оператор", 1}, {"G", "Неизвестный оператор", 1}, {"2=", "Синтаксическая ошибка.", 2}});
  ExpectResults({.Radix = 2}, {{"1010 mod 11", "1"}, {"101.1", "101.1"}, {"1e11", "1000"}, {"-11", "-11"}});
  ExpectFaults({.Radix = 2}, {{"102", "Синтаксическая ошибка.", 3}});
  ExpectResults({.Radix = 1}, {{"XIV", "XIV"}, {"MCMXCIV+I", "MCMXCV"}, {"X/IV", "III"}, {"Xe", "XXVII"}});
  ExpectFaults({.Radix = 1}, {{"xiv", "Неизвестный оператор", 1}, {"X+5", "Синтаксическая ошибка.", 3}});
}

// Degrees are the default, so arcsin 1 gives 90; Angle = 1 gives radians, pi/2 = 1.5708.
TEST(Evaluator, DegreesAndRadians) {
  ExpectResults({}, {{"sin 30", "0.5"}, {"arcsin 1", "90"}});
  ExpectResults({.Angle = 1}, {{"arcsin 1", "1.5708"}, {"sin(pi/6)", "0.5"}});
}

}  // namespace
}  // namespace vx::calctest

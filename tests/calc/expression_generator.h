/*
 * Builds text by recursive descent. Next joins one or more Expressions, and an Expression chains
 * Terms with binary operators. A Term is a Factor with an optional factorial, and a Factor is a
 * number, constant, group, function call, two-argument call, implicit product or bar pair. Depth
 * grows by one on each nested group, bar or argument list, and Factor starts no further nesting
 * from depth 3, which bounds the text. Every choice draws from one mt19937 seeded in the
 * constructor, so equal seeds and options give the same sequence.
 */
#pragma once
// A random generator of calculator expressions for property tests: numbers of
// the working system, binary operators, prefix, postfix and two-argument
// functions, round and square brackets and braces, bars, implicit products,
// unary signs, separators and varied blanks. Most of what it writes is valid;
// the rest fails to evaluate and is skipped by the tests.

#include <random>
#include <string>

namespace vx::calctest {

struct GeneratorOptions {
  int Radix = 10;         // 1 for Roman numerals
  bool Constants = true;  // pi and e
  bool Abbreviations = false;
  // Only operations without jumps (no int, frac, sgn, !, div, mod, [ ], { }),
  // so that values written out with 11 digits change results only slightly.
  bool Continuous = false;
};

class ExpressionGenerator {
 public:
  ExpressionGenerator(unsigned seed, GeneratorOptions options) : random_(seed), options_(options) {}

  std::string Next() {
    std::string text = Expression(0);
    // In 25% of calls this adds 0 to 2 further values (Pick(3)), each after a separator. ";-"
    // gives the next value a sign, and a lone blank also separates values.
    int values = Chance(25) ? Pick(3) : 0;
    for (int i = 0; i < values; ++i) text += Choose({",", ";", " ", "; ", ";-", " , "}) + Expression(1);
    return text;
  }

 private:
  std::string Expression(int depth) {
    std::string text = Term(depth);
    // Up to two more operators below depth 2, and at most one deeper.
    int more = Pick(depth < 2 ? 3 : 2);
    for (int i = 0; i < more; ++i) text += Blank() + BinaryOperator() + Blank() + Term(depth);
    return text;
  }

  std::string Term(int depth) {
    std::string text = Factor(depth);
    if (!options_.Continuous && Chance(6)) text += "!";
    return text;
  }

  std::string Factor(int depth) {
    // From depth 3 only cases 0 to 3, numbers and constants, remain. Below that, numbers take 3 of
    // the 10 choices.
    int choice = Pick(depth < 3 ? 10 : 4);
    switch (choice) {
      case 0:
      case 1:
      case 2:
        return Number();
      case 3:
        return options_.Constants ? Choose({"pi", "e", "PI"}) : Number();
      case 4:
        return Group(depth);
      case 5:
        return Function() + Choose({" ", "", " "}) + (Chance(50) ? Group(depth) : Number());
      case 6:
        return TwoArguments(depth);
      case 7:
        return Number() + ImplicitRight(depth);
      case 8:
        return Group(depth) + Group(depth);
      default:
        return Chance(50) ? "|" + Sign() + Term(depth + 1) + "|" : Group(depth);
    }
  }

  std::string ImplicitRight(int depth) {
    switch (Pick(4)) {
      case 0:
        return Group(depth);
      case 1:
        return Function() + " " + Number();
      case 2:
        return options_.Constants ? "pi" : Group(depth);
      default:
        return Function() + Group(depth);
    }
  }

  std::string Group(int depth) {
    // Listing "(" twice makes half the groups round. Continuous allows only round ones, since [ ]
    // and { } take integer and fractional parts.
    std::string open = options_.Continuous ? "(" : Choose({"(", "(", "[", "{"});
    std::string close = open == "(" ? ")" : open == "[" ? "]" : "}";
    return open + Sign() + Blank() + Expression(depth + 1) + Blank() + close;
  }

  std::string TwoArguments(int depth) {
    std::string name = Choose({"min", "max", "ar", "geom", "log"});
    std::string a = Expression(depth + 1);
    std::string b = Expression(depth + 1);
    // A sign comes only after the semicolon, because after a comma a minus would be read as
    // subtraction, leaving one operand, as in the evaluator row min(1,-2).
    switch (Pick(3)) {
      case 0:
        return Name(name) + "(" + a + "," + b + ")";
      case 1:
        return Name(name) + "(" + a + ";" + Sign() + b + ")";
      default:
        return Name(name) + " " + Number() + " " + Number();
    }
  }

  std::string Function() {
    if (options_.Continuous)
      return Name(Choose({"abs", "sqr", "cube", "sqrt", "lg", "ln", "exp", "sin", "cos", "arctg", "sh", "ch", "th"}));
    return Name(
        Choose({"abs", "sgn", "int",    "frac",   "sqr",   "cube",   "sqrt", "lg",    "ln", "exp", "sin", "cos",
                "tg",  "ctg", "arcsin", "arccos", "arctg", "arcctg", "sec",  "cosec", "sh", "ch",  "th",  "cth"}));
  }

  // A name, now and then abbreviated (where that stays unambiguous) or in capitals.
  std::string Name(const std::string& name) {
    if (options_.Abbreviations && Chance(30)) {
      if (name == "cube") return "cu";
      if (name == "frac") return "fr";
      if (name == "arcsin") return "arcs";
      if (name == "cosec") return "cose";
      if (name == "geom") return "ge";
    }
    // Capitals only in decimal and binary, since in hexadecimal and Roman capital letters are
    // digits. Subtracting 32 maps ASCII lowercase to capitals, which works because every name here
    // is lowercase letters.
    if ((options_.Radix == 10 || options_.Radix == 2) && Chance(10)) {
      std::string upper = name;
      for (char& c : upper) c = static_cast<char>(c - 32);
      return upper;
    }
    return name;
  }

  std::string BinaryOperator() {
    // Repeated entries weight the choice. "--" and "+-" make sign runs that the evaluator
    // collapses, as in 2--3 = 5.
    if (options_.Continuous) return Choose({"+", "-", "*", "/", "+", "-", "*", ":", "--", "+-"});
    return Choose({"+", "-", "*", "/", "^", "+", "-", "*", " div ", " mod ", ":", "--", "+-"});
  }

  std::string Sign() { return Chance(20) ? Choose({"-", "+", "- "}) : ""; }
  std::string Blank() { return Chance(25) ? " " : ""; }

  // Fixed tables per system. Any Radix other than 1, 2 and 16 gets the decimal table. The Roman
  // table has no zero.
  std::string Number() {
    switch (options_.Radix) {
      case 1:
        return Choose({"I", "II", "IV", "V", "IX", "X", "XII", "XL", "L", "XC", "C", "CD", "D", "M", "MCM"});
      case 2:
        return Choose({"0", "1", "10", "11", "101", "110", "1.1", "0.01", "1e11", "1e-1", "1111"});
      case 16:
        return Choose({"0", "1", "2", "A", "F", "1F", "FF", "0.8", "A.4", "1e2", "3", "10", "C"});
      default:
        return Choose({"0",   "1",   "2",   "3",    "5",   "7",   "10",   "12",    "30",    "45",  "60",   "90",
                       "100", "0.5", "2.5", "1.25", "0.1", "1e3", "2e-2", "1.5e2", "0.001", "360", "12345"});
    }
  }

  bool Chance(int percent) { return Pick(100) < percent; }
  // Uniform over 0..n-1, so Chance(p) is true with probability p/100.
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  std::string Choose(std::initializer_list<const char*> items) {
    return *(items.begin() + Pick(static_cast<int>(items.size())));
  }

  std::mt19937 random_;
  GeneratorOptions options_;
};

}  // namespace vx::calctest

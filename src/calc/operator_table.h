#pragma once
// The vocabulary of the expression language: the 37 operators and functions
// with their base priorities, operand kinds, kernel operations and printed
// names, the list that typed names are looked up in, and the three marker
// bytes that stand for tokens inside the work text.

#include <array>
#include <cstdint>
#include <string_view>

#include "numeric/real48.h"

namespace vx {

// Markers inside the work text: the operators plus and minus (so that they are
// not taken for the sign of an exponent) and the constant e (the Cyrillic
// small ie, which may also be typed directly).
inline constexpr char PlusChar = '\xC5';
inline constexpr char MinusChar = '\xC4';
inline constexpr char ConstantEChar = '\xA5';

// Bits of OperatorEntry::Operands.
inline constexpr std::uint8_t OperandLeft = 1;    // the operand token just before it
inline constexpr std::uint8_t OperandRight = 2;   // the operand token just after it
inline constexpr std::uint8_t OperandSecond = 4;  // one more operand token after that

// Codes that the tokenizer and the correction refer to by name.
inline constexpr std::uint8_t kCodePlus = 1;
inline constexpr std::uint8_t kCodeMinus = 2;
inline constexpr std::uint8_t kCodeMultiply = 3;
inline constexpr std::uint8_t kCodeDivide = 4;
inline constexpr std::uint8_t kCodeInt = 9;
inline constexpr std::uint8_t kCodeFrac = 10;
inline constexpr std::uint8_t kCodePower = 13;
inline constexpr std::uint8_t kCodeFactorial = 15;
inline constexpr int kOperatorCount = 37;

struct OperatorEntry {
  std::uint8_t Priority = 0;  // 1..4, higher binds tighter
  std::uint8_t Operands = 0;  // OperandLeft | OperandRight | OperandSecond
  Real48 (*Unary)(Real48) = nullptr;
  Real48 (*Binary)(Real48, Real48) = nullptr;
  std::string_view Name;  // printed name, at most 6 characters

  bool Takes(std::uint8_t bit) const { return (Operands & bit) != 0; }
  // A one-operand operation gets `second`; a two-operand one (first, second).
  Real48 Apply(Real48 first, Real48 second) const { return Binary ? Binary(first, second) : Unary(second); }
};

// Indexed by code 1..37; entry 0 is unused.
extern std::array<OperatorEntry, kOperatorCount + 1> OperatorTable;

// The names typed names are looked up in, in the order that makes a name which
// begins a longer one ("ar", "sqr", "cos") exact: a blank, then every name
// followed by one blank, the last without.
inline constexpr std::string_view OperatorList =
    " \xC5 \xC4 * / div mod abs sgn int frac sqr cube ^ sqrt ! ar geom min max log lg \xA5 ln exp pi "
    "sin cos tg ctg arcsin arccos arctg arcctg sec cosec sh ch th cth";

enum class NameKind { kOperator, kPi, kUnknown, kAmbiguous };
struct NameLookup {
  NameKind Kind = NameKind::kUnknown;
  std::uint8_t Code = 0;  // for NameKind::Operator
};

// Looks up a name of letters a..z (already cut to 6 letters) in OperatorList.
// A beginning of a name is accepted only with `abbreviations`, and only when it
// begins one name alone.
NameLookup LookUpName(std::string_view name, bool abbreviations);

}  // namespace vx

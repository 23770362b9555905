#include "calc/operator_table.h"

#include "calc/evaluator.h"
#include "numeric/kernel.h"

namespace vx {

namespace {

using Unary = Real48 (*)(Real48);
using Binary = Real48 (*)(Real48, Real48);

constexpr std::uint8_t kBinary = OperandLeft | OperandRight;
constexpr std::uint8_t kPrefix = OperandRight;
constexpr std::uint8_t kPostfix = OperandLeft;
constexpr std::uint8_t kTwoArguments = OperandRight | OperandSecond;

constexpr OperatorEntry BinaryOp(std::uint8_t priority, std::uint8_t operands, Binary op, std::string_view name) {
  return OperatorEntry{priority, operands, nullptr, op, name};
}
constexpr OperatorEntry UnaryOp(std::uint8_t priority, std::uint8_t operands, Unary op, std::string_view name) {
  return OperatorEntry{priority, operands, op, nullptr, name};
}

// The table as it is built at start. Plus and minus print as their markers;
// they become "+" and "-" only when a corrected expression is finished.
constexpr std::array<OperatorEntry, kOperatorCount + 1> kDefinitions = {{
    {},
    BinaryOp(1, kBinary, OpAdd, "\xC5"),
    BinaryOp(1, kBinary, OpSub, "\xC4"),
    BinaryOp(2, kBinary, OpMul, "*"),
    BinaryOp(2, kBinary, OpDivide, "/"),
    BinaryOp(2, kBinary, OpDiv, "div"),
    BinaryOp(2, kBinary, OpMod, "mod"),
    UnaryOp(4, kPrefix, OpAbs, "abs"),
    UnaryOp(4, kPrefix, OpSgn, "sgn"),
    UnaryOp(4, kPrefix, OpInt, "int"),
    UnaryOp(4, kPrefix, OpFrac, "frac"),
    UnaryOp(4, kPrefix, OpSqr, "sqr"),
    UnaryOp(4, kPrefix, OpCube, "cube"),
    BinaryOp(3, kBinary, OpPower, "^"),
    UnaryOp(4, kPrefix, OpSqrt, "sqrt"),
    UnaryOp(3, kPostfix, OpFactorial, "!"),
    BinaryOp(4, kTwoArguments, OpLog, "log"),
    UnaryOp(4, kPrefix, OpLg, "lg"),
    UnaryOp(4, kPrefix, OpLn, "ln"),
    UnaryOp(4, kPrefix, OpExp, "exp"),
    UnaryOp(4, kPrefix, OpSin, "sin"),
    UnaryOp(4, kPrefix, OpCos, "cos"),
    UnaryOp(4, kPrefix, OpTg, "tg"),
    UnaryOp(4, kPrefix, OpCtg, "ctg"),
    UnaryOp(4, kPrefix, OpArcSin, "arcsin"),
    UnaryOp(4, kPrefix, OpArcCos, "arccos"),
    UnaryOp(4, kPrefix, OpArcTg, "arctg"),
    UnaryOp(4, kPrefix, OpArcCtg, "arcctg"),
    UnaryOp(4, kPrefix, OpSec, "sec"),
    UnaryOp(4, kPrefix, OpCosec, "cosec"),
    UnaryOp(4, kPrefix, OpSh, "sh"),
    UnaryOp(4, kPrefix, OpCh, "ch"),
    UnaryOp(4, kPrefix, OpTh, "th"),
    UnaryOp(4, kPrefix, OpCth, "cth"),
    BinaryOp(4, kTwoArguments, OpMin, "min"),
    BinaryOp(4, kTwoArguments, OpMax, "max"),
    BinaryOp(4, kTwoArguments, OpAr, "ar"),
    BinaryOp(4, kTwoArguments, OpGeom, "geom"),
}};

// The code of a full name, 0 for the constants and anything else.
std::uint8_t CodeOfName(std::string_view name) {
  for (int code = 3; code <= kOperatorCount; ++code)
    if (kDefinitions[code].Name == name) return static_cast<std::uint8_t>(code);
  return 0;
}

}  // namespace

// Constant-initialised with the same content BuildOperatorTable writes, so the
// table is complete even for code that runs before the program entry.
std::array<OperatorEntry, kOperatorCount + 1> OperatorTable = kDefinitions;

void BuildOperatorTable() { OperatorTable = kDefinitions; }

namespace {

// The position of the first name at or after `from` that begins with `name`
// (the character after a blank), npos if none.
std::size_t FindBeginning(std::string_view list, std::string_view name, std::size_t from) {
  for (std::size_t at = list.find(' ', from); at != std::string_view::npos; at = list.find(' ', at + 1))
    if (list[at + 1] == name[0] && list.substr(at + 1, name.size()) == name) return at + 1;
  return std::string_view::npos;
}

}  // namespace

NameLookup LookUpName(std::string_view name, bool abbreviations) {
  std::string_view list = OperatorList;
  std::size_t match = name.empty() ? std::string_view::npos : FindBeginning(list, name, 0);
  if (match == std::string_view::npos) return {NameKind::kUnknown, 0};
  std::size_t end = list.find(' ', match);
  if (end == std::string_view::npos) end = list.size();
  if (end != match + name.size()) {
    if (!abbreviations) return {NameKind::kUnknown, 0};
    // Ambiguous when another name, after this one, begins the same way.
    if (FindBeginning(list, name, end) != std::string_view::npos) return {NameKind::kAmbiguous, 0};
  }
  std::string_view full = list.substr(match, end - match);
  if (full == "pi") return {NameKind::kPi, 0};
  std::uint8_t code = CodeOfName(full);
  return code ? NameLookup{NameKind::kOperator, code} : NameLookup{NameKind::kUnknown, 0};
}

}  // namespace vx

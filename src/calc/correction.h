#pragma once
// Expression correction: rewrites a successfully evaluated expression in a
// normalised form (full names, round brackets where the priorities put
// groups, signs collapsed, single blanks, values in the working number system,
// separate values divided by ";"), built from the saved and the final token
// lists of the evaluation.
//
// The rewritten text is kept only when it reads exactly as the typed one: the
// same operands and operators in the same order, applied in the same order.
// Each cosmetic step (square brackets and braces for int and frac, dropping
// redundant brackets, products by juxtaposition, dropping the zero of a unary
// sign) is made one place at a time and kept only where this holds.

#include "calc/work_state.h"
#include "text/short_string.h"

namespace vx {

enum class CorrectionOutcome {
  kRewritten,    // the expression now holds the rewritten text
  kTooLong,      // the rewritten text would not fit 255 characters; kept as typed
  kNoRomanZero,  // a zero that only a unary sign can make stands elsewhere; kept as typed
  kUnfaithful,   // the rewrite would read differently (a fault of the rewrite); kept as typed
};

// `state` is the evaluated state: saved tokens and values, occurrences, the
// evaluation order, and the final token list.
CorrectionOutcome CorrectExpressionText(const WorkState& state, ShortString& expression);

}  // namespace vx

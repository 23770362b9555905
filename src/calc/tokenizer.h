#pragma once
// Turns the work text into operand values, the token list, the operator
// occurrences with their priorities (4 x bracket level + base priority) and
// the order in which the occurrences are to be applied.

#include "calc/work_state.h"
#include "text/char_set.h"

namespace vx {

// Reads state.WorkText (made by Normalise) with the given DigitSet and radix;
// `abbreviations` accepts the beginning of an operator name. Returns false
// after setting ErrorText and state.FaultPosition (1-based, in the typed text).
// Without `readValues` the numbers are delimited but not converted (their
// values stay 0): enough for a check of how a text reads.
bool Tokenize(WorkState& state, const CharSet& digit_set, int radix, bool abbreviations, bool read_values = true);

}  // namespace vx

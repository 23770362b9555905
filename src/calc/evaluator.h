#pragma once
// The expression calculator's entry points.
//
// Before evaluating, the caller sets CalcOptions and rebuilds DigitSet
// (DeriveWorkRadix in numeric/calc_options.h); an empty DigitSet reads no
// number at all.

#include <cstdint>

#include "text/short_string.h"

namespace vx {

// Where the calculator dialog puts the cursor after an evaluation: the 1-based
// position in the typed expression that an error concerns, 1 for an emptied
// expression, the length of a corrected expression + 1, or 0 to leave the
// cursor where it is. Sixteen bits wide, so that the place behind a corrected
// text of 255 characters (256) can be told.
extern std::uint16_t ErrorPos;

// Fills the operator table. Cheap and idempotent; the table is also complete
// before the first call.
void BuildOperatorTable();

// Puts the calc module's process state back as a run starts: no ErrorPos,
// the operator table complete.
void ResetCalcState();

// Evaluates one line of expressions (CP866, at most 255 characters) and
// returns the values, joined by "; ", in the working number system. On
// failure it returns "" and leaves the first message in ErrorText and the
// place of the fault in ErrorPos. The expression is changed only when it holds
// nothing but blanks and brackets (it is emptied) and when CorrectExpression
// is set and the evaluation succeeded (it is replaced by its rewritten form).
// Never throws and never allocates.
ShortString EvaluateExpression(ShortString& expression);

}  // namespace vx

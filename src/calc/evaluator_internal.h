#pragma once
// The evaluator's internal entry: EvaluateExpression with a report of what the
// correction did, for the tests that check the correction as a property.

#include "calc/correction.h"
#include "text/short_string.h"

namespace vx {

struct EvaluationReport {
  bool Corrected = false;  // the correction ran (CorrectExpression set, evaluation succeeded)
  CorrectionOutcome Correction = CorrectionOutcome::Rewritten;
};

ShortString EvaluateExpressionReporting(ShortString& expression, EvaluationReport& report);

// Applies the occurrences of a tokenized state in their evaluation order.
// False after setting ErrorText and state.FaultPosition.
bool ApplyOperators(WorkState& state);

}  // namespace vx

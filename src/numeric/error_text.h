#pragma once
// ErrorText: the calculator's current error message (CP866), empty when there
// is no error. The evaluator clears it before every evaluation; the first
// failing kernel operation writes its message, and the caller tests it after
// every step. No kernel operation clears it.

#include "text/short_string.h"

namespace vx {

extern ShortString ErrorText;

// True when a message is pending.
inline bool ErrorSet() { return !ErrorText.empty(); }

}  // namespace vx

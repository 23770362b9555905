#pragma once
// The first phase of the correction: the text built from the saved tokens,
// with a blank before every token, round brackets that give every operator
// the bracket level it was read at, ";" between value groups, the zero of a
// unary sign as ZeroMark and the plus and minus operators as their markers.

#include "calc/expression_buffer.h"
#include "calc/work_state.h"

namespace vx {

void BuildCorrectedText(const WorkState& state, ExpressionBuffer& out);

}  // namespace vx

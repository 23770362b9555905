#pragma once
// Where the "Заменить это?" box goes: at the top of the desktop, centred,
// unless the text found would lie under it or just below it; then near the
// bottom instead, so the user sees what is about to be replaced.

#include "ui/core/geometry.h"

namespace vx::ui {

inline constexpr int kReplacePromptWidth = 40;
inline constexpr int kReplacePromptHeight = 7;

// The box in desktop coordinates, for the found text's screen cell `found`
// and the desktop's screen rectangle `desktop`. The box starts as (0, 1) to
// (40, 8), centred across; when `found` is no more than two rows below the
// box's last row, it moves down so that its bottom edge lies two rows above
// the desktop's.
TRect ReplacePromptBounds(TPoint found, const TRect& desktop);

}  // namespace vx::ui

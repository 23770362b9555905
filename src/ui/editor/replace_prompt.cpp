/*
 * Places the replace prompt centred at the top of the desktop, or moves it down near the bottom
 * when it would cover the found text.
 */
#include "ui/editor/replace_prompt.h"

namespace vx::ui {

TRect ReplacePromptBounds(TPoint found, const TRect& desktop) {
  TRect r(0, 1, kReplacePromptWidth, 1 + kReplacePromptHeight);
  r.Move((desktop.Width() - kReplacePromptWidth) / 2, 0);
  const int last_row = desktop.a.y + r.b.y - 1;  // on the screen
  if (found.y <= last_row + 2) r.Move(0, desktop.Height() - r.b.y - 2);
  return r;
}

}  // namespace vx::ui

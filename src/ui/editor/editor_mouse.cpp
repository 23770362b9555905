// TEditor and the mouse: a click places the cursor before the character
// under it, either half of a wide character being that character (with Shift
// held it extends the selection to there), dragging selects (and scrolls
// while the pointer is outside the view), a double-click selects a word, the
// wheel scrolls (see HandleEvent).

#include <algorithm>

#include "document/char_class.h"
#include "document/characters.h"
#include "document/motion.h"
#include "ui/editor/editor.h"
#include "ui/terminal/backend.h"

namespace vx::ui {

std::size_t TEditor::OffsetAt(TPoint local) const {
  const TextBuffer& text = doc_.Buffer();
  const long last = static_cast<long>(text.LineCount()) - 1;
  const long line = std::clamp(static_cast<long>(delta_.y) + local.y, 0L, last);
  const long column = std::max(0L, static_cast<long>(delta_.x) + local.x);
  return OffsetInLine(text, static_cast<std::size_t>(line), static_cast<std::size_t>(column));
}

void TEditor::SelectWordAt(std::size_t pos) {
  const TextBuffer& text = doc_.Buffer();
  auto word = [&](std::size_t i) { return i < text.size() && IsWordChar(CodePointAt(text, i).code); };
  if (!word(pos) && pos > 0 && word(PrevChar(text, pos))) pos = PrevChar(text, pos);  // just after a word's end
  if (!word(pos)) {
    SetSelect(pos, pos);
    return;
  }
  std::size_t begin = pos;
  std::size_t end = pos;
  while (begin > 0 && word(PrevChar(text, begin))) begin = PrevChar(text, begin);
  while (word(end)) end = NextChar(text, end);
  SetSelect(begin, end);
}

void TEditor::HandleMouse(TEvent& event) {
  const TPoint local = MakeLocal(event.mouse.where);
  if (event.mouse.double_click) {
    SelectWordAt(OffsetAt(local));
    return;
  }
  const bool extend = (event.key_down.shift & (kShiftLeft | kShiftRight)) != 0;
  Move(OffsetAt(local), extend);
  while (MouseEvent(event, evMouseMove | evMouseAuto)) {
    const TPoint p = MakeLocal(event.mouse.where);
    const int dx = p.x < 0 ? -1 : p.x >= size.x ? 1 : 0;
    const int dy = p.y < 0 ? -1 : p.y >= size.y ? 1 : 0;
    if (dx != 0 || dy != 0) ScrollTo(delta_.x + dx, delta_.y + dy);
    const TPoint inside{std::clamp(p.x, 0, std::max(0, size.x - 1)), std::clamp(p.y, 0, std::max(0, size.y - 1))};
    Move(OffsetAt(inside), true);
  }
}

}  // namespace vx::ui

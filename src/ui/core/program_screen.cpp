// TProgram's screen: composing the frame, placing the cursor, presenting,
// and following a change of the terminal's size.

#include <algorithm>

#include "ui/core/program.h"

namespace vx::ui {
namespace {

// The innermost view of the focus chain.
TView* FocusedLeaf(TView* v) {
  while (auto* g = dynamic_cast<TGroup*>(v)) {
    if (g->Current() == nullptr) break;
    v = g->Current();
  }
  return v;
}

// True when the screen cell `g` of `v` is not covered by anything in front of
// it and lies within every owner.
bool CellShows(const TView* v, TPoint g) {
  for (const TView* cur = v; cur->Owner() != nullptr; cur = cur->Owner()) {
    const TGroup* o = cur->Owner();
    if (!cur->GetState(sfVisible) || !o->GetGlobalBounds().Contains(g)) return false;
    const auto& kids = o->Children();
    auto it = std::find(kids.begin(), kids.end(), cur);
    for (++it; it != kids.end(); ++it)
      if ((*it)->GetState(sfVisible) && (*it)->GetGlobalBounds().Contains(g)) return false;
  }
  return true;
}

}  // namespace

void TProgram::UpdateScreen() {
  if (!dirty_) return;
  dirty_ = false;
  Compose();
  PlaceCursor();
  backend_->Present(frame_, cursor_);
}

void TProgram::Compose() {
  frame_.Fill(Cell{' ', 0x07});
  PaintContext root;
  root.screen = &frame_;
  root.clip = TRect(0, 0, frame_.Width(), frame_.Height());
  DrawIn(root);
}

void TProgram::PlaceCursor() {
  cursor_.visible = false;
  const TView* v = FocusedLeaf(this);
  if (v == this || !v->GetState(sfVisible | sfCursorVis | sfFocused)) return;
  if (!v->GetExtent().Contains(v->cursor)) return;
  const TPoint g = v->MakeGlobal(v->cursor);
  if (!frame_.Contains(g.x, g.y) || !CellShows(v, g)) return;
  cursor_ = CursorState{g.x, g.y, true, v->GetState(sfCursorIns)};
}

void TProgram::SetAppPaletteKind(PaletteKind kind) {
  palette_kind_ = kind;
  palette_ = DefaultAppPalette(kind);
  Invalidate();
}

void TProgram::SetScreenSize(int width, int height) {
  frame_.Resize(width, height);
  ChangeBounds(TRect(0, 0, width, height));
  Invalidate();
}

}  // namespace vx::ui

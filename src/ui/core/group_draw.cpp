// TGroup's composition: children back to front, each clipped to the group,
// with the shadows of those that cast one; and following size changes.

#include "ui/core/group.h"
#include "ui/core/program.h"

namespace vx::ui {

void TGroup::Draw() { DrawSubViews(); }

void TGroup::DrawSubViews() {
  if (Paint() == nullptr) return;
  for (const auto& v : children_) {
    v->DrawIn(*Paint());
    if (v->GetState(sfVisible | sfShadow)) DrawShadow(v.get());
  }
}

// The shadow is 2 columns to the right (from the second row down to one row
// below) and 1 row below (from the third column on), darkening what is there.
void TGroup::DrawShadow(const TView* child) {
  const PaintContext& ctx = *Paint();
  const std::uint8_t attr = Application != nullptr ? Application->ShadowAttr() : 0x08;
  const TRect r = child->GetBounds();
  const TRect strips[2] = {TRect(r.b.x, r.a.y + 1, r.b.x + 2, r.b.y + 1), TRect(r.a.x + 2, r.b.y, r.b.x, r.b.y + 1)};
  for (const TRect& s : strips) {
    for (int y = s.a.y; y < s.b.y; ++y) {
      for (int x = s.a.x; x < s.b.x; ++x) {
        const TPoint g = ctx.origin + TPoint{x, y};
        if (ctx.clip.Contains(g) && ctx.screen->Contains(g.x, g.y)) ctx.screen->At(g.x, g.y).attr = attr;
      }
    }
  }
}

void TGroup::ChangeBounds(const TRect& bounds) {
  const TPoint delta = bounds.Size() - size;
  origin = bounds.a;
  size = bounds.Size();
  if (delta != TPoint{0, 0}) ForEach([delta](TView* v) { v->ChangeBounds(v->CalcBounds(delta)); });
  DrawView();
}

}  // namespace vx::ui

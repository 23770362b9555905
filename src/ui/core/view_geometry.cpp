// TView's place and size: coordinates, limits and the grow modes that make
// views follow their owner's size.

#include <algorithm>
#include <climits>

#include "ui/core/group.h"
#include "ui/core/view.h"

namespace vx::ui {
namespace {

// Keeps the rectangle's size within [min, max], its origin in place.
TRect ClampSize(TRect r, TPoint min, TPoint max) {
  r.b.x = r.a.x + std::clamp(r.Width(), min.x, std::max(min.x, max.x));
  r.b.y = r.a.y + std::clamp(r.Height(), min.y, std::max(min.y, max.y));
  return r;
}

}  // namespace

TRect TView::GetGlobalBounds() const {
  const TPoint g = MakeGlobal(TPoint{0, 0});
  return TRect(g, g + size);
}

TPoint TView::MakeGlobal(TPoint local) const {
  for (const TView* v = this; v != nullptr; v = v->owner_) local += v->origin;
  return local;
}

TPoint TView::MakeLocal(TPoint global) const { return global - MakeGlobal(TPoint{0, 0}); }

bool TView::MouseInView(TPoint global) const { return GetExtent().Contains(MakeLocal(global)); }

bool TView::ContainsMouse(const TEvent& event) const { return (state_ & sfVisible) && MouseInView(event.mouse.where); }

void TView::SizeLimits(TPoint& min, TPoint& max) const {
  min = TPoint{0, 0};
  max = owner_ != nullptr ? owner_->size : TPoint{INT_MAX / 2, INT_MAX / 2};
}

void TView::Locate(TRect bounds) {
  TPoint min, max;
  SizeLimits(min, max);
  bounds = ClampSize(bounds, min, max);
  if (bounds != GetBounds()) ChangeBounds(bounds);
}

void TView::MoveTo(int x, int y) { Locate(TRect(TPoint{x, y}, TPoint{x, y} + size)); }

void TView::GrowTo(int width, int height) { Locate(TRect(origin, origin + TPoint{width, height})); }

void TView::ChangeBounds(const TRect& bounds) {
  origin = bounds.a;
  size = bounds.Size();
  DrawView();
}

TRect TView::CalcBounds(TPoint delta) const {
  TRect r = GetBounds();
  // A view that follows no edge of its owner keeps its place and size: a
  // dialog open while the terminal shrinks is clipped, not squeezed, so its
  // layout is whole again when the terminal grows back.
  if (owner_ == nullptr || (grow_mode & gfGrowAll) == 0) return r;
  const TPoint s = owner_->size;
  // Relative growth keeps the edge at the same fraction of the owner's size.
  auto grow = [this](int& edge, int owner_size, int d) {
    const int old_size = owner_size - d;
    if (grow_mode & gfGrowRel) {
      if (old_size > 0) edge = (edge * owner_size + old_size / 2) / old_size;
    } else {
      edge += d;
    }
  };
  if (grow_mode & gfGrowLoX) grow(r.a.x, s.x, delta.x);
  if (grow_mode & gfGrowHiX) grow(r.b.x, s.x, delta.x);
  if (grow_mode & gfGrowLoY) grow(r.a.y, s.y, delta.y);
  if (grow_mode & gfGrowHiY) grow(r.b.y, s.y, delta.y);
  TPoint min, max;
  SizeLimits(min, max);
  return ClampSize(r, min, max);
}

}  // namespace vx::ui

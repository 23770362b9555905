#pragma once
// The arrangement maths of Tile and Cascade, apart from any view.

#include <vector>

#include "ui/core/geometry.h"

namespace vx::ui {

// `count` rectangles that together cover `area` without overlap: columns of
// near-equal width, each split into near-equal rows (the later columns take
// one row more when the count does not divide evenly). Front-most first.
// Empty when a tile would be smaller than `min`.
std::vector<TRect> TileRects(const TRect& area, int count, TPoint min);

// `count` rectangles stepping one cell right and down from the corner of
// `area` to its far corner; the last (front-most window) is the smallest.
// Back-most first. Empty when the smallest would be smaller than `min`.
std::vector<TRect> CascadeRects(const TRect& area, int count, TPoint min);

}  // namespace vx::ui

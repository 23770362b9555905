/*
 * Computes window rectangles for tiling and cascading with integer arithmetic alone.
 */
#include "ui/core/tile.h"

#include <cmath>

namespace vx::ui {
namespace {

// Splits [from, to) into `parts` near-equal pieces; piece i is [Cut(i), Cut(i+1)).
int Cut(int from, int to, int parts, int i) { return from + (to - from) * i / parts; }

// Returns the smallest c with c*c >= count: 5 gives 3, 4 gives 2.
int Columns(int count) {
  int c = 1;
  while (c * c < count) ++c;
  return c;
}

}  // namespace

std::vector<TRect> TileRects(const TRect& area, int count, TPoint min) {
  std::vector<TRect> out;
  if (count <= 0) return out;
  int cols = Columns(count);
  if (cols > count) cols = count;
  const int base_rows = count / cols;
  const int extra = count % cols;  // the last `extra` columns get one more row
  // Checks the smallest tile. Five tiles give 3 columns, base_rows 1 and extra 2, so the last two
  // columns hold 2 rows and each tile must fit width/3 by height/2.
  if (area.Width() / cols < min.x || area.Height() / (base_rows + (extra ? 1 : 0)) < min.y) return out;
  for (int c = 0; c < cols; ++c) {
    const int rows = base_rows + (c >= cols - extra ? 1 : 0);
    // Cut(0, 80, 3, i) for i = 0 to 3 gives 0, 26, 53, 80, which spreads the remainder over the
    // pieces.
    const int x0 = Cut(area.a.x, area.b.x, cols, c), x1 = Cut(area.a.x, area.b.x, cols, c + 1);
    for (int r = 0; r < rows; ++r) {
      const int y0 = Cut(area.a.y, area.b.y, rows, r), y1 = Cut(area.a.y, area.b.y, rows, r + 1);
      out.emplace_back(x0, y0, x1, y1);
    }
  }
  return out;
}

std::vector<TRect> CascadeRects(const TRect& area, int count, TPoint min) {
  std::vector<TRect> out;
  if (count <= 0) return out;
  const int step = count - 1;
  // The last rectangle starts count-1 cells in, so its size is the area less that step.
  if (area.Width() - step < min.x || area.Height() - step < min.y) return out;
  for (int i = 0; i < count; ++i) out.emplace_back(area.a.x + i, area.a.y + i, area.b.x, area.b.y);
  return out;
}

}  // namespace vx::ui

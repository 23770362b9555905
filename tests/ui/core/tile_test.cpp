// The arrangement maths: tiles cover the area exactly once; cascades step
// by one cell; both refuse when windows would be too small.

#include <gtest/gtest.h>

#include <vector>

#include "ui/core/tile.h"

namespace vx::ui {
namespace {

// For three areas, one of them offset from the origin, and every count from 1 to 16, each tile
// must lie inside the area and each cell must be hit exactly once, so there are neither gaps nor
// overlaps. An empty result counts as a refusal, but any other result must hold exactly count
// tiles.
TEST(TileRects, EveryCellIsCoveredExactlyOnceForAnyCount) {
  for (const TRect& area : {TRect(0, 0, 80, 23), TRect(3, 2, 100, 48), TRect(0, 0, 17, 6)}) {
    for (int count = 1; count <= 16; ++count) {
      SCOPED_TRACE(::testing::Message() << area.Width() << "x" << area.Height() << " n=" << count);
      const std::vector<TRect> tiles = TileRects(area, count, TPoint{1, 1});
      if (tiles.empty()) continue;  // too small for that many
      ASSERT_EQ(static_cast<int>(tiles.size()), count);
      // One counter per cell in row-major order relative to the area's top-left corner; in
      // TRect(3, 2, 100, 48), which is 97 wide, cell (4, 3) is (3-2)*97 + (4-3) = 98.
      std::vector<int> cover(static_cast<std::size_t>(area.Width() * area.Height()), 0);
      for (const TRect& t : tiles)
        for (int y = t.a.y; y < t.b.y; ++y)
          for (int x = t.a.x; x < t.b.x; ++x) {
            // Checked before indexing, so a stray tile fails the test instead of counting outside
            // the vector.
            ASSERT_TRUE(area.Contains(TPoint{x, y}));
            ++cover[static_cast<std::size_t>((y - area.a.y) * area.Width() + (x - area.a.x))];
          }
      for (int c : cover) ASSERT_EQ(c, 1);
    }
  }
}

// With a 16 x 6 minimum, 4 tiles fit into 80 x 23 and 30 do not; a count of 0 also gives an empty
// list.
TEST(TileRects, RefusesTilesBelowTheMinimumSize) {
  EXPECT_EQ(TileRects(TRect(0, 0, 80, 23), 4, TPoint{16, 6}).size(), 4u);
  EXPECT_TRUE(TileRects(TRect(0, 0, 80, 23), 30, TPoint{16, 6}).empty());
  EXPECT_TRUE(TileRects(TRect(0, 0, 80, 23), 0, TPoint{16, 6}).empty());
}

// Window i starts i cells right and down but keeps the area's bottom-right corner, so it is (80-i)
// x (23-i); the 18th (i = 17) is 63 x 6 and meets the 6-row minimum, while a 19th would be only 5
// rows high.
TEST(CascadeRects, StepsOneCellAndRefusesWhenTheLastIsTooSmall) {
  const std::vector<TRect> r = CascadeRects(TRect(0, 0, 80, 23), 3, TPoint{16, 6});
  EXPECT_EQ(r, (std::vector<TRect>{TRect(0, 0, 80, 23), TRect(1, 1, 80, 23), TRect(2, 2, 80, 23)}));
  EXPECT_EQ(CascadeRects(TRect(0, 0, 80, 23), 18, TPoint{16, 6}).size(), 18u);
  EXPECT_TRUE(CascadeRects(TRect(0, 0, 80, 23), 19, TPoint{16, 6}).empty());
}

// Rects are half-open: a is inside, b is outside. Grow(dx, dy) moves a by -d and b by +d, so
// Grow(-1, 1) on (2,3,10,8) narrows it to x 3..9 and heightens it to y 2..9.
TEST(TRectMaths, IntersectUnionMoveGrow) {
  TRect r(2, 3, 10, 8);
  // x runs from max(2,5) = 5 to min(10,20) = 10 and y from max(3,0) = 3 to min(8,5) = 5.
  EXPECT_EQ(Intersection(r, TRect(5, 0, 20, 5)), TRect(5, 3, 10, 5));
  EXPECT_TRUE(Intersection(r, TRect(10, 3, 12, 8)).Empty()) << "right edge is exclusive";
  EXPECT_EQ(TRect(r).Union(TRect(0, 5, 4, 12)), TRect(0, 3, 10, 12));
  EXPECT_EQ(TRect(r).Move(1, -1), TRect(3, 2, 11, 7));
  EXPECT_EQ(TRect(r).Grow(-1, 1), TRect(3, 2, 9, 9));
  EXPECT_TRUE(r.Contains(TPoint{2, 3}));
  EXPECT_FALSE(r.Contains(TPoint{10, 3}));
  EXPECT_FALSE(r.Contains(TPoint{2, 8}));
}

}  // namespace
}  // namespace vx::ui

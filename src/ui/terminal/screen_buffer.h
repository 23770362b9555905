#pragma once
// The off-screen cell buffer that views draw into and backends present.

#include <vector>

#include "ui/terminal/cell.h"

namespace vx::ui {

// A width x height grid of cells, row-major. Out-of-range access is the
// caller's fault; views reach it only through clipped drawing calls.
class ScreenBuffer {
 public:
  ScreenBuffer() = default;
  ScreenBuffer(int width, int height) { Resize(width, height); }

  void Resize(int width, int height) {
    width_ = width < 0 ? 0 : width;
    height_ = height < 0 ? 0 : height;
    cells_.assign(static_cast<std::size_t>(width_) * height_, Cell{});
  }
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  Cell& At(int x, int y) { return cells_[Index(x, y)]; }
  const Cell& At(int x, int y) const { return cells_[Index(x, y)]; }
  void Fill(Cell c) { cells_.assign(cells_.size(), c); }
  friend bool operator==(const ScreenBuffer&, const ScreenBuffer&) = default;

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
  int width_ = 0;
  int height_ = 0;
  std::vector<Cell> cells_;
};

// The cell (x, y) of `frame` as a terminal is sent it, within the first
// `width` columns: its character made showable (ShownChar), and a half of a
// wide character whose other half is not beside it (cut by a view's edge, a
// covering view or the screen's edge) a blank in its attribute. A wide
// character in a cell of its own, which would push the row out of place, is
// a blank too.
Cell ShownCell(const ScreenBuffer& frame, int x, int y, int width);

}  // namespace vx::ui

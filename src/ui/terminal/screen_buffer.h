#pragma once
// The off-screen cell buffer that views draw into and backends present.

#include <cstdint>
#include <vector>

namespace vx::ui {

// One screen cell: a code page 866 character and a colour attribute
// (low nibble foreground 0..15, bits 4..6 background 0..7, bit 7 blink).
struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  friend bool operator==(const Cell&, const Cell&) = default;
};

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

}  // namespace vx::ui

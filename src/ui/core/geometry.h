#pragma once
// Points and rectangles in cell coordinates. A rectangle is (left, top) to
// (right, bottom) with the right and bottom edges exclusive, in the
// coordinates of the view's owner unless a function says otherwise.

#include <algorithm>

namespace vx::ui {

struct TPoint {
  int x = 0;
  int y = 0;

  constexpr TPoint& operator+=(TPoint p) {
    x += p.x;
    y += p.y;
    return *this;
  }
  constexpr TPoint& operator-=(TPoint p) {
    x -= p.x;
    y -= p.y;
    return *this;
  }
  friend constexpr TPoint operator+(TPoint a, TPoint b) { return a += b; }
  friend constexpr TPoint operator-(TPoint a, TPoint b) { return a -= b; }
  friend constexpr bool operator==(TPoint, TPoint) = default;
};

struct TRect {
  TPoint a;  // left, top
  TPoint b;  // right, bottom (exclusive)

  constexpr TRect() = default;
  constexpr TRect(int left, int top, int right, int bottom) : a{left, top}, b{right, bottom} {}
  constexpr TRect(TPoint top_left, TPoint bottom_right) : a(top_left), b(bottom_right) {}

  constexpr int Width() const { return b.x - a.x; }
  constexpr int Height() const { return b.y - a.y; }
  constexpr TPoint Size() const { return b - a; }
  constexpr bool Empty() const { return a.x >= b.x || a.y >= b.y; }
  constexpr bool Contains(TPoint p) const { return p.x >= a.x && p.x < b.x && p.y >= a.y && p.y < b.y; }

  // Shifts the rectangle by (dx, dy).
  constexpr TRect& Move(int dx, int dy) {
    a.x += dx;
    a.y += dy;
    b.x += dx;
    b.y += dy;
    return *this;
  }
  // Widens each side by (dx, dy); negative values shrink it.
  constexpr TRect& Grow(int dx, int dy) {
    a.x -= dx;
    a.y -= dy;
    b.x += dx;
    b.y += dy;
    return *this;
  }
  // The common part; an empty rectangle (not normalised) when they do not meet.
  constexpr TRect& Intersect(const TRect& r) {
    a.x = std::max(a.x, r.a.x);
    a.y = std::max(a.y, r.a.y);
    b.x = std::min(b.x, r.b.x);
    b.y = std::min(b.y, r.b.y);
    return *this;
  }
  // The smallest rectangle holding both.
  constexpr TRect& Union(const TRect& r) {
    a.x = std::min(a.x, r.a.x);
    a.y = std::min(a.y, r.a.y);
    b.x = std::max(b.x, r.b.x);
    b.y = std::max(b.y, r.b.y);
    return *this;
  }
  friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

constexpr TRect Intersection(TRect r, const TRect& s) { return r.Intersect(s); }

}  // namespace vx::ui

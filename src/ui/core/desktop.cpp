/*
 * Implements the desktop group and its pattern background. The background is inserted when the
 * desktop is built, and cmNext and cmPrev reorder the windows relative to it. Tile and Cascade
 * collect the visible tileable windows front-most first and use the first one's minimum size for
 * all of them. The rectangles come from the tile helpers, and an empty result leaves every window
 * in place.
 */
#include "ui/core/desktop.h"

#include "ui/core/tile.h"

namespace vx::ui {

TBackground::TBackground(const TRect& bounds, std::uint8_t pattern_char) : TView(bounds), pattern(pattern_char) {
  grow_mode = gfGrowHiX | gfGrowHiY;
}

void TBackground::Draw() {
  TDrawBuffer b;
  // One row is filled with the pattern in palette entry 1, and WriteLine repeats it over every
  // row.
  b.MoveChar(0, pattern, MapColor(1), size.x);
  WriteLine(0, 0, size.x, size.y, b);
}

const TPalette* TBackground::GetPalette() const {
  static const TPalette kPalette{1};
  return &kPalette;
}

TDeskTop::TDeskTop(const TRect& bounds) : TGroup(bounds) {
  grow_mode = gfGrowHiX | gfGrowHiY;
  background_ = Insert(std::make_unique<TBackground>(GetExtent(), kDefaultPattern));
}

std::vector<TView*> TDeskTop::TileableWindows() const {
  std::vector<TView*> out;
  // Children are walked in reverse so that the result is front-most first.
  const std::vector<TView*> kids = Children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (((*it)->options & ofTileable) && (*it)->GetState(sfVisible)) out.push_back(*it);
  return out;
}

bool TDeskTop::Tile(const TRect& area) {
  const std::vector<TView*> windows = TileableWindows();
  if (windows.empty()) return true;
  TPoint min, max;
  // The front window's minimum size stands for every window's.
  windows.front()->SizeLimits(min, max);
  const std::vector<TRect> rects = TileRects(area, static_cast<int>(windows.size()), min);
  if (rects.empty()) return false;
  for (std::size_t i = 0; i < windows.size(); ++i) windows[i]->Locate(rects[i]);
  return true;
}

bool TDeskTop::Cascade(const TRect& area) {
  const std::vector<TView*> windows = TileableWindows();
  if (windows.empty()) return true;
  TPoint min, max;
  windows.front()->SizeLimits(min, max);
  const std::vector<TRect> rects = CascadeRects(area, static_cast<int>(windows.size()), min);
  if (rects.empty()) return false;
  // The front-most window takes the last, smallest rectangle.
  for (std::size_t i = 0; i < windows.size(); ++i) windows[i]->Locate(rects[rects.size() - 1 - i]);
  return true;
}

void TDeskTop::HandleEvent(TEvent& event) {
  TGroup::HandleEvent(event);
  if (event.what != evCommand) return;
  switch (event.message.command) {
    case cmNext:
      // The front window goes to the back; the one behind it comes forward.
      if (Current() != nullptr && Current() != background_) {
        // The current window goes just in front of the background, behind all other windows, and
        // SelectTopmost then focuses the new front one.
        Current()->PutInFrontOf(background_);
        SelectTopmost();
      }
      break;
    case cmPrev: {
      // The back-most window comes to the front.
      TView* back = nullptr;
      // The first selectable, visible child other than the background is the back-most window.
      for (TView* v : Children())
        if (v != background_ && (v->options & ofSelectable) && v->GetState(sfVisible)) {
          back = v;
          break;
        }
      if (back != nullptr) back->Select();
      break;
    }
    default:
      return;
  }
  ClearEvent(event);
}

}  // namespace vx::ui

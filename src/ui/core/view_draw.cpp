// TView's drawing: colours are mapped through the owners' palettes and every
// cell is clipped to the area the owner handed down for this composition.

#include "text/cp866.h"
#include "ui/core/program.h"
#include "ui/core/view.h"

namespace vx::ui {

void TView::Draw() {
  TDrawBuffer b;
  b.MoveChar(0, ' ', MapColor(1), size.x);
  WriteLine(0, 0, size.x, size.y, b);
}

void TView::DrawView() {
  // Nothing is drawn here: the whole screen is marked for a new composed frame, and without a
  // program the call does nothing.
  if (Application != nullptr) Application->Invalidate();
}

void TView::PutCell(int x, int y, const Cell& c) {
  // Relies on paint_ being set, which every caller checks first; the local cell is moved by the
  // view's screen origin and written only when inside both the clip and the screen.
  const TPoint g{paint_->origin.x + x, paint_->origin.y + y};
  if (paint_->clip.Contains(g) && paint_->screen->Contains(g.x, g.y)) paint_->screen->At(g.x, g.y) = c;
}

void TView::WriteBuf(int x, int y, int w, int h, const Cell* cells) {
  if (paint_ == nullptr) return;
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) PutCell(x + i, y + j, cells[j * w + i]);
}

void TView::WriteBuf(int x, int y, int w, int h, const TDrawBuffer& b) {
  if (paint_ == nullptr || w <= 0) return;
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w && j * w + i < TDrawBuffer::kMaxWidth; ++i) PutCell(x + i, y + j, b.At(j * w + i));
}

void TView::WriteLine(int x, int y, int w, int h, const TDrawBuffer& b) {
  if (paint_ == nullptr) return;
  // Unlike WriteBuf, the same first w cells are reused on every row, so w is capped at the
  // buffer's width.
  w = std::min(w, TDrawBuffer::kMaxWidth);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) PutCell(x + i, y + j, b.At(i));
}

void TView::WriteChar(int x, int y, std::uint8_t ch, std::uint8_t color, int count) {
  if (paint_ == nullptr) return;
  const Cell c{Cp866Glyph(ch), MapColor(color)};
  for (int i = 0; i < count; ++i) PutCell(x + i, y, c);
}

void TView::WriteStr(int x, int y, std::string_view text, std::uint8_t color) {
  if (paint_ == nullptr) return;
  const std::uint8_t attr = MapColor(color);
  for (std::size_t i = 0; i < text.size(); ++i)
    PutCell(x + static_cast<int>(i), y, Cell{Cp866Glyph(static_cast<std::uint8_t>(text[i])), attr});
}

void TView::DrawIn(const PaintContext& parent) {
  // A hidden view is skipped with all of its contents, and the clip is narrowed to the
  // intersection so nothing reaches beyond any owner.
  if (!(state_ & sfVisible)) return;
  PaintContext ctx;
  ctx.screen = parent.screen;
  ctx.origin = parent.origin + origin;
  ctx.clip = Intersection(parent.clip, TRect(ctx.origin, ctx.origin + size));
  if (ctx.clip.Empty()) return;
  // paint_ points to a local context, so the previous value is put back after Draw; later Write*
  // calls therefore see no context and write nothing.
  const PaintContext* saved = paint_;
  paint_ = &ctx;
  Draw();
  paint_ = saved;
}

void TView::SetCursor(int x, int y) {
  // A redraw is requested only when the position really changes.
  if (cursor.x == x && cursor.y == y) return;
  cursor = TPoint{x, y};
  DrawView();
}

}  // namespace vx::ui

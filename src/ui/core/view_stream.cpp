// Storing and loading the core views.

#include "ui/core/view_stream.h"

#include <algorithm>
#include <vector>

#include "ui/core/desktop.h"
#include "ui/core/frame.h"
#include "ui/core/window.h"
#include "ui/streams/stream_ids.h"

namespace vx::ui {
namespace {

// What a view keeps of its state. Focus, selection, activity and modality
// belong to the moment: the owner gives them again when it is loaded.
constexpr std::uint16_t kStoredState = sfVisible | sfCursorVis | sfCursorIns | sfShadow | sfDisabled | sfDefault;

// Two corners are written rather than origin and size; ReadRect reads them back within the
// coordinate limits.
void WriteRect(TStream& s, const TRect& r) {
  WritePoint(s, r.a);
  WritePoint(s, r.b);
}

TRect ReadRect(TStream& s) {
  const TPoint a = ReadPoint(s, -kMaxStoredCoordinate, kMaxStoredCoordinate);
  const TPoint b = ReadPoint(s, -kMaxStoredCoordinate, kMaxStoredCoordinate);
  return TRect(a, b);
}

}  // namespace

void WritePoint(TStream& stream, TPoint p) {
  // Coordinates are narrowed to 16 bits; values within kMaxStoredCoordinate fit without loss.
  stream.WriteI16(static_cast<std::int16_t>(p.x));
  stream.WriteI16(static_cast<std::int16_t>(p.y));
}

TPoint ReadPoint(TStream& stream, int min, int max) {
  const int x = stream.ReadI16();
  const int y = stream.ReadI16();
  // On an out-of-range value the stream is put into a format error and (0, 0) is returned, so the
  // caller still gets a defined point.
  if (x < min || x > max || y < min || y > max) {
    stream.Error(StreamStatus::kFormatError);
    return TPoint{0, 0};
  }
  return TPoint{x, y};
}

void StoreChildLink(TStream& stream, const TGroup& group, const TView* child) {
  const int index = child != nullptr ? group.IndexOf(child) : -1;
  stream.WriteU16(index < 0 ? kNoLink : static_cast<std::uint16_t>(index));
}

// A peer link is an index among the owner's children; a view with no owner writes kNoLink.
void StorePeerLink(TStream& stream, const TView& view, const TView* peer) {
  if (view.Owner() == nullptr)
    stream.WriteU16(kNoLink);
  else
    StoreChildLink(stream, *view.Owner(), peer);
}

// --- TView ---

void TView::Store(TStream& s) const {
  WritePoint(s, origin);
  WritePoint(s, size);
  WritePoint(s, cursor);
  s.WriteU8(grow_mode);
  s.WriteU8(drag_mode);
  s.WriteU16(options);
  s.WriteU16(event_mask);
  s.WriteU16(help_ctx);
  // Only the kStoredState bits are written, and Load masks again so stray bits read from a stream
  // are dropped.
  s.WriteU16(static_cast<std::uint16_t>(state_ & kStoredState));
}

void TView::Load(TStream& s) {
  origin = ReadPoint(s, -kMaxStoredCoordinate, kMaxStoredCoordinate);
  // Sizes may not be negative, while origin and cursor may be.
  size = ReadPoint(s, 0, kMaxStoredCoordinate);
  cursor = ReadPoint(s, -kMaxStoredCoordinate, kMaxStoredCoordinate);
  grow_mode = s.ReadU8();
  drag_mode = s.ReadU8();
  options = s.ReadU16();
  event_mask = s.ReadU16();
  help_ctx = s.ReadU16();
  state_ = static_cast<std::uint16_t>(s.ReadU16() & kStoredState);
}

// --- TGroup ---

int TGroup::IndexOf(const TView* view) const {
  const auto it = Find(view);
  // The position in children_, or -1 when the view is not a child.
  return it == children_.end() ? -1 : static_cast<int>(it - children_.begin());
}

void TGroup::Store(TStream& s) const {
  TView::Store(s);
  // The count and the loop share the same bound, so the stored count matches the objects that
  // follow it.
  s.WriteU16(static_cast<std::uint16_t>(std::min(children_.size(), kMaxStoredChildren)));
  for (std::size_t i = 0; i < children_.size() && i < kMaxStoredChildren; ++i) Put(s, children_[i].get());
  StoreChildLink(s, *this, current_);
}

void TGroup::Load(TStream& s) {
  TView::Load(s);
  // Children already present, such as those a constructor made, are removed before the stored ones
  // are read.
  DestroyChildren();
  // Every child takes at least its two-byte number.
  const std::size_t count = s.ReadCount(kMaxStoredChildren, 2);
  // The scope spans the children and is closed with the adopted children, so links deferred while
  // reading them are resolved against these siblings.
  s.OpenPeerScope();
  for (std::size_t i = 0; i < count && s.Ok(); ++i) {
    std::unique_ptr<TView> child = GetAs<TView>(s);
    if (child == nullptr) {
      s.Error(StreamStatus::kFormatError);  // a group never stores a null child
      break;
    }
    Adopt(std::move(child), nullptr);
  }
  const std::vector<TView*> kids = Children();
  const std::vector<TStreamable*> peers(kids.begin(), kids.end());
  s.ClosePeerScope(peers);
  // The current view is restored only when the stream is sound and the index names a selectable,
  // visible child; kNoLink lies past the children and yields nullptr.
  TView* current = ChildAt<TView>(*this, s.ReadU16());
  if (s.Ok() && current != nullptr && (current->options & ofSelectable) && current->GetState(sfVisible))
    SetCurrent(current, SelectMode::kNormal);
}

// --- TWindow ---

void TWindow::Store(TStream& s) const {
  TGroup::Store(s);
  s.WriteU8(flags);
  WriteRect(s, zoom_rect);
  s.WriteI16(static_cast<std::int16_t>(number));
  s.WriteU8(static_cast<std::uint8_t>(palette));
  s.WriteStr(title);
  StoreChildLink(s, *this, frame_);
}

void TWindow::Load(TStream& s) {
  // frame_ is cleared before TGroup::Load destroys the constructor's frame, so it never points to
  // a deleted child, and it is set again from the stored index.
  frame_ = nullptr;  // the blank window's frame goes with its other children
  TGroup::Load(s);
  flags = s.ReadU8();
  zoom_rect = ReadRect(s);
  // A damaged stream cannot give a number outside 0..9 or a palette beyond wpGrayWindow.
  number = std::clamp<int>(s.ReadI16(), 0, 9);
  palette = std::min<int>(s.ReadU8(), wpGrayWindow);
  title = s.ReadStr();
  // nullptr when the stored index names no TFrame child.
  frame_ = ChildAt<TFrame>(*this, s.ReadU16());
}

// --- TBackground and TDeskTop ---

void TBackground::Store(TStream& s) const {
  TView::Store(s);
  s.WriteU8(pattern);
}

void TBackground::Load(TStream& s) {
  TView::Load(s);
  pattern = s.ReadU8();
}

void TDeskTop::Store(TStream& s) const {
  TGroup::Store(s);
  StoreChildLink(s, *this, background_);
}

void TDeskTop::Load(TStream& s) {
  background_ = nullptr;
  TGroup::Load(s);
  background_ = ChildAt<TBackground>(*this, s.ReadU16());
}

void RegisterViewTypes() {
  // Each factory builds a blank object with empty bounds, which Load then fills from the stream.
  RegisterType<TView>(kIdView, [] { return std::make_unique<TView>(TRect()); });
  RegisterType<TFrame>(kIdFrame, [] { return std::make_unique<TFrame>(TRect()); });
  RegisterType<TGroup>(kIdGroup, [] { return std::make_unique<TGroup>(TRect()); });
  RegisterType<TWindow>(kIdWindow, [] { return std::make_unique<TWindow>(TRect(), std::string(), wnNoNumber); });
  RegisterType<TBackground>(kIdBackground, [] { return std::make_unique<TBackground>(TRect(), 0); });
  RegisterType<TDeskTop>(kIdDeskTop, [] { return std::make_unique<TDeskTop>(TRect()); });
}

}  // namespace vx::ui

#pragma once
// Views in object streams: the links between views, stored as indices, and
// the registration of the core views.

#include <cstdint>
#include <span>

#include "ui/core/group.h"
#include "ui/streams/stream.h"
#include "ui/streams/streamable.h"

namespace vx::ui {

// The largest coordinate or size a stored view may have, and the most
// children a stored group may hold; anything beyond means a damaged stream.
inline constexpr int kMaxStoredCoordinate = 1024;
inline constexpr std::size_t kMaxStoredChildren = 512;
// The index written for a link to no view.
inline constexpr std::uint16_t kNoLink = 0xFFFF;

// Writes the index of `child` among `group`'s children (kNoLink for none).
void StoreChildLink(TStream& stream, const TGroup& group, const TView* child);
// Writes the index of `peer` among the children of `view`'s owner.
void StorePeerLink(TStream& stream, const TView& view, const TView* peer);

// The child at `index` when it is a T, else nullptr.
template <class T>
T* ChildAt(const TGroup& group, std::uint16_t index) {
  const std::vector<TView*> kids = group.Children();
  return index < kids.size() ? dynamic_cast<T*>(kids[index]) : nullptr;
}
// The peer at `index` (see TStream::DeferLink) when it is a T, else nullptr.
template <class T>
T* PeerAt(std::span<TStreamable* const> peers, std::uint16_t index) {
  if (index >= peers.size()) return nullptr;
  return dynamic_cast<T*>(peers[index]);
}

// Reads a rectangle's corner or size, failing the stream beyond the limits.
TPoint ReadPoint(TStream& stream, int min, int max);
void WritePoint(TStream& stream, TPoint p);

// Registers TView, TFrame, TGroup, TWindow, TBackground and TDeskTop.
void RegisterViewTypes();

}  // namespace vx::ui

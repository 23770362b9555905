// TGroup's children: ownership, Z-order and the current view.

#include "ui/core/group.h"

#include <algorithm>
#include <cassert>

namespace vx::ui {
namespace {

// The single test for whether a child may become current, used by every rule that picks one.
bool CanSelect(const TView* v) {
  return (v->options & ofSelectable) && v->GetState(sfVisible) && !v->GetState(sfDisabled);
}

}  // namespace

TGroup::TGroup(const TRect& bounds) : TView(bounds) {
  options |= ofSelectable;
  // A full mask lets the group receive every kind of event so that it can route them to its
  // children.
  event_mask = 0xFFFF;
}

TGroup::~TGroup() { DestroyChildren(); }

void TGroup::DestroyChildren() {
  // Moving the vector out and clearing it leaves the group with no children and no current view
  // while the children are being destroyed; clear gives the moved-from vector a defined empty
  // state.
  std::vector<std::unique_ptr<TView>> kids = std::move(children_);
  children_.clear();
  current_ = nullptr;
  // Each child loses its owner before any child is deleted, so no child sees this group as its
  // owner while it is torn down.
  for (const auto& kid : kids) kid->owner_ = nullptr;
  while (!kids.empty()) kids.pop_back();  // front to back
}

std::vector<std::unique_ptr<TView>>::const_iterator TGroup::Find(const TView* view) const {
  return std::find_if(children_.begin(), children_.end(), [view](const auto& kid) { return kid.get() == view; });
}

std::vector<TView*> TGroup::Children() const {
  std::vector<TView*> out;
  out.reserve(children_.size());
  for (const auto& kid : children_) out.push_back(kid.get());
  return out;
}

bool TGroup::Adopt(std::unique_ptr<TView> view, TView* target) {
  if (view == nullptr) return false;
  if (view->owner_ != nullptr) {
    // Two owners would delete the view twice: this is a caller's mistake,
    // and in a release build the view stays where it is.
    assert(!"a view that already has an owner is inserted again");
    view.release();  // the owner it has keeps it
    return false;
  }
  TView* const raw = view.get();
  // A null target, or one that is not a child, makes Find return the end, so the view goes to the
  // front; otherwise it lands at the target's index, just behind it.
  children_.insert(Find(target), std::move(view));
  raw->owner_ = this;
  return true;
}

std::unique_ptr<TView> TGroup::Abandon(TView* view) {
  const auto it = Find(view);
  if (it == children_.end()) return nullptr;
  // Find yields a const iterator, so the element is reached by index to move the owned pointer out
  // before the slot is erased.
  std::unique_ptr<TView> owned = std::move(children_[static_cast<std::size_t>(it - children_.begin())]);
  children_.erase(it);
  owned->owner_ = nullptr;
  return owned;
}

bool TGroup::InsertView(std::unique_ptr<TView> view, TView* target) {
  TView* const raw = view.get();
  if (!Adopt(std::move(view), target)) return false;
  Place(raw);
  return true;
}

// Centres and selects the view that has just arrived, by the rule of Insert.
void TGroup::Place(TView* view) {
  // A view larger than the group starts at its corner rather than above or
  // left of it, so that its title and first controls stay in sight.
  if (view->options & ofCenterX) view->origin.x = std::max(0, (size.x - view->size.x) / 2);
  // A 30-wide view in an 80-wide group gets x = 25; a 100-wide view gets max(0, -10) = 0.
  if (view->options & ofCenterY) view->origin.y = std::max(0, (size.y - view->size.y) / 2);
  if (GetState(sfActive)) view->SetState(sfActive, true);
  const bool in_front = view == Front();
  // A top-selecting view takes over only when it really is the front child; any other selectable
  // view only when nothing is current yet.
  if (CanSelect(view) && (((view->options & ofTopSelect) && in_front) || current_ == nullptr))
    SetCurrent(view, SelectMode::kNormal);
  DrawView();
}

std::unique_ptr<TView> TGroup::Remove(TView* view) {
  if (Find(view) == children_.end()) return nullptr;
  // Current moves elsewhere before the view is let go, so the group never keeps a pointer to a
  // view it no longer owns.
  if (current_ == view) {
    ResetCurrent(view);
    if (current_ == view) SetCurrent(nullptr, SelectMode::kNormal);
  }
  std::unique_ptr<TView> owned = Abandon(view);
  DrawView();
  return owned;
}

void TGroup::ForEach(const std::function<void(TView*)>& f) const {
  // Iterating a snapshot and skipping views whose owner has changed lets `f` remove or reorder
  // children during the walk.
  for (TView* v : Children())
    if (v->owner_ == this) f(v);
}

TView* TGroup::FirstThat(const std::function<bool(TView*)>& pred) const {
  for (auto it = children_.rbegin(); it != children_.rend(); ++it)
    if (pred(it->get())) return it->get();
  return nullptr;
}

// Order matters: the old view loses focus and then selection, and the new one gains selection and
// then focus. kEnter leaves the old view marked selected; kLeave leaves the new one unmarked.
void TGroup::SetCurrent(TView* view, SelectMode mode) {
  if (current_ == view) return;
  TView* old = current_;
  if (old != nullptr && GetState(sfFocused)) old->SetState(sfFocused, false);
  if (old != nullptr && mode != SelectMode::kEnter) old->SetState(sfSelected, false);
  current_ = view;
  if (view != nullptr && mode != SelectMode::kLeave) view->SetState(sfSelected, true);
  if (view != nullptr && GetState(sfFocused)) view->SetState(sfFocused, true);
}

void TGroup::ChildShown(TView* view) {
  const bool window_in_front = (view->options & ofTopSelect) && view == Front();
  if (CanSelect(view) && (window_in_front || current_ == nullptr || !CanSelect(current_)))
    SetCurrent(view, SelectMode::kNormal);
}

void TGroup::ResetCurrent(TView* leaving) {
  // The current view goes away: windows give way to the front-most one,
  // other views to the next in Tab order.
  TView* next = nullptr;
  if (leaving->options & ofTopSelect) {
    next = FirstThat([leaving](TView* v) { return v != leaving && CanSelect(v); });
  } else {
    // For a non-window leaving from index 3 of 4 children, indices 0, 1 and 2 are tried in turn,
    // wrapping round.
    const std::size_t n = children_.size();
    const std::size_t start = static_cast<std::size_t>(Find(leaving) - children_.begin());
    for (std::size_t k = 1; k < n && next == nullptr; ++k) {
      TView* v = children_[(start + k) % n].get();
      if (CanSelect(v)) next = v;
    }
  }
  SetCurrent(next, SelectMode::kNormal);
}

TView* TGroup::FindNext(bool backwards) const {
  const std::size_t n = children_.size();
  if (n == 0) return nullptr;
  auto it = Find(current_);
  // With no current view the start is set so that the first step lands on index 0 going forwards,
  // (n - 1 + 1) % n, or on n - 1 going backwards, (0 + n - 1) % n.
  std::size_t i = it == children_.end() ? (backwards ? 0 : n - 1) : static_cast<std::size_t>(it - children_.begin());
  for (std::size_t k = 0; k < n; ++k) {
    i = backwards ? (i + n - 1) % n : (i + 1) % n;
    TView* v = children_[i].get();
    // All n steps are taken at most, so the last one reaches the current view again, and it is
    // rejected.
    if (v != current_ && CanSelect(v)) return v;
  }
  return nullptr;
}

void TGroup::SelectNext(bool backwards) {
  if (TView* v = FindNext(backwards)) v->Select();
}

bool TGroup::FocusNext(bool backwards) {
  TView* v = FindNext(backwards);
  // Having no other child to move to counts as success; otherwise the result is whatever Focus
  // reports.
  return v == nullptr || v->Focus();
}

void TGroup::SelectTopmost() { SetCurrent(FirstThat(CanSelect), SelectMode::kNormal); }

void TGroup::Reorder(TView* view, TView* target) {
  if (view == target) return;
  const auto it = Find(view);
  if (it == children_.end()) return;
  std::unique_ptr<TView> moving = std::move(children_[static_cast<std::size_t>(it - children_.begin())]);
  children_.erase(it);
  // A null target sends the view to the back; otherwise it goes just in front of the target.
  const auto pos = target == nullptr ? children_.begin() : Find(target) + 1;
  children_.insert(pos, std::move(moving));
  DrawView();
}

void TGroup::SetState(std::uint16_t flag, bool enable) {
  TView::SetState(flag, enable);
  // Only the active and dragging states reach every child; focus goes only to the current child.
  const std::uint16_t inherited = flag & (sfActive | sfDragging);
  if (inherited != 0) ForEach([inherited, enable](TView* v) { v->SetState(inherited, enable); });
  if ((flag & sfFocused) && current_ != nullptr) current_->SetState(sfFocused, enable);
}

std::size_t TGroup::DataSize() const {
  std::size_t total = 0;
  for (const auto& v : children_) total += v->DataSize();
  return total;
}

// Each child's data follows the previous one's in Z-order: with sizes 4 and 8, the second writes
// at offset 4 of a 12-byte record, as DataSize sums them.
void TGroup::GetData(void* record) const {
  auto* p = static_cast<unsigned char*>(record);
  for (const auto& v : children_) {
    v->GetData(p);
    p += v->DataSize();
  }
}

// Reads the same back-to-front layout that GetData writes.
void TGroup::SetData(const void* record) {
  const auto* p = static_cast<const unsigned char*>(record);
  for (const auto& v : children_) {
    v->SetData(p);
    p += v->DataSize();
  }
}

}  // namespace vx::ui

#pragma once
// TGroup: a view made of views. It owns its children, keeps them in Z-order
// (the first inserted is at the back; the order is also the Tab order), has
// one current (selected) child, routes events to them and composes them.
//
// Event routing: mouse events go to the front-most visible child under the
// pointer; keys and commands go first to children with ofPreProcess, then to
// the current child, then to children with ofPostProcess; broadcasts go to
// every child. A handler that uses an event clears it, which stops it.

#include <functional>
#include <memory>
#include <vector>

#include "ui/core/view.h"

namespace vx::ui {

enum class Phase : std::uint8_t { kFocused, kPreProcess, kPostProcess };

class TGroup : public TView {
 public:
  explicit TGroup(const TRect& bounds);
  ~TGroup() override;

  // Takes ownership and puts the view in front of the others; returns it as
  // an observer pointer (nullptr for a null view). A visible, selectable view
  // becomes current when it has ofTopSelect (and goes to the front) or the
  // group has no current view yet. ofCentered views are centred in the group.
  // A view that already has an owner is a programming error: it stops a debug
  // build; a release build leaves it with its owner.
  template <class V>
  V* Insert(std::unique_ptr<V> view) {
    return InsertBefore(std::move(view), nullptr);
  }
  // As Insert, but puts the view just behind `target` (nullptr: in front).
  template <class V>
  V* InsertBefore(std::unique_ptr<V> view, TView* target) {
    V* raw = view.get();
    return InsertView(std::unique_ptr<TView>(std::move(view)), target) ? raw : nullptr;
  }
  // Takes the view out of the group and hands ownership back to the caller
  // (nullptr when it is not a child).
  std::unique_ptr<TView> Remove(TView* view);

  // Children back to front (a snapshot: changing the group does not change it).
  std::vector<TView*> Children() const;
  TView* Current() const { return current_; }
  TView* Front() const { return children_.empty() ? nullptr : children_.back().get(); }
  Phase CurrentPhase() const { return phase_; }

  // Calls `f` for each child, back to front.
  void ForEach(const std::function<void(TView*)>& f) const;
  // The front-most child for which `pred` is true, nullptr if none.
  TView* FirstThat(const std::function<bool(TView*)>& pred) const;

  void SetCurrent(TView* view, SelectMode mode);
  // Makes the next (or previous) visible, enabled, selectable child current, in
  // insertion order, wrapping round.
  void SelectNext(bool backwards);
  bool FocusNext(bool backwards);
  // Makes the front-most visible selectable child current (or none).
  void SelectTopmost();

  // Runs `view` modally: makes it current, runs its Execute loop — with idle
  // processing — and restores the group as it was. A view nobody owns is
  // borrowed for the run (the caller keeps ownership); a view owned by a group
  // stays there. Returns the command that ended it (cmCancel for a null view).
  std::uint16_t ExecView(TView* view);
  std::uint16_t Execute() override;
  void EndModal(std::uint16_t command) override;
  std::uint16_t EndState() const { return end_state_; }

  void HandleEvent(TEvent& event) override;
  void ChangeBounds(const TRect& bounds) override;
  void SetState(std::uint16_t flag, bool enable) override;
  bool Valid(std::uint16_t command) override;
  std::uint16_t GetHelpCtx() const override;
  void Draw() override;
  // Children with a shadow darken what lies 2 columns right and 1 row below.
  void DrawSubViews();

  std::size_t DataSize() const override;
  void GetData(void* record) const override;
  void SetData(const void* record) override;

  // The children back to front, each with its type, and which one is
  // current. Loading replaces whatever children the blank group had.
  void Store(TStream& stream) const override;
  void Load(TStream& stream) override;
  // The position of `view` among the children, -1 when it is not one.
  int IndexOf(const TView* view) const;

  // Repaints everything on the next frame.
  void Redraw() { DrawView(); }

 protected:
  // The current view `leaving` goes away (hidden, removed): windows give way
  // to the front-most one, other views to the next in Tab order.
  void ResetCurrent(TView* leaving);
  // Deletes every child, front to back, without focus changes or messages
  // (the group is going away).
  void DestroyChildren();
  // A child became visible: it becomes current by the rule of Insert.
  void ChildShown(TView* view);
  std::uint16_t end_state_ = 0;

 private:
  friend class TView;
  class Borrow;
  // The only places where a child changes hands: Adopt takes `view` into the
  // group just behind `target` (false, and nothing taken, when it already has
  // an owner); Abandon takes it out and hands it back.
  bool Adopt(std::unique_ptr<TView> view, TView* target);
  std::unique_ptr<TView> Abandon(TView* view);
  std::vector<std::unique_ptr<TView>>::const_iterator Find(const TView* view) const;
  bool InsertView(std::unique_ptr<TView> view, TView* target);
  void Place(TView* view);
  // The next visible, enabled, selectable child after the current one.
  TView* FindNext(bool backwards) const;
  void DispatchTo(TView* view, TEvent& event);
  void Reorder(TView* view, TView* target);
  void DrawShadow(const TView* child);

  std::vector<std::unique_ptr<TView>> children_;
  TView* current_ = nullptr;
  Phase phase_ = Phase::kFocused;
};

}  // namespace vx::ui

// TGroup's event routing and modal execution.

#include <algorithm>

#include "ui/core/group.h"
#include "ui/core/program.h"

namespace vx::ui {

void TGroup::DispatchTo(TView* view, TEvent& event) {
  if (view == nullptr || view->owner_ != this) return;
  if (view->GetState(sfDisabled) && (event.what & (kPositionalEvents | kFocusedEvents))) return;
  // A paste is keyboard input: it goes where keys go, so that no stored
  // event mask need know of it.
  std::uint16_t mask = view->event_mask;
  if (mask & evKeyDown) mask |= evPaste;
  if (event.what & mask) view->HandleEvent(event);
}

void TGroup::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.what == evNothing) return;
  if (event.what & kFocusedEvents) {
    phase_ = Phase::kPreProcess;
    ForEach([&](TView* v) {
      if (v->options & ofPreProcess) DispatchTo(v, event);
    });
    phase_ = Phase::kFocused;
    DispatchTo(current_, event);
    phase_ = Phase::kPostProcess;
    ForEach([&](TView* v) {
      if (v->options & ofPostProcess) DispatchTo(v, event);
    });
    phase_ = Phase::kFocused;
  } else if (event.what & kPositionalEvents) {
    phase_ = Phase::kFocused;
    DispatchTo(FirstThat([&](TView* v) { return v->ContainsMouse(event); }), event);
  } else {
    phase_ = Phase::kFocused;
    ForEach([&](TView* v) { DispatchTo(v, event); });
  }
}

std::uint16_t TGroup::Execute() {
  do {
    end_state_ = 0;
    do {
      TEvent event;
      GetEvent(event);
      HandleEvent(event);
    } while (end_state_ == 0);
  } while (!Valid(end_state_));
  return end_state_;
}

void TGroup::EndModal(std::uint16_t command) {
  if (GetState(sfModal))
    end_state_ = command;
  else
    TView::EndModal(command);
}

// Lends a view nobody owns to the group for one modal run: the group holds it
// as a child while the guard lives, and the caller, who owns it, gets it back
// however the run ends. A view that has an owner is left alone.
class TGroup::Borrow {
 public:
  Borrow(TGroup& group, TView* view) : group_(group), view_(view->owner_ == nullptr ? view : nullptr) {
    if (view_ != nullptr) group_.InsertView(std::unique_ptr<TView>(view_), nullptr);
  }
  ~Borrow() {
    if (view_ != nullptr) static_cast<void>(group_.Remove(view_).release());  // the caller's own
  }
  Borrow(const Borrow&) = delete;
  Borrow& operator=(const Borrow&) = delete;

 private:
  TGroup& group_;
  TView* const view_;
};

std::uint16_t TGroup::ExecView(TView* view) {
  if (view == nullptr) return cmCancel;
  const std::uint16_t save_options = view->options;
  TView* const save_top = Application != nullptr ? Application->ModalTop() : nullptr;
  TView* const save_current = current_;
  const TCommandSet save_commands = GetCommands();

  view->options &= static_cast<std::uint16_t>(~ofSelectable);
  std::uint16_t result = cmCancel;
  {
    const Borrow borrow(*this, view);
    SetCurrent(view, SelectMode::kEnter);
    view->SetState(sfModal, true);
    if (Application != nullptr) Application->SetModalTop(view);

    result = view->Execute();

    if (Application != nullptr) Application->SetModalTop(save_top);
    view->SetState(sfModal, false);
    const bool current_still_here = Find(save_current) != children_.end();
    SetCurrent(current_still_here ? save_current : nullptr, SelectMode::kLeave);
    if (!current_still_here) SelectTopmost();
    view->options = save_options;
  }
  SetCommands(save_commands);
  return result;
}

bool TGroup::Valid(std::uint16_t command) {
  if (command == cmReleasedFocus) {
    return current_ == nullptr || !(current_->options & ofValidate) || current_->Valid(command);
  }
  return FirstThat([command](TView* v) { return !v->Valid(command); }) == nullptr;
}

std::uint16_t TGroup::GetHelpCtx() const {
  const std::uint16_t h = current_ != nullptr ? current_->GetHelpCtx() : std::uint16_t{hcNoContext};
  return h != hcNoContext ? h : TView::GetHelpCtx();
}

}  // namespace vx::ui

/*
 * Implements the base view: state flags, focus and selection through the owning group, and event
 * access routed up through owners to the global Application. It also handles the command set,
 * colour mapping through the chain of palettes, and deferred destruction. Most methods reach
 * shared state through Application and fall back to a plain default when no program exists.
 * Selection and focus rely on owner_'s SetCurrent, Reorder and ResetCurrent. Destroy detaches a
 * view and hands it to the program, so it is deleted only after the current event.
 */
#include "ui/core/view.h"

#include <cassert>

#include "ui/core/group.h"
#include "ui/core/program.h"

namespace vx::ui {

TView::TView(const TRect& bounds) : origin(bounds.a), size(bounds.Size()) {}

TView::~TView() {
  // Only the owning group deletes its children, and it lets go of them first;
  // a view deleted by anyone else while a group owns it is a caller's mistake.
  // A release build takes it out of the group, which must not delete it again.
  assert(owner_ == nullptr && "a view is deleted while a group owns it");
  // Releasing the pointer keeps the group from deleting this view a second time.
  if (owner_ != nullptr) static_cast<void>(owner_->Abandon(this).release());
  // When a modal top is deleted, the program becomes the top again.
  if (Application != nullptr && Application != this && Application->ModalTop() == this)
    Application->SetModalTop(Application);
}

bool TView::GetState(std::uint16_t mask) const {
  std::uint16_t s = state_;
  // sfExposed is computed on each call, never stored.
  if (mask & sfExposed) s = static_cast<std::uint16_t>(Exposed() ? s | sfExposed : s & ~sfExposed);
  return (s & mask) == mask;
}

bool TView::Exposed() const {
  const TView* v = this;
  for (; v->owner_ != nullptr; v = v->owner_)
    if (!(v->state_ & sfVisible)) return false;
  // A view is exposed only when every view up the chain is visible and the chain ends at the
  // running program.
  return v == Application && (v->state_ & sfVisible) && size.x > 0 && size.y > 0;
}

void TView::SetState(std::uint16_t flag, bool enable) {
  const std::uint16_t before = state_;
  state_ = static_cast<std::uint16_t>(enable ? state_ | flag : state_ & ~flag);
  // Setting a flag that is already set does nothing, not even a redraw.
  if (state_ == before) return;
  DrawView();
  if (owner_ == nullptr) return;
  if (flag & sfVisible) {
    if (enable)
      owner_->ChildShown(this);
    else if (owner_->current_ == this)
      owner_->ResetCurrent(this);
  }
  // Focus changes are broadcast to the owner with this view as info.
  if (flag & sfFocused) Message(owner_, evBroadcast, enable ? cmReceivedFocus : cmReleasedFocus, this);
}

TView* TView::TopView() const {
  // The program's modal top takes precedence. Without one, the nearest modal view up the owner
  // chain is used, or nullptr.
  if (Application != nullptr && Application->ModalTop() != nullptr) return Application->ModalTop();
  const TView* v = this;
  while (v != nullptr && !(v->state_ & sfModal)) v = v->owner_;
  return const_cast<TView*>(v);
}

void TView::Select() {
  if (!(options & ofSelectable)) return;
  // ofTopSelect brings the view to the front before it becomes current.
  if (options & ofTopSelect) MakeFirst();
  if (owner_ != nullptr) owner_->SetCurrent(this, SelectMode::kNormal);
}

bool TView::Focus() {
  // A view that is already selected or modal, or has no owner, counts as focused.
  if (state_ & (sfSelected | sfModal)) return true;
  if (owner_ == nullptr) return true;
  // The owner is focused first, so the whole chain up to the root ends up selected.
  if (!owner_->Focus()) return false;
  TView* cur = owner_->current_;
  // A validating current view may refuse to give up focus, which stops the switch.
  if (cur != nullptr && (cur->options & ofValidate) && !cur->Valid(cmReleasedFocus)) return false;
  Select();
  return true;
}

void TView::MakeFirst() {
  if (owner_ != nullptr) owner_->Reorder(this, owner_->Front());
}

void TView::PutInFrontOf(TView* target) {
  if (owner_ == nullptr || target == this) return;
  if (target != nullptr && target->owner_ != owner_) return;
  owner_->Reorder(this, target);
}

void TView::HandleEvent(TEvent& event) {
  if (event.what != evMouseDown) return;
  if (!(state_ & (sfSelected | sfDisabled)) && (options & ofSelectable)) {
    // A click on a selectable view that is neither selected nor disabled focuses it. The click is
    // consumed unless focusing succeeded and ofFirstClick lets it through.
    if (!Focus() || !(options & ofFirstClick)) ClearEvent(event);
  }
}

void TView::ClearEvent(TEvent& event) const {
  event.what = evNothing;
  // info_ptr names the view that consumed the event, and Message returns it.
  event.message.info_ptr = const_cast<TView*>(this);
}

// Events come from the program, also for a view that has just left its owner.
void TView::GetEvent(TEvent& event) {
  // A detached view still reads from the program, while the program itself gets an empty event
  // here.
  if (owner_ != nullptr)
    owner_->GetEvent(event);
  else if (Application != nullptr && Application != this)
    Application->GetEvent(event);
  else
    event = TEvent{};
}

void TView::PutEvent(const TEvent& event) {
  if (owner_ != nullptr)
    owner_->PutEvent(event);
  else if (Application != nullptr && Application != this)
    Application->PutEvent(event);
}

bool TView::MouseEvent(TEvent& event, std::uint16_t mask) {
  if (Application == nullptr) {
    event.what = evNothing;
    return false;
  }
  do {
    GetEvent(event);
  } while (!(event.what & (mask | evMouseUp)));
  return event.what != evMouseUp;
}

void TView::KeyEvent(TEvent& event) {
  if (Application == nullptr) {
    event.what = evNothing;
    return;
  }
  do {
    // Everything but key presses is dropped while waiting.
    GetEvent(event);
  } while (event.what != evKeyDown);
}

bool TView::EventAvail() { return Application != nullptr && Application->InputWaiting(); }

std::uint16_t TView::Execute() { return cmCancel; }

void TView::EndModal(std::uint16_t command) {
  TView* top = TopView();
  // The request goes to the modal top. A view that is itself the top does nothing here.
  if (top != nullptr && top != this) top->EndModal(command);
}

bool TView::Valid(std::uint16_t command) {
  (void)command;
  return true;
}

// While dragging, the context is hcDragging whatever help_ctx holds.
std::uint16_t TView::GetHelpCtx() const { return (state_ & sfDragging) ? std::uint16_t{hcDragging} : help_ctx; }

bool TView::CommandEnabled(std::uint16_t command) {
  // With no program, every command counts as enabled.
  return Application == nullptr || Application->Commands().Has(command);
}

TCommandSet TView::GetCommands() { return Application != nullptr ? Application->Commands() : TCommandSet::All(); }

void TView::SetCommands(const TCommandSet& commands) {
  if (Application != nullptr) Application->SetCommandSet(commands);
}

void TView::EnableCommands(const TCommandSet& commands) {
  // The whole set is read, changed and written back, so SetCommandSet can skip an unchanged
  // result.
  TCommandSet s = GetCommands();
  s.EnableCmd(commands);
  SetCommands(s);
}

void TView::DisableCommands(const TCommandSet& commands) {
  TCommandSet s = GetCommands();
  s.DisableCmd(commands);
  SetCommands(s);
}

void TView::EnableCommand(std::uint16_t command) { EnableCommands(TCommandSet{command}); }
void TView::DisableCommand(std::uint16_t command) { DisableCommands(TCommandSet{command}); }

std::uint8_t TView::MapColor(std::uint8_t color) const {
  // Index 0 is never valid.
  if (color == 0) return kErrorAttr;
  for (const TView* v = this; v != nullptr; v = v->owner_) {
    const TPalette* p = v->GetPalette();
    // A view without a palette passes the index up unchanged.
    if (p == nullptr || p->Empty()) continue;
    // An index past the palette's end gives the error attribute.
    if (color > p->Size()) return kErrorAttr;
    // Each palette maps the index into its owner's. The status line's index 1 becomes 2, and the
    // program's entry 2 then gives the attribute.
    color = (*p)[color];
    if (color == 0) return kErrorAttr;
  }
  return color;
}

std::uint16_t TView::GetColor(std::uint16_t color) const {
  const std::uint16_t low = MapColor(static_cast<std::uint8_t>(color & 0xFF));
  const std::uint8_t high_index = static_cast<std::uint8_t>(color >> 8);
  // A zero high byte is left at zero rather than mapped, which would give the error attribute.
  const std::uint16_t high = high_index != 0 ? MapColor(high_index) : 0;
  return static_cast<std::uint16_t>(low | (high << 8));
}

void TView::Destroy(TView* view) {
  if (view == nullptr) return;
  std::unique_ptr<TView> owned;
  // An owned view is taken out of its group, and a detached one is taken over here.
  if (view->owner_ != nullptr)
    owned = view->owner_->Remove(view);
  else
    owned.reset(view);
  // Deletion waits for the program's flush. Without a program, or for the program itself, owned
  // deletes the view at the end of this call.
  if (Application != nullptr && Application != view) Application->DisposeLater(std::move(owned));
}

void* Message(TView* receiver, std::uint16_t what, std::uint16_t command, void* info) {
  if (receiver == nullptr) return nullptr;
  TEvent e;
  e.what = what;
  e.message.command = command;
  e.message.info_ptr = info;
  receiver->HandleEvent(e);
  // Returns the view that consumed the event, or nullptr when none did.
  return e.what == evNothing ? e.message.info_ptr : nullptr;
}

}  // namespace vx::ui

// TProgram: construction, the standard views, the loop and the dialogs.

#include "ui/core/program.h"

#include "ui/core/desktop.h"
#include "ui/core/menu_bar.h"
#include "ui/core/mouse_input.h"
#include "ui/core/status_line.h"
#include "ui/terminal/keys.h"

namespace vx::ui {

// Set by the constructor and cleared by the destructor only while it still names that program.
// Views reach the program's events, commands and modal top through it.
TProgram* Application = nullptr;

// Sets DoubleDelay back to 8 and turns MouseReverse off, the values the mouse conversion in the
// loop reads.
void ResetCoreState() {
  Application = nullptr;
  DoubleDelay = 8;
  MouseReverse = false;
}

// The bounds are read from the backend before backend_ takes it over. The base class is built
// first, so the parameter still holds the backend at that point.
TProgram::TProgram(std::unique_ptr<Backend> backend)
    : TGroup(TRect(0, 0, backend->Width(), backend->Height())), backend_(std::move(backend)) {
  Application = this;
  // A backend without colours gets the monochrome palette. With that palette, ShowMarkers becomes
  // true and ShadowAttr uses 0x07.
  palette_kind_ = backend_->HasColors() ? PaletteKind::kColor : PaletteKind::kMonochrome;
  palette_ = DefaultAppPalette(palette_kind_);
  frame_.Resize(size.x, size.y);
  // The program starts as the selected, focused and modal root. It has no owner, so SetState only
  // redraws here.
  SetState(sfSelected | sfFocused | sfModal, true);
  // TopView returns the program itself until a modal view takes its place.
  modal_top_ = this;
  // The window commands wait for a window to be selected.
  commands_.DisableCmd(TCommandSet{cmZoom, cmClose, cmResize, cmNext, cmPrev});
  // Starts the one-second idle clock here, so the first IdleWaitMs counts from construction.
  last_idle_ms_ = backend_->NowMs();
}

TProgram::~TProgram() {
  // Deferred views are freed first, while Application still names this program, because their
  // destructors look at it.
  disposed_.clear();
  DestroyChildren();
  desktop_ = nullptr;
  status_line_ = nullptr;
  menu_bar_ = nullptr;
  // Another program may already own Application, so only this program's own entry is cleared.
  if (Application == this) Application = nullptr;
}

void TProgram::InitViews() {
  // Makes a second call, from Run or RunOneTurn after a derived constructor, do nothing.
  if (views_created_) return;
  views_created_ = true;
  if (auto d = InitDeskTop()) desktop_ = Insert(std::move(d));
  if (auto s = InitStatusLine()) status_line_ = Insert(std::move(s));
  if (auto m = InitMenuBar()) menu_bar_ = Insert(std::move(m));
}

TDeskTop* TProgram::SetDeskTop(std::unique_ptr<TDeskTop> desktop) {
  if (desktop_ != nullptr) {
    TView* old = desktop_;
    // desktop_ is cleared before the old desktop is removed, so it never names a view on its way
    // out. Destroy defers the delete until the current event is done.
    desktop_ = nullptr;
    Destroy(old);
  }
  if (desktop == nullptr) return nullptr;
  // For a 25-row screen the rectangle runs from y=1 to the exclusive y=24. That leaves row 0 for
  // the menu bar and row 24 for the status line.
  TRect r = GetExtent();
  r.a.y += 1;
  r.b.y -= 1;
  desktop->ChangeBounds(r);
  desktop_ = desktop.get();
  // The first child in the list is the back-most, so inserting before it puts the desktop behind
  // the menu bar and the status line. An empty group gets it as its only child.
  InsertBefore(std::move(desktop), Children().empty() ? nullptr : Children().front());
  return desktop_;
}

std::unique_ptr<TDeskTop> TProgram::InitDeskTop() {
  TRect r = GetExtent();
  r.a.y += 1;
  r.b.y -= 1;
  return std::make_unique<TDeskTop>(r);
}

std::unique_ptr<TStatusLine> TProgram::InitStatusLine() {
  TRect r = GetExtent();
  r.a.y = r.b.y - 1;
  // One definition covers every help context from 0 to 0xFFFF with no items, so FindItems always
  // finds a list.
  return std::make_unique<TStatusLine>(r, std::vector<TStatusDef>{TStatusDef(0, 0xFFFF, {})});
}

std::unique_ptr<TMenuBar> TProgram::InitMenuBar() {
  TRect r = GetExtent();
  r.b.y = r.a.y + 1;
  return std::make_unique<TMenuBar>(r, TMenu{});
}

void TProgram::Run() {
  InitViews();
  Execute();
}

bool TProgram::RunOneTurn(int timeout_ms) {
  InitViews();
  TEvent event;
  NextEvent(event, timeout_ms);
  HandleEvent(event);
  UpdateScreen();
  // end_state_ holds the command that ended the modal state. When Valid refuses it, the value is
  // reset and the program keeps running.
  if (end_state_ != 0) {
    if (Valid(end_state_)) return false;
    end_state_ = 0;
  }
  return true;
}

bool TProgram::RunPending() {
  // Each turn takes its event from pending_ or the terminal without waiting, and the loop stops as
  // soon as the program ends.
  while (InputWaiting())
    if (!RunOneTurn(0)) return false;
  // Command changes and the screen are brought up to date even when no input was waiting.
  AnnounceCommandChanges();
  UpdateScreen();
  return true;
}

void TProgram::HandleEvent(TEvent& event) {
  // Views destroyed while this runs are freed only once it has returned.
  struct DepthGuard {
    int& depth;
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
  } guard(dispatch_depth_);
  if (event.what == evKeyDown) {
    // Alt+1 to Alt+9 selects a window on the desktop: the digit goes into info_int of a
    // cmSelectWindowNum broadcast, so Alt+3 sends 3.
    const std::uint8_t c = GetAltChar(event.key_down.key_code);
    if (c >= '1' && c <= '9' && desktop_ != nullptr) {
      TEvent select = TEvent::Broadcast(cmSelectWindowNum);
      select.message.info_int = c - '0';
      desktop_->HandleEvent(select);
      ClearEvent(event);
      return;
    }
  }
  TGroup::HandleEvent(event);
  // A cmQuit that no child consumed ends the program's modal state.
  if (event.what == evCommand && event.message.command == cmQuit) {
    EndModal(cmQuit);
    ClearEvent(event);
  }
}

void TProgram::Idle() {
  if (status_line_ != nullptr) status_line_->Update();
  AnnounceCommandChanges();
}

void TProgram::SetCommandSet(const TCommandSet& commands) {
  // Setting an equal set is a no-op, so neither a broadcast nor a redraw follows.
  if (commands == commands_) return;
  commands_ = commands;
  // The broadcast waits for AnnounceCommandChanges, so several changes during one event produce
  // one cmCommandSetChanged.
  commands_changed_ = true;
  Invalidate();
}

void TProgram::AnnounceCommandChanges() {
  if (!commands_changed_) return;
  // The flag is cleared before the broadcast, so a change made by a receiver is announced on the
  // next pass.
  commands_changed_ = false;
  TEvent e = TEvent::Broadcast(cmCommandSetChanged);
  TGroup::HandleEvent(e);
  Invalidate();
}

std::unique_ptr<TView> TProgram::ValidView(std::unique_ptr<TView> view) {
  // A refused view goes out of scope here and is deleted.
  if (view == nullptr || !view->Valid(cmValid)) return nullptr;
  return view;
}

TView* TProgram::InsertWindowView(std::unique_ptr<TView> window) {
  window = ValidView(std::move(window));
  // Without a desktop the window is refused and deleted on return.
  if (window == nullptr || desktop_ == nullptr) return nullptr;
  return desktop_->Insert(std::move(window));
}

TGroup* TProgram::ModalHost() { return desktop_ != nullptr ? static_cast<TGroup*>(desktop_) : this; }

std::uint16_t TProgram::ExecuteDialog(std::unique_ptr<TView> dialog, void* data) {
  dialog = ValidView(std::move(dialog));
  // An invalid dialog never touches data.
  if (dialog == nullptr) return cmCancel;
  if (data != nullptr) dialog->SetData(data);
  // The dialog stays owned here while the modal host runs it, and it is deleted when this function
  // returns.
  const std::uint16_t result = ModalHost()->ExecView(dialog.get());
  if (result != cmCancel && data != nullptr) dialog->GetData(data);
  return result;
}

void TProgram::DisposeLater(std::unique_ptr<TView> view) {
  if (view != nullptr) disposed_.push_back(std::move(view));
}

void TProgram::FlushDisposed() {
  // Deleting a batch can queue more views through DisposeLater. Those land in the emptied
  // disposed_, so the loop runs until nothing remains.
  while (!disposed_.empty()) {
    std::vector<std::unique_ptr<TView>> batch = std::move(disposed_);
    disposed_.clear();
  }
}

}  // namespace vx::ui

// TProgram's input: reading the backend with idle passes in between, mouse
// conversion and auto-repeat, the status line's first look at input.

#include <algorithm>

#include "ui/core/program.h"
#include "ui/core/status_line.h"
#include "ui/terminal/keys.h"

namespace vx::ui {

// A modal loop waits at most until the next idle pass is due, so Idle still runs at least once a
// second.
void TProgram::GetEvent(TEvent& event) { NextEvent(event, IdleWaitMs()); }

void TProgram::NextEvent(TEvent& event, int wait_ms) {
  // Deferred views are freed only between events, never while a handler runs (dispatch_depth_ > 0)
  // and may still hold them.
  if (dispatch_depth_ == 0) FlushDisposed();
  AnnounceCommandChanges();
  // Events put back with PutEvent come before terminal input.
  if (!pending_.empty()) {
    event = pending_.front();
    pending_.pop_front();
  } else if (!ReadInput(event, 0)) {
    UpdateScreen();  // idle work sees, and may change, what the user sees
    RunIdle();
    UpdateScreen();
    // When nothing arrives within wait_ms, the result is an empty (evNothing) event.
    if (!ReadInput(event, wait_ms)) event = TEvent{};
  }
  // Input that never pauses still lets the idle work (the clock) run.
  if (backend_->NowMs() - last_idle_ms_ >= 1000) RunIdle();
  // Runs for every event handed out here, so the status line's keys also work inside modal loops.
  PreviewWithStatusLine(event);
}

void TProgram::RunIdle() {
  Idle();
  last_idle_ms_ = backend_->NowMs();
}

void TProgram::PutEvent(const TEvent& event) { pending_.push_back(event); }

bool TProgram::InputWaiting() {
  if (!pending_.empty()) return true;
  TEvent e;
  // An event read by this check is stored in pending_ so it is not lost.
  if (!ReadInput(e, 0)) return false;
  pending_.push_back(e);
  return true;
}

int TProgram::IdleWaitMs() const {
  const auto since = backend_->NowMs() - last_idle_ms_;
  // For example, 300 ms since the last idle pass gives a 700 ms wait, and 1000 ms or more gives 0.
  return static_cast<int>(std::clamp<std::int64_t>(1000 - since, 0, 1000));
}

bool TProgram::ReadInput(TEvent& event, int timeout_ms) {
  const int auto_ms = mouse_.MsUntilAuto(backend_->NowMs());
  // A mouse auto-repeat that is due now comes before terminal input.
  if (auto_ms == 0) {
    event = *mouse_.TakeAuto(backend_->NowMs());
    return true;
  }
  // When an auto-repeat is scheduled, the wait is cut short to reach it.
  const int wait = auto_ms > 0 ? std::min(timeout_ms, auto_ms) : timeout_ms;
  const std::optional<TerminalEvent> in = backend_->ReadEvent(wait);
  if (!in) {
    if (auto a = mouse_.TakeAuto(backend_->NowMs())) {
      event = *a;
      return true;
    }
    return false;
  }
  ConvertTerminalEvent(*in, event);
  return true;
}

void TProgram::ConvertTerminalEvent(const TerminalEvent& in, TEvent& out) {
  switch (in.kind) {
    case TerminalEvent::Kind::kKey:
      out = TEvent::Key(in.key_code, in.char_code, in.shift);
      out.key_down.text = in.text;
      return;
    case TerminalEvent::Kind::kResize:
      SetScreenSize(backend_->Width(), backend_->Height());
      // The new size is taken here, and an empty event is returned in place of the resize.
      out = TEvent{};
      return;
    case TerminalEvent::Kind::kPaste:
      out = TEvent::Paste(in.paste);
      return;
    case TerminalEvent::Kind::kTerminate:
      // EndBySignal never returns, so this case never reaches the mouse conversion below.
      EndBySignal(in.x);
    default:
      out = mouse_.Convert(in, backend_->NowMs(), DoubleDelay, MouseReverse);
      return;
  }
}

void TProgram::PreviewWithStatusLine(TEvent& event) {
  if (status_line_ == nullptr) return;
  const bool key = event.what == evKeyDown;
  const bool click =
      event.what == evMouseDown && FirstThat([&](TView* v) { return v->ContainsMouse(event); }) == status_line_;
  if (key || click) status_line_->HandleEvent(event);
}

}  // namespace vx::ui

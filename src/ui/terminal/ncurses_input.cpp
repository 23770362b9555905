// Input of the ncurses backend: keys through the pure KeyDecoder, mouse
// reports and resizes straight into events.

#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>

#include <csignal>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "text/utf8.h"
#include "ui/terminal/ncurses_backend.h"
#include "ui/terminal/terminal_guard.h"

namespace vx::ui {
namespace {

// A paste whose end marker does not come within this time after its last
// character (a terminal that died mid-paste, a start marker typed by hand)
// ends there, so that the keyboard is never lost to it.
constexpr int kPasteStallMs = 2000;
// More bytes than any one character (4 in UTF-8) or key sequence in a paste
// (the end marker: 6) takes.
constexpr std::size_t kLongestInput = 8;

}  // namespace

std::optional<TerminalEvent> NcursesBackend::NextReady() {
  if (auto ev = decoder_.Next()) return ev;
  if (other_events_.empty()) return std::nullopt;
  TerminalEvent ev = std::move(other_events_.front());
  other_events_.pop_front();
  return ev;
}

// A read that failed before its time was up: either a signal interrupted it,
// or the terminal is gone. A hung-up terminal says so to poll; one at its end
// of input stays readable while every read finds nothing, which a few
// failures in a row tell apart from a stray interruption.
bool NcursesBackend::TerminalGone() {
  pollfd fd{tty_fd_, POLLIN, 0};
  if (::poll(&fd, 1, 0) < 0) return false;
  if ((fd.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) return true;
  readable_failures_ = (fd.revents & POLLIN) != 0 ? readable_failures_ + 1 : 0;
  return readable_failures_ >= 3;
}

std::optional<TerminalEvent> NcursesBackend::Terminate(int signal_number) {
  TerminalEvent ev;
  ev.kind = TerminalEvent::Kind::kTerminate;
  ev.x = signal_number;
  return ev;
}

std::optional<TerminalEvent> NcursesBackend::ReadEvent(int timeout_ms) {
  const std::int64_t deadline = timeout_ms < 0 ? -1 : NowMs() + timeout_ms;
  for (;;) {
    if (guard_signals_ && terminal_guard::StopSignal() != 0) return Terminate(terminal_guard::StopSignal());
    if (auto ev = NextReady()) return ev;
    const std::int64_t before = NowMs();
    // Wait for input, but no longer than the caller allows or a pending Esc
    // may stay undecided; curses blocks in the kernel meanwhile.
    int wait = deadline < 0 ? -1 : static_cast<int>(std::clamp<std::int64_t>(deadline - before, 0, 1 << 30));
    const int esc_wait = decoder_.MsUntilDeadline(before);
    if (esc_wait >= 0 && (wait < 0 || esc_wait < wait)) wait = esc_wait;
    wtimeout(stdscr, wait);
    wint_t input = 0;
    const int rc = wget_wch(stdscr, &input);
    const std::int64_t now = NowMs();
    if (rc != ERR) readable_failures_ = 0;
    if (rc == KEY_CODE_YES && input == kPasteStartCode) {
      decoder_.Flush();
      ReadPaste();
      continue;
    }
    if (rc == KEY_CODE_YES) {
      HandleKeyCode(static_cast<int>(input), now);
      continue;
    }
    if (rc == OK) {
      decoder_.Feed(KeyInput{static_cast<char32_t>(input), NamedKey::kNone, 0}, now);
      continue;
    }
    decoder_.Tick(now);
    if (auto ev = NextReady()) return ev;
    if (deadline >= 0 && now >= deadline) return std::nullopt;
    if (wait < 0 || now - before < wait) {
      if (TerminalGone()) return Terminate(SIGHUP);
      // Input that fails at once must not become a busy loop.
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
}

void NcursesBackend::ReadPaste() {
  TerminalEvent ev;
  ev.kind = TerminalEvent::Kind::kPaste;
  // Bytes known to wait at the terminal. While they surely hold the next
  // character or key whole, get_wch runs without a timeout: curses then
  // reads without polling first, one system call per byte instead of two.
  std::size_t waiting = 0;
  for (;;) {
    if (waiting < kLongestInput) waiting = BytesWaiting();
    wtimeout(stdscr, waiting >= kLongestInput ? -1 : kPasteStallMs);
    const std::int64_t before = NowMs();
    wint_t input = 0;
    const int rc = wget_wch(stdscr, &input);
    if (rc == OK) {
      const std::size_t length = ev.paste.size();
      AppendUtf8(ev.paste, static_cast<char32_t>(input));
      waiting -= std::min(waiting, ev.paste.size() - length);
      continue;
    }
    waiting = 0;  // a key or a wait: counted afresh
    if (rc == KEY_CODE_YES && input == kPasteEndCode) break;
    if (rc == KEY_CODE_YES && (input == KEY_RESIZE || input == KEY_MOUSE)) {
      HandleKeyCode(static_cast<int>(input), NowMs());
    } else if (rc == KEY_CODE_YES) {
      // Bytes of the paste that happen to spell a key (a DEL, an escape
      // sequence) are text here: the key's sequence goes in as it came.
      if (char* sequence = keybound(static_cast<int>(input), 0)) {
        ev.paste += sequence;
        std::free(sequence);
      }
    } else if ((guard_signals_ && terminal_guard::StopSignal() != 0) || NowMs() - before >= kPasteStallMs ||
               TerminalGone()) {
      break;
    }
  }
  readable_failures_ = 0;
  other_events_.push_back(std::move(ev));
}

std::size_t NcursesBackend::BytesWaiting() const {
  int count = 0;
  return ioctl(tty_fd_, FIONREAD, &count) == 0 && count > 0 ? static_cast<std::size_t>(count) : 0;
}

std::optional<KeyInput> NcursesBackend::KeyOfCode(int code) {
  auto it = key_names_.find(code);
  if (it == key_names_.end()) {
    const char* name = keyname(code);
    it = key_names_.emplace(code, name ? KeyFromCursesName(name) : std::nullopt).first;
  }
  return it->second;
}

void NcursesBackend::HandleKeyCode(int code, std::int64_t now_ms) {
  if (code == KEY_RESIZE) {
    decoder_.Flush();
    full_redraw_ = true;
    TerminalEvent ev;
    ev.kind = TerminalEvent::Kind::kResize;
    ev.x = COLS;
    ev.y = LINES;
    other_events_.push_back(ev);
    return;
  }
  if (code == KEY_MOUSE) {
    decoder_.Flush();
    HandleMouse();
    return;
  }
  if (const auto key = KeyOfCode(code)) decoder_.Feed(*key, now_ms);
}

void NcursesBackend::PushMouse(TerminalEvent::Kind kind, int x, int y, std::uint8_t buttons, std::uint8_t shift,
                               int wheel) {
  TerminalEvent ev;
  ev.kind = kind;
  ev.x = x;
  ev.y = y;
  ev.buttons = buttons;
  ev.shift = shift;
  ev.wheel = wheel;
  other_events_.push_back(ev);
}

void NcursesBackend::HandleMouse() {
  // Reports that arrived together come with one KEY_MOUSE, and curses hands
  // them out newest first (its queue holds a few, so this ends).
  std::vector<MEVENT> reports;
  for (MEVENT me{}; getmouse(&me) == OK; me = MEVENT{}) reports.push_back(me);
  for (auto it = reports.rbegin(); it != reports.rend(); ++it) HandleMouseReport(it->x, it->y, it->bstate);
}

void NcursesBackend::HandleMouseReport(int x, int y, std::uint64_t state) {
  std::uint8_t shift = 0;
  if (state & BUTTON_SHIFT) shift |= kShiftLeft;
  if (state & BUTTON_CTRL) shift |= kCtrlShift;
  if (state & BUTTON_ALT) shift |= kAltShift;
  using Kind = TerminalEvent::Kind;
  // A motion report may carry the held button's press bit: it is a move.
  if (state & REPORT_MOUSE_POSITION) {
    PushMouse(Kind::kMouseMove, x, y, mouse_held_, shift);
    return;
  }
  struct ButtonBits {
    mmask_t pressed, released;
    std::uint8_t bit;
  };
  static constexpr ButtonBits kButtons[] = {
      {BUTTON1_PRESSED, BUTTON1_RELEASED, kMouseLeft},
      {BUTTON3_PRESSED, BUTTON3_RELEASED, kMouseRight},
      {BUTTON2_PRESSED, BUTTON2_RELEASED, kMouseMiddle},
  };
  for (const ButtonBits& b : kButtons) {
    if (state & b.pressed) {
      mouse_held_ |= b.bit;
      PushMouse(Kind::kMouseDown, x, y, mouse_held_, shift);
    }
    if (state & b.released) {
      mouse_held_ &= static_cast<std::uint8_t>(~b.bit);
      PushMouse(Kind::kMouseUp, x, y, b.bit, shift);
    }
  }
  if (state & BUTTON4_PRESSED) PushMouse(Kind::kMouseWheel, x, y, 0, shift, -1);
  if (state & BUTTON5_PRESSED) PushMouse(Kind::kMouseWheel, x, y, 0, shift, +1);
}

}  // namespace vx::ui

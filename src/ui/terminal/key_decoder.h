#pragma once
// Turns what the terminal library reads — characters and named function keys
// — into the framework's key events. A pure class of inputs and time: the
// backend feeds it, tests and the fuzzer drive it without a terminal.

#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>

#include "ui/terminal/backend.h"

namespace vx::ui {

// The keys that do not type a character, as the terminal library names them.
enum class NamedKey : std::uint8_t {
  kNone,
  kUp,
  kDown,
  kLeft,
  kRight,
  kHome,
  kEnd,
  kPgUp,
  kPgDn,
  kIns,
  kDel,
  kCenter,
  kBackspace,
  kEnter,
  kBackTab,
  kF1,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kF11,
  kF12,
};

// One input as read: either a Unicode character (control characters
// included) or a named key with the ShiftState bits the terminal reported.
struct KeyInput {
  char32_t ch = 0;  // used when key == kNone
  NamedKey key = NamedKey::kNone;
  std::uint8_t shift = 0;  // ShiftState bits: kShiftLeft, kCtrlShift, kAltShift
};

// The key a terminal library key name stands for: "KEY_DC", "KEY_SDC",
// "KEY_F(15)" (F13..F24 are Shift+F1..F12, F25.. Ctrl, F37.. Ctrl+Shift,
// F49.. Alt, F61.. Alt+Shift, as xterm numbers them), "kDC5", "kRIT3"
// (suffix 2..8 = Shift, Alt, Shift+Alt, Ctrl, Ctrl+Shift, Ctrl+Alt, all three).
// nullopt for names of no key the framework knows.
std::optional<KeyInput> KeyFromCursesName(std::string_view name);

// The framework's event for one input, Alt added when `alt` (the input came
// after Esc). nullopt for inputs that give no key (an unmappable character).
std::optional<TerminalEvent> KeyEventFor(const KeyInput& input, bool alt);

class KeyDecoder {
 public:
  // An Esc followed by another input within `esc_delay_ms` is Alt+that input;
  // an Esc alone becomes kbEsc once the delay has passed. Esc and '[' that
  // arrive together start a control sequence the terminal library did not
  // know (\e[99~, a focus report \e[I, F10 of a terminal described as
  // vt100): it is swallowed whole, up to its final character, and never
  // typed as text. Esc and '[' with nothing after them within the delay are
  // Alt+[.
  explicit KeyDecoder(int esc_delay_ms = 50) : esc_delay_ms_(esc_delay_ms) {}

  // Feeds one input read at `now_ms` (a monotonic clock).
  void Feed(const KeyInput& input, std::int64_t now_ms);
  // Lets time pass with no input: releases a pending Esc whose delay is over.
  void Tick(std::int64_t now_ms);
  // Releases a pending Esc at once, before an input that is not a key (a
  // mouse event, a resize) is delivered after it.
  void Flush();
  // The next decoded event, in input order; nullopt when none is ready.
  std::optional<TerminalEvent> Next();
  // Milliseconds until a pending Esc will be released (0 when due), -1 when
  // nothing is pending; the backend waits no longer than this for input.
  int MsUntilDeadline(std::int64_t now_ms) const;
  // True while an Esc waits to be decided: alone, or starting a sequence.
  bool HasPendingEsc() const { return esc_pending_ || in_sequence_; }

 private:
  void Emit(const KeyInput& input, bool alt);
  // Takes `input` as part of a pending control sequence; false when it ends
  // the sequence without belonging to it (it is then decoded as usual).
  bool SwallowInSequence(const KeyInput& input, std::int64_t now_ms);
  void EndSequence();

  int esc_delay_ms_;
  bool esc_pending_ = false;
  std::int64_t esc_time_ = 0;
  bool in_sequence_ = false;  // after Esc '[': parameters until a final character
  int sequence_length_ = 0;   // characters after the '['
  std::int64_t sequence_time_ = 0;
  std::deque<TerminalEvent> ready_;
};

}  // namespace vx::ui

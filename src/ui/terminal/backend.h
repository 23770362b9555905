#pragma once
// The thin interface between the framework and a terminal. The ncurses backend
// drives a real terminal; the headless backend is a virtual screen for tests.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ui/terminal/screen_buffer.h"

namespace vx::ui {

// Keyboard shift state bits, as the framework's key events carry them.
enum ShiftState : std::uint8_t {
  kShiftRight = 0x01,
  kShiftLeft = 0x02,
  kCtrlShift = 0x04,
  kAltShift = 0x08,
};

// Mouse button bits (before MouseReverse is applied by the framework).
enum MouseButtons : std::uint8_t { kMouseLeft = 0x01, kMouseRight = 0x02, kMouseMiddle = 0x04 };

// One input event as a backend delivers it. Keys are already decoded into the
// framework's 16-bit key codes (keys.h), with the Unicode character typed and
// its code page 866 form.
struct TerminalEvent {
  // kTerminate: the program must end now; `x` is the signal that asked for
  // it, SIGHUP when the terminal itself is gone (end of input, a hang-up).
  // kPaste: text the terminal pasted (bracketed paste), whole, in `paste`.
  enum class Kind : std::uint8_t { kKey, kMouseDown, kMouseUp, kMouseMove, kMouseWheel, kResize, kTerminate, kPaste };
  Kind kind = Kind::kKey;
  std::uint16_t key_code = 0;  // kbXXX code; for a plain character (scan << 8) | char
  std::uint8_t char_code = 0;  // CP866 character, 0 for none
  char32_t text = 0;           // the Unicode character typed, 0 for none
  std::uint8_t shift = 0;      // ShiftState bits
  int x = 0, y = 0;            // mouse position in cells; for kResize the new width, height
  std::uint8_t buttons = 0;    // MouseButtons: held (down, move) or the one released (up)
  int wheel = 0;               // -1 up, +1 down
  std::string paste;           // kPaste: the pasted text, UTF-8, line ends as the terminal sent them
};

struct CursorState {
  int x = 0, y = 0;
  bool visible = false;
  bool block = false;  // insert mode shows an underline, overwrite a block
};

class Backend {
 public:
  virtual ~Backend() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual bool HasColors() const = 0;
  // Shows the frame: sends only the cells that differ from the last one shown.
  virtual void Present(const ScreenBuffer& frame, const CursorState& cursor) = 0;
  // Waits at most timeout_ms for input (never spins); nullopt on timeout. A
  // negative timeout waits for input without limit (headless: returns at once).
  virtual std::optional<TerminalEvent> ReadEvent(int timeout_ms) = 0;
  // Milliseconds of a monotonic clock (the headless backend's is fake).
  virtual std::int64_t NowMs() const = 0;
  // Wall-clock time of day for the menu clock.
  virtual void LocalTime(int& hour, int& minute, int& second) const = 0;
  // Today's date (month 1..12, day 1..31), for the calendar.
  virtual void LocalDate(int& year, int& month, int& day) const = 0;
  // Leaves and re-enters full-screen mode around running a shell.
  virtual void Suspend() = 0;
  virtual void Resume() = 0;
  // Sounds a tone of the frequency for the duration; returns after it.
  virtual void Tone(int frequency_hz, int duration_ms) = 0;
  // Hands a copied text (UTF-8) to the terminal's own clipboard where the
  // terminal takes one; quietly nothing elsewhere, or when the text is longer
  // than kMaxClipboardBytes (the terminal's clipboard then keeps what it had).
  virtual void SetClipboard(std::string_view utf8) = 0;
  // tmux takes a request of up to 1 MiB: the text in base64 (four characters
  // for three bytes) and a little room for the rest of the request.
  static constexpr std::size_t kMaxClipboardBytes = 3 * ((std::size_t{1} << 20) - 1024) / 4;
};

}  // namespace vx::ui

#pragma once
// What the ncurses backend asks of a terminal beyond curses' own calls, taken
// from the terminal description's extended capabilities: bracketed paste
// (BE and BD switch the mode on and off, PS and PE mark a paste's start and
// end) and the terminal's clipboard (Ms, the OSC 52 request). Terminals known
// to understand them get the standard strings when their description lacks
// them. Each string is made by tparm and written to the terminal's output
// when curses has nothing unsent (putp would write to the standard output,
// which need not be the terminal's).

#include <cstdio>
#include <string>
#include <string_view>

namespace vx::ui {

// The key codes get_wch returns for the paste's start and end markers: codes
// of this program's own, clear of those curses assigns (see ncurses_keys.cpp).
inline constexpr int kPasteStartCode = 0x2F00;
inline constexpr int kPasteEndCode = 0x2F01;

class TerminalExtras {
 public:
  // Reads the capabilities of the current terminal (just made by newterm)
  // of type `term` ($TERM when null), whose output is `out`, and defines the
  // paste markers as keys.
  void SetUp(std::FILE* out, const char* term);

  bool CanPaste() const { return !paste_on_.empty(); }
  // Switches bracketed paste on or off (when the terminal has it); called
  // after a refresh or endwin, when curses' output is all sent.
  void SetPasteMode(bool on) const;
  // The string that switches the mode off, for the crash path; null when
  // the terminal has no such mode.
  const char* PasteOffString() const { return paste_off_.empty() ? nullptr : paste_off_.c_str(); }

  bool CanSetClipboard() const { return !clipboard_.empty(); }
  // Puts the text into the terminal's clipboard ("c", the one the desktop
  // pastes from); called between frames.
  void SetClipboard(std::string_view utf8) const;

 private:
  void Send(const char* sequence) const;

  std::FILE* out_ = nullptr;
  std::string paste_on_, paste_off_;
  std::string clipboard_;  // Ms: %p1 the selection, %p2 the base64 text
};

}  // namespace vx::ui

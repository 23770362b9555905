#include "ui/terminal/ncurses_extras.h"

#include <curses.h>
#include <term.h>

#include <array>
#include <cstdlib>

#include "text/base64.h"

namespace vx::ui {
namespace {

// The standard strings, for terminals known to understand them whose
// description lacks them (descriptions older than the capabilities, or
// TERM=screen inside tmux).
constexpr const char* kPasteOn = "\033[?2004h";
constexpr const char* kPasteOff = "\033[?2004l";
constexpr const char* kPasteStart = "\033[200~";
constexpr const char* kPasteEnd = "\033[201~";
constexpr const char* kClipboard = "\033]52;%p1%s;%p2%s\007";

constexpr std::array<std::string_view, 3> kPasteTerminals = {"xterm", "tmux", "screen"};
// screen passes OSC 52 on to no clipboard, so it is not among these.
constexpr std::array<std::string_view, 2> kClipboardTerminals = {"xterm", "tmux"};

template <std::size_t N>
bool KnownTerminal(std::string_view term, const std::array<std::string_view, N>& families) {
  for (const std::string_view family : families)
    if (term.starts_with(family)) return true;
  return false;
}

// The capability's string, or `fallback` when the description has none and
// the terminal is known to understand it (null `fallback`: no string).
std::string Capability(const char* name, const char* fallback) {
  const char* value = tigetstr(name);
  if (value != nullptr && value != reinterpret_cast<const char*>(-1)) return value;
  return fallback != nullptr ? fallback : "";
}

}  // namespace

void TerminalExtras::SetUp(std::FILE* out, const char* term) {
  out_ = out;
  if (term == nullptr) term = std::getenv("TERM");
  const std::string_view name = term != nullptr ? term : "";
  const bool known_paste = KnownTerminal(name, kPasteTerminals);
  paste_on_ = Capability("BE", known_paste ? kPasteOn : nullptr);
  paste_off_ = Capability("BD", known_paste ? kPasteOff : nullptr);
  const std::string start = Capability("PS", known_paste ? kPasteStart : nullptr);
  const std::string end = Capability("PE", known_paste ? kPasteEnd : nullptr);
  // Without both markers a paste could not be told from typing: no mode then.
  if (paste_off_.empty() || start.empty() || end.empty() || define_key(start.c_str(), kPasteStartCode) != OK ||
      define_key(end.c_str(), kPasteEndCode) != OK) {
    paste_on_.clear();
    paste_off_.clear();
  }
  clipboard_ = Capability("Ms", KnownTerminal(name, kClipboardTerminals) ? kClipboard : nullptr);
}

void TerminalExtras::Send(const char* sequence) const {
  if (sequence == nullptr) return;
  std::fputs(sequence, out_);
  std::fflush(out_);
}

void TerminalExtras::SetPasteMode(bool on) const {
  const std::string& mode = on ? paste_on_ : paste_off_;
  if (!mode.empty()) Send(tiparm(mode.c_str()));
}

void TerminalExtras::SetClipboard(std::string_view utf8) const {
  if (clipboard_.empty()) return;
  const std::string text = EncodeBase64(utf8);
  Send(tiparm(clipboard_.c_str(), "c", text.c_str()));
}

}  // namespace vx::ui

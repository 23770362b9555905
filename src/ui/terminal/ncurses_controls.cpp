/*
 * Checks that the current terminfo description produces exactly the ANSI sequences the
 * ScreenWriter sends. It does this by filling capabilities with sample parameters and comparing
 * the results with the expected strings; any mismatch gives nullopt. Then it collects the SGR
 * parameters of each colour and flags for the optional capabilities.
 */
#include "ui/terminal/ncurses_controls.h"

#include <curses.h>
#include <term.h>

#include <string>

namespace vx::ui {
namespace {

const char* Str(const char* name) {
  const char* value = tigetstr(name);
  // A missing capability is null and a non-string one is (char*)-1; both become nullptr.
  return value == nullptr || value == reinterpret_cast<const char*>(-1) ? nullptr : value;
}

// The capability with its parameters filled in; empty when it is missing.
std::string Filled(const char* name, long a = 0, long b = 0) {
  const char* cap = Str(name);
  if (cap == nullptr) return {};
  const char* s = tiparm(cap, a, b);
  return s == nullptr ? std::string() : std::string(s);
}

// The parameters of an "ESC [ ... m" sequence; empty when it is not one.
std::string SgrParams(const std::string& s) {
  // For example, "\x1b[31m" gives "31"; the minimum length requires at least one parameter
  // character.
  if (s.size() < 4 || s.compare(0, 2, "\x1b[") != 0 || s.back() != 'm') return {};
  const std::string params = s.substr(2, s.size() - 3);
  for (char c : params)
    if ((c < '0' || c > '9') && c != ';') return {};
  return params;
}

}  // namespace

std::optional<TerminalControls> ControlsFromTerminfo(ColorMode mode) {
  // The parameters are zero-based, so 4 and 9 must come out as row 5, column 10, which also tests
  // a two-digit number.
  if (Filled("cup", 4, 9) != "\x1b[5;10H") return std::nullopt;
  for (const auto& [name, expected] : {std::pair{"cuf", "\x1b[3C"}, std::pair{"cub", "\x1b[3D"},
                                       std::pair{"cud", "\x1b[3B"}, std::pair{"cuu", "\x1b[3A"}})
    if (Filled(name, 3) != expected) return std::nullopt;
  // The video attributes the colour modes use, as SGR 1, 4, 5 and 7.
  for (const auto& [name, expected] : {std::pair{"bold", "\x1b[1m"}, std::pair{"smul", "\x1b[4m"},
                                       std::pair{"blink", "\x1b[5m"}, std::pair{"rev", "\x1b[7m"}}) {
    // These take no parameters, so the raw strings are compared.
    const char* cap = Str(name);
    if (cap == nullptr || std::string(cap) != expected) return std::nullopt;
  }
  TerminalControls c;
  c.mode = mode;
  if (mode != ColorMode::kMono) {
    const int colours = mode == ColorMode::kColors16 ? 16 : 8;
    for (int i = 0; i < colours; ++i) {
      const auto k = static_cast<std::size_t>(i);
      c.fg[k] = SgrParams(Filled("setaf", i));
      c.bg[k] = SgrParams(Filled("setab", i));
      // Only the first 8 backgrounds are required, so in 16-colour mode bg[8] to bg[15] may be
      // empty.
      if (c.fg[k].empty() || (i < 8 && c.bg[k].empty())) return std::nullopt;
    }
  }
  // tigetflag returns -1 for a name that is not boolean, so only a positive value counts.
  c.erase_keeps_background = tigetflag("bce") > 0;
  c.can_erase_chars = Filled("ech", 3) == "\x1b[3X";
  c.can_insert_lines = Filled("il", 2) == "\x1b[2L" && Filled("dl", 2) == "\x1b[2M";
  c.can_save_cursor = Str("sc") != nullptr && std::string(Str("sc")) == "\x1b" "7" && Str("rc") != nullptr &&
                  std::string(Str("rc")) == "\x1b" "8";
  // hpa is zero-based too: 9 must give column 10.
  c.can_address_column = Filled("hpa", 9) == "\x1b[10G";
  return c;
}

}  // namespace vx::ui

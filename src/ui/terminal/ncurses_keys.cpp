#include "ui/terminal/ncurses_keys.h"

#include <curses.h>
#include <term.h>

#include <array>
#include <string>

namespace vx::ui {
namespace {

// Codes for keys defined here, above those ncurses assigns to the extended
// capabilities of the terminal description.
constexpr int kFirstOwnCode = 0x3000;

// xterm's "CSI 1 ; m X" and "CSI n ; m ~" forms, m = 1 + modifier bits.
struct ModifiedKey {
  const char* capability;  // extended capability name without the modifier digit
  const char* prefix;      // sequence before the modifier
  char final_char;
  const char* shift_capability;  // the standard capability of the Shift form
  int shift_code;                // and its key code
};
constexpr std::array<ModifiedKey, 10> kCursorKeys{{
    {"kUP", "\033[1;", 'A', "kri", KEY_SR},
    {"kDN", "\033[1;", 'B', "kind", KEY_SF},
    {"kRIT", "\033[1;", 'C', "kRIT", KEY_SRIGHT},
    {"kLFT", "\033[1;", 'D', "kLFT", KEY_SLEFT},
    {"kHOM", "\033[1;", 'H', "kHOM", KEY_SHOME},
    {"kEND", "\033[1;", 'F', "kEND", KEY_SEND},
    {"kIC", "\033[2;", '~', "kIC", KEY_SIC},
    {"kDC", "\033[3;", '~', "kDC", KEY_SDC},
    {"kPRV", "\033[5;", '~', "kPRV", KEY_SPREVIOUS},
    {"kNXT", "\033[6;", '~', "kNXT", KEY_SNEXT},
}};
struct FunctionKey {
  const char* prefix;
  char final_char;
};
constexpr std::array<FunctionKey, 12> kFunctionKeys{{
    {"\033[1;", 'P'},
    {"\033[1;", 'Q'},
    {"\033[1;", 'R'},
    {"\033[1;", 'S'},
    {"\033[15;", '~'},
    {"\033[17;", '~'},
    {"\033[18;", '~'},
    {"\033[19;", '~'},
    {"\033[20;", '~'},
    {"\033[21;", '~'},
    {"\033[23;", '~'},
    {"\033[24;", '~'},
}};
// xterm's function key groups: kf13.. Shift, kf25.. Ctrl, kf37.. Ctrl+Shift,
// kf49.. Alt, kf61.. Alt+Shift (the terminal library numbers keys up to 63).
constexpr std::array<int, 5> kFunctionGroupModifier = {2, 5, 6, 3, 4};

bool HasCapability(const std::string& name) {
  const char* value = tigetstr(name.c_str());
  return value != nullptr && value != reinterpret_cast<char*>(-1);
}

// Defines the sequence unless the terminal already decodes it some way.
bool Define(const std::string& sequence, int code) {
  if (key_defined(sequence.c_str()) != 0) return false;
  return define_key(sequence.c_str(), code) == OK;
}

}  // namespace

void DefineMissingModifiedKeys(std::unordered_map<int, std::optional<KeyInput>>& names) {
  // Home and End as tmux, screen, rxvt and the Linux console send them,
  // whatever the terminal description says (tmux sends "CSI 4 ~" for End
  // even to a program that runs with TERM=xterm-256color).
  for (const char* home : {"\033[1~", "\033[7~"}) Define(home, KEY_HOME);
  for (const char* end : {"\033[4~", "\033[8~"}) Define(end, KEY_END);
  int next_code = kFirstOwnCode;
  for (const ModifiedKey& key : kCursorKeys) {
    if (!HasCapability(key.shift_capability)) {
      Define(key.prefix + std::string("2") + key.final_char, key.shift_code);
    }
    for (int modifier = 3; modifier <= 8; ++modifier) {
      const std::string name = key.capability + std::to_string(modifier);
      if (HasCapability(name)) continue;
      const std::string sequence = key.prefix + std::to_string(modifier) + key.final_char;
      if (Define(sequence, next_code)) names[next_code++] = KeyFromCursesName(name);
    }
  }
  for (std::size_t group = 0; group < kFunctionGroupModifier.size(); ++group) {
    for (std::size_t index = 0; index < kFunctionKeys.size(); ++index) {
      const int number = static_cast<int>(13 + 12 * group + index);
      if (number > 63 || HasCapability("kf" + std::to_string(number))) continue;
      const FunctionKey& key = kFunctionKeys[index];
      const std::string sequence = key.prefix + std::to_string(kFunctionGroupModifier[group]) + key.final_char;
      Define(sequence, KEY_F(number));
    }
  }
}

}  // namespace vx::ui

#pragma once
// Modified keys the terminal description may lack (TERM=screen inside tmux
// knows no Shift+F1 or Ctrl+Del): their xterm sequences are taught to ncurses
// with define_key, so that they arrive as one key instead of loose characters.

#include <optional>
#include <unordered_map>

#include "ui/terminal/key_decoder.h"

namespace vx::ui {

// Defines every missing one; records the key each newly assigned code means
// in `names` (codes ncurses assigns itself are named through keyname()).
void DefineMissingModifiedKeys(std::unordered_map<int, std::optional<KeyInput>>& names);

}  // namespace vx::ui

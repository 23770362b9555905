#pragma once
// Building blocks for dialogs laid out by column and row: an input line with
// its label (and optionally a history button), and a row or column of
// equally wide buttons.

#include <cstdint>
#include <span>
#include <string_view>

#include "ui/controls/input_line.h"
#include "ui/core/group.h"

namespace vx::ui {

enum class LabelPlace : std::uint8_t { kAbove, kLeft };

// Inserts into `dialog`, in this order:
//   1. a TInputLine of `width` text columns and `max_length` characters at
//      (X, Y, X + width + 2, Y + 1), where (X, Y) is (x, y + 1) with the label
//      above and (x + |S| - 1, y) with the label to the left;
//   2. a TLabel (x - 1, y, x - 1 + |S|, y + 1) showing `label`, linked to it;
//   3. when `history_id` is given, a THistory (X + width + 2, Y, X + width + 5,
//      Y + 1) for that line and list.
// S is `label` cut to 80 characters, and |S| counts its tildes too.
// Returns the input line.
TInputLine* AddLabeledLine(TGroup& dialog, std::string_view label, LabelPlace place, int x, int y, int width,
                           int max_length, int history_id = -1);

// One button of a row or column; title in code page 866.
struct ButtonSpec {
  std::string_view title;
  std::uint16_t command;
  std::uint8_t flags;
};

enum class ButtonLayout : std::uint8_t { kRow, kColumn };

// Inserts the buttons in order, each W = 2 + the longest title's length
// (tildes counted) columns wide and 2 rows high. In a row button i (from 0)
// spans (x - 1 + (spacing + W - 1) * i, y) to (+W, y + 2); in a column it
// spans (x - 1, y + (spacing + 1) * i) to (x - 1 + W, +2). Spacing 1 makes the
// buttons touch. Returns W.
int AddButtonRow(TGroup& dialog, int x, int y, int spacing, std::span<const ButtonSpec> buttons,
                 ButtonLayout layout = ButtonLayout::kRow);

}  // namespace vx::ui

/*
 * Places common control groups into a dialog: a labelled input line with an optional history
 * button, and a row or column of equally wide buttons, each computed from the caller's column and
 * row.
 */
#include "ui/controls/dialog_layout.h"

#include <algorithm>
#include <memory>

#include "ui/controls/button.h"
#include "ui/controls/history.h"
#include "ui/controls/label.h"

namespace vx::ui {

TInputLine* AddLabeledLine(TGroup& dialog, std::string_view label, LabelPlace place, int x, int y, int width,
                           int max_length, int history_id) {
  // The label is cut to 80 bytes before its length is used for the layout.
  label = label.substr(0, std::min<std::size_t>(label.size(), 80));
  const int label_length = static_cast<int>(label.size());
  // Example with the label to the left: x = 3 and the label "~N~ame" (6 bytes) put the line's
  // corner at (8, y).
  const TPoint corner = place == LabelPlace::kAbove ? TPoint{x, y + 1} : TPoint{x + label_length - 1, y};
  // The line is inserted first so the label and the history button can be linked to it.
  auto* line = dialog.Insert(
      std::make_unique<TInputLine>(TRect(corner.x, corner.y, corner.x + width + 2, corner.y + 1), max_length));
  dialog.Insert(std::make_unique<TLabel>(TRect(x - 1, y, x - 1 + label_length, y + 1), label, line));
  // A negative id means no history button.
  if (history_id >= 0) {
    dialog.Insert(std::make_unique<THistory>(TRect(corner.x + width + 2, corner.y, corner.x + width + 5, corner.y + 1),
                                             line, static_cast<std::uint8_t>(history_id)));
  }
  return line;
}

int AddButtonRow(TGroup& dialog, int x, int y, int spacing, std::span<const ButtonSpec> buttons, ButtonLayout layout) {
  std::size_t longest = 0;
  for (const ButtonSpec& b : buttons) longest = std::max(longest, b.title.size());
  const int width = 2 + static_cast<int>(longest);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const int n = static_cast<int>(i);
    // In a row each button advances by spacing + width - 1: width 10 and spacing 2 put buttons at
    // x - 1, x + 10, x + 21.
    const int left = layout == ButtonLayout::kRow ? x - 1 + (spacing + width - 1) * n : x - 1;
    // In a column each button moves down by spacing + 1 rows.
    const int top = layout == ButtonLayout::kRow ? y : y + (spacing + 1) * n;
    dialog.Insert(std::make_unique<TButton>(TRect(left, top, left + width, top + 2), buttons[i].title,
                                            buttons[i].command, buttons[i].flags));
  }
  return width;
}

}  // namespace vx::ui

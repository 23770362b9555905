/*
 * Shows a text for a value, recording what the line holds for Untouched.
 */
#include "ui/dialogs/path_line.h"

namespace vx::ui {

void TPathLine::ShowPath(std::string_view text, std::string value) {
  value_ = std::move(value);
  SetText(text);
  SelectAll(true);
  shown_ = Text();
}

}  // namespace vx::ui

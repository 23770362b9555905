#include "ui/dialogs/path_line.h"

namespace vx::ui {

void TPathLine::ShowPath(std::string_view text) {
  full_ = std::string(text);
  SetText(text);
  SelectAll(true);
  shown_ = Text();
}

std::string TPathLine::FullText() const { return Text() == shown_ ? full_ : Text(); }

}  // namespace vx::ui

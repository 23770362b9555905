#pragma once
// TPathLine: an input line that shows a text on behalf of a value — a long
// path cut to the line's length, or a path whose file system bytes have no
// exact code page 866 form. As long as the user leaves the shown text alone
// the owner takes the value instead, so a cut or approximate text is never
// taken for a real path.

#include <string>
#include <string_view>

#include "ui/controls/input_line.h"

namespace vx::ui {

class TPathLine : public TInputLine {
 public:
  using TInputLine::TInputLine;

  // Shows `text` (code page 866), selected as a whole, standing for itself.
  void ShowPath(std::string_view text) { ShowPath(text, std::string(text)); }
  // Shows `text` standing for `value`.
  void ShowPath(std::string_view text, std::string value);
  // True while the line shows what ShowPath put there.
  bool Untouched() const { return Text() == shown_; }
  const std::string& Value() const { return value_; }
  // The value while untouched, otherwise what the user typed.
  std::string FullText() const { return Untouched() ? value_ : Text(); }

 private:
  std::string value_;
  std::string shown_;
};

}  // namespace vx::ui

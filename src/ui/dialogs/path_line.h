#pragma once
// TPathLine: an input line that shows a text on behalf of a value — a path
// whose file system bytes have no exact code page 866 form (shown with the
// replacement mark). As long as the user leaves the shown text alone the
// owner takes the value instead, so an approximate text is never taken for a
// real path: a name opens by its exact bytes.

#include <string>
#include <string_view>

#include "ui/controls/input_line.h"
#include "ui/dialogs/path_names.h"

namespace vx::ui {

class TPathLine : public TInputLine {
 public:
  using TInputLine::TInputLine;

  // Shows `text` (code page 866), selected as a whole, standing for itself.
  void ShowPath(std::string_view text) { ShowPath(text, std::string(text)); }
  // Shows `text` standing for `value`.
  void ShowPath(std::string_view text, std::string value);
  // Shows file system bytes as ShownName gives them, standing for the bytes.
  void ShowSystemPath(std::string_view path) { ShowPath(ShownName(path), std::string(path)); }
  // True while the line shows what ShowPath put there.
  bool Untouched() const { return Text() == shown_; }
  const std::string& Value() const { return value_; }
  // The file system bytes the line stands for: the value while untouched,
  // otherwise what the user typed (code page 866) in the file system's form.
  std::string SystemText() const { return Untouched() ? value_ : Cp866ToSystem(Text()); }

 private:
  std::string value_;
  std::string shown_;
};

}  // namespace vx::ui

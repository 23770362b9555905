#pragma once
// TPathLine: a UTF-8 input line holding a path as the file system's bytes
// (a byte that is no part of valid UTF-8 stays itself and shows as the
// replacement mark), or a text shown on behalf of a value. As long as the
// user leaves the shown text alone the owner takes the value instead.

#include <string>
#include <string_view>

#include "ui/controls/input_line.h"
#include "ui/dialogs/path_names.h"

namespace vx::ui {

class TPathLine : public TInputLine {
 public:
  using TInputLine::TInputLine;

  // Shows `text` (UTF-8) standing for `value`, selected as a whole.
  void ShowPath(std::string_view text, std::string value);
  // Shows file system bytes, standing for themselves.
  void ShowSystemPath(std::string_view path) { ShowPath(path, std::string(path)); }
  // True while the line shows what ShowPath put there.
  bool Untouched() const { return Text() == shown_; }
  const std::string& Value() const { return value_; }
  // The file system bytes the line stands for: the value while untouched,
  // otherwise what the user typed.
  std::string SystemText() const { return Untouched() ? value_ : Text(); }

 private:
  std::string value_;
  std::string shown_;
};

}  // namespace vx::ui

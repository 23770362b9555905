#pragma once
// TPathLine: an input line that can be handed a text longer than it holds,
// such as a deep path chosen from a list. It shows what fits, and as long as
// the user leaves the shown text alone it gives back the whole text, so a
// cut path is never taken for a real one.

#include <string>
#include <string_view>

#include "ui/controls/input_line.h"

namespace vx::ui {

class TPathLine : public TInputLine {
 public:
  using TInputLine::TInputLine;

  // Shows `text` (code page 866), selected as a whole.
  void ShowPath(std::string_view text);
  // The whole text last shown, or what the user has typed since.
  std::string FullText() const;

 private:
  std::string full_;
  std::string shown_;
};

}  // namespace vx::ui

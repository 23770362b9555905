#pragma once
// TStaticText: a block of text that wraps at word boundaries. A carriage
// return (optionally followed by a line feed) or a line feed breaks a line;
// character 3 at the start of a line centres that line and the rest of its
// paragraph. The text is held as UTF-8: the framework's own texts come as
// code page 866 (the default TextForm), texts with the user's data (a file
// name in a message) as UTF-8.

#include <string>
#include <string_view>
#include <vector>

#include "ui/core/view.h"

namespace vx::ui {

// The character that centres the line it starts.
inline constexpr char kCenterMark = '\x03';

class TStaticText : public TView {
 public:
  TStaticText(const TRect& bounds, std::string_view text, TextForm form = TextForm::kCp866);

  void Draw() override;
  const TPalette* GetPalette() const override;

  // The text, UTF-8.
  const std::string& Text() const { return text_; }
  // Replaces the text (code page 866, or UTF-8) and redraws the view.
  void SetText(std::string_view text);
  void SetUtf8Text(std::string_view utf8);

 protected:
  std::string text_;
};

// One screen row of a wrapped static text: its characters (UTF-8) and the
// column where they start.
struct WrappedLine {
  std::string_view chars;
  int indent = 0;
};
// Breaks UTF-8 `text` into at most `rows` lines of at most `width` columns,
// the way TStaticText shows it. A word longer than the width is split.
std::vector<WrappedLine> WrapStaticText(std::string_view text, int width, int rows);

}  // namespace vx::ui

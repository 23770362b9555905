#pragma once
// TStaticText: a block of text that wraps at word boundaries. A carriage
// return (optionally followed by a line feed) or a line feed breaks a line;
// character 3 at the start of a line centres that line and the rest of its
// paragraph.

#include <string>
#include <string_view>
#include <vector>

#include "ui/core/view.h"

namespace vx::ui {

// The character that centres the line it starts.
inline constexpr char kCenterMark = '\x03';

class TStaticText : public TView {
 public:
  // `text` is code page 866.
  TStaticText(const TRect& bounds, std::string_view text);

  void Draw() override;
  const TPalette* GetPalette() const override;

  const std::string& Text() const { return text_; }
  // Replaces the text and redraws the view.
  void SetText(std::string_view text);

 protected:
  std::string text_;
};

// One screen row of a wrapped static text: its characters and the column
// where they start.
struct WrappedLine {
  std::string_view chars;
  int indent = 0;
};
// Breaks `text` into at most `rows` lines of at most `width` columns, the way
// TStaticText shows it. A word longer than the width is split.
std::vector<WrappedLine> WrapStaticText(std::string_view text, int width, int rows);

}  // namespace vx::ui

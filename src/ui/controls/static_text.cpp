#include "ui/controls/static_text.h"

#include "text/cp866.h"
#include "text/utf8.h"

namespace vx::ui {
namespace {

bool IsBreak(char c) { return c == '\r' || c == '\n'; }

// Ends a line that is `width` columns long at `end`: at the last blank before
// `end` when there is one after `start`, otherwise right there.
std::size_t WrapPoint(std::string_view text, std::size_t start, std::size_t end) {
  if (end < text.size() && text[end] == ' ') return end;
  const std::size_t blank = text.rfind(' ', end - 1);
  return blank != std::string_view::npos && blank > start ? blank : end;
}

std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

std::vector<WrappedLine> WrapStaticText(std::string_view text, int width, int rows) {
  std::vector<WrappedLine> lines;
  if (width <= 0) return lines;
  const auto w = static_cast<std::size_t>(width);
  std::size_t pos = 0;
  bool centre = false;
  while (pos < text.size() && static_cast<int>(lines.size()) < rows) {
    if (text[pos] == kCenterMark) {
      centre = true;
      ++pos;
    }
    const std::size_t start = pos;
    // As many characters as fit in the width (wide ones take two columns;
    // a combining mark stays with its character).
    for (std::size_t used = 0; pos < text.size() && !IsBreak(text[pos]);) {
      std::size_t next = pos;
      const int cells = ShownWidth(DecodeUtf8Lenient(text, next));
      if (cells > 0 && used + static_cast<std::size_t>(cells) > w) break;
      used += static_cast<std::size_t>(cells);
      pos = next;
    }
    if (pos < text.size() && !IsBreak(text[pos])) pos = WrapPoint(text, start, pos);
    if (pos == start && pos < text.size() && !IsBreak(text[pos])) {
      DecodeUtf8Lenient(text, pos);  // a character wider than the whole width
    }
    const std::string_view chars = TrimRight(text.substr(start, pos - start));
    const int indent = centre ? (width - Utf8Width(chars)) / 2 : 0;
    lines.push_back({chars, indent});
    while (pos < text.size() && text[pos] == ' ') ++pos;  // blanks at a wrap vanish
    if (pos < text.size() && IsBreak(text[pos])) {
      centre = false;
      pos += text.substr(pos, 2) == "\r\n" ? 2 : 1;
    }
  }
  return lines;
}

TStaticText::TStaticText(const TRect& bounds, std::string_view text, TextForm form)
    : TView(bounds), text_(form == TextForm::kUtf8 ? std::string(text) : Cp866ToUtf8(text)) {}

const TPalette* TStaticText::GetPalette() const {
  static const TPalette kPalette{6};
  return &kPalette;
}

void TStaticText::SetText(std::string_view text) { SetUtf8Text(Cp866ToUtf8(text)); }

void TStaticText::SetUtf8Text(std::string_view utf8) {
  text_ = utf8;
  DrawView();
}

void TStaticText::Draw() {
  const std::uint8_t color = static_cast<std::uint8_t>(GetColor(1));
  const std::vector<WrappedLine> lines = WrapStaticText(text_, size.x, size.y);
  for (int y = 0; y < size.y; ++y) {
    TDrawBuffer b;
    b.MoveChar(0, ' ', color, size.x);
    if (y < static_cast<int>(lines.size())) {
      const WrappedLine& line = lines[static_cast<std::size_t>(y)];
      b.MoveUtf8(line.indent, line.chars, color);
    }
    WriteLine(0, y, size.x, 1, b);
  }
}

}  // namespace vx::ui

#include "ui/controls/static_text.h"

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
    while (pos < text.size() && !IsBreak(text[pos]) && pos - start < w) ++pos;
    if (pos < text.size() && !IsBreak(text[pos])) pos = WrapPoint(text, start, pos);
    const std::string_view chars = TrimRight(text.substr(start, pos - start));
    const int indent = centre ? (width - static_cast<int>(chars.size())) / 2 : 0;
    lines.push_back({chars, indent});
    while (pos < text.size() && text[pos] == ' ') ++pos;  // blanks at a wrap vanish
    if (pos < text.size() && IsBreak(text[pos])) {
      centre = false;
      pos += text.substr(pos, 2) == "\r\n" ? 2 : 1;
    }
  }
  return lines;
}

TStaticText::TStaticText(const TRect& bounds, std::string_view text) : TView(bounds), text_(text) {}

const TPalette* TStaticText::GetPalette() const {
  static const TPalette kPalette{6};
  return &kPalette;
}

void TStaticText::SetText(std::string_view text) {
  text_ = text;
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
      b.MoveStr(line.indent, line.chars, color);
    }
    WriteLine(0, y, size.x, 1, b);
  }
}

}  // namespace vx::ui

#include "ui/core/draw_buffer.h"

namespace vx::ui {

void TDrawBuffer::Put(int i, std::uint8_t ch, std::uint8_t attr) {
  if (i < 0 || i >= kMaxWidth) return;
  Cell& c = cells_[static_cast<std::size_t>(i)];
  if (ch != 0) c.ch = ch;
  if (attr != 0) c.attr = attr;
}

void TDrawBuffer::MoveChar(int indent, std::uint8_t ch, std::uint8_t attr, int count) {
  for (int i = 0; i < count; ++i) Put(indent + i, ch, attr);
}

int TDrawBuffer::MoveStr(int indent, std::string_view text, std::uint8_t attr) {
  int n = 0;
  for (char c : text) Put(indent + n++, static_cast<std::uint8_t>(c), attr);
  return n;
}

int TDrawBuffer::MoveCStr(int indent, std::string_view text, std::uint16_t attrs) {
  const auto normal = static_cast<std::uint8_t>(attrs & 0xFF);
  const auto hot = static_cast<std::uint8_t>(attrs >> 8);
  bool in_hot = false;
  int n = 0;
  for (char c : text) {
    if (c == '~') {
      in_hot = !in_hot;
      continue;
    }
    Put(indent + n++, static_cast<std::uint8_t>(c), in_hot ? hot : normal);
  }
  return n;
}

void TDrawBuffer::PutChar(int indent, std::uint8_t ch) { Put(indent, ch, 0); }

int CStrLen(std::string_view text) {
  int n = 0;
  for (char c : text) n += c != '~';
  return n;
}

std::uint8_t HotLetter(std::string_view text) {
  const auto p = text.find('~');
  if (p == std::string_view::npos || p + 1 >= text.size() || text[p + 1] == '~') return 0;
  return static_cast<std::uint8_t>(text[p + 1]);
}

}  // namespace vx::ui

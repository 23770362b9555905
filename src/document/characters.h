#pragma once
// Characters of a document's text. The text is lenient UTF-8: a byte that is
// not part of a valid sequence is a character of its own. A character is one
// code point together with the combining marks (code points of width 0) that
// follow it, so that the cursor never stops between a base and its marks; a
// line end takes no marks, and a mark that starts a line (or the text) is the
// base of its own character. Offsets are byte offsets.
//
// The functions work on any byte source with size() and at(i): TextBuffer,
// or Bytes over a string_view.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/char_width.h"
#include "text/utf8.h"

namespace vx {

// A string_view as a byte source.
struct Bytes {
  std::string_view s;
  std::size_t size() const { return s.size(); }
  unsigned char at(std::size_t i) const { return static_cast<unsigned char>(s[i]); }
};

struct CodePoint {
  char32_t code = 0;
  std::size_t length = 0;
};

// A character: where it ends and its first code point.
struct CharAt {
  std::size_t end = 0;
  char32_t base = 0;
};

constexpr bool IsContinuationByte(unsigned char b) { return (b & 0xC0) == 0x80; }

// Width 0 on screen: a code point that joins the character before it.
inline bool IsJoiningMark(char32_t c) { return c >= 0x0300 && CharWidth(c) == 0; }

// The code point at `pos` (< size), read leniently: an invalid byte is its escape code.
template <typename Source>
CodePoint CodePointAt(const Source& text, std::size_t pos) {
  const unsigned char lead = text.at(pos);
  if (lead < 0x80) return {lead, 1};
  char bytes[4];
  const std::size_t n = std::min<std::size_t>(4, text.size() - pos);
  for (std::size_t k = 0; k < n; ++k) bytes[k] = static_cast<char>(text.at(pos + k));
  std::size_t i = 0;
  const char32_t code = DecodeUtf8Lenient(std::string_view(bytes, n), i);
  return {code, i};
}

// The start of the code point that ends at `pos` (0 < pos <= size): back over
// at most three continuation bytes to a lead byte whose sequence, decoded
// forward, ends exactly at `pos`; otherwise the one byte before `pos`.
template <typename Source>
std::size_t PrevCodePointStart(const Source& text, std::size_t pos) {
  std::size_t start = pos - 1;
  for (int k = 0; k < 3 && start > 0 && IsContinuationByte(text.at(start)); ++k) --start;
  if (start + 1 < pos && !IsContinuationByte(text.at(start)) && CodePointAt(text, start).length == pos - start)
    return start;
  return pos - 1;
}

// The character that begins at `pos` (< size).
template <typename Source>
CharAt CharAtOffset(const Source& text, std::size_t pos) {
  const std::size_t size = text.size();
  const unsigned char lead = text.at(pos);
  // Fast path: an ASCII byte before another ASCII byte (or the end).
  if (lead < 0x80 && (pos + 1 >= size || text.at(pos + 1) < 0x80)) return {pos + 1, lead};
  const CodePoint first = CodePointAt(text, pos);
  std::size_t end = pos + first.length;
  if (first.code == '\n') return {end, first.code};
  while (end < size && text.at(end) >= 0x80) {
    const CodePoint next = CodePointAt(text, end);
    if (!IsJoiningMark(next.code)) break;
    end += next.length;
  }
  return {end, first.code};
}

// The end of the character that begins at `pos`; the size at the end.
template <typename Source>
std::size_t NextCharOffset(const Source& text, std::size_t pos) {
  return pos >= text.size() ? text.size() : CharAtOffset(text, pos).end;
}

// The start of the character that ends at `pos`; 0 at the start.
template <typename Source>
std::size_t PrevCharOffset(const Source& text, std::size_t pos) {
  pos = std::min(pos, text.size());
  if (pos == 0) return 0;
  std::size_t start = PrevCodePointStart(text, pos);
  while (start > 0 && text.at(start) >= 0x80 && IsJoiningMark(CodePointAt(text, start).code)) {
    const std::size_t before = PrevCodePointStart(text, start);
    if (text.at(before) == '\n') break;  // the mark begins its line
    start = before;
  }
  return start;
}

// True when a character begins (or the text ends) at `pos`: not inside a
// code point's bytes, and not before a mark that belongs to a base.
template <typename Source>
bool IsCharBoundary(const Source& text, std::size_t pos) {
  if (pos == 0 || pos >= text.size()) return true;
  const unsigned char b = text.at(pos);
  if (b < 0x80) return true;
  if (IsContinuationByte(b)) {
    std::size_t lead = pos;
    for (int k = 0; k < 3 && lead > 0 && IsContinuationByte(text.at(lead)); ++k) --lead;
    if (!IsContinuationByte(text.at(lead))) {
      const CodePoint cp = CodePointAt(text, lead);
      if (!IsEscapedByte(cp.code) && lead + cp.length > pos) return false;
    }
  }
  if (!IsJoiningMark(CodePointAt(text, pos).code)) return true;
  return text.at(PrevCodePointStart(text, pos)) == '\n';
}

// `pos`, or the start of the character it lies inside.
template <typename Source>
std::size_t SnapToCharacter(const Source& text, std::size_t pos) {
  while (pos > 0 && pos < text.size() && !IsCharBoundary(text, pos)) --pos;
  return pos;
}

}  // namespace vx

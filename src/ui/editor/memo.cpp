/*
 * Converts a memo's text between the editor's form, with LF line ends, and its dialog data record:
 * a 16-bit length, then the text with CR LF line ends, then zeros up to the buffer size. GetData
 * converts the editor's text, cuts it to the buffer, and writes the length, the bytes and the
 * padding in that order. SetData caps the stored length at the buffer, converts back and hands the
 * result to SetText. Tab key presses never reach the editor.
 */
#include "ui/editor/memo.h"

#include <algorithm>
#include <cstring>

#include "document/characters.h"
#include "ui/terminal/keys.h"

namespace vx::ui {

std::string MemoRecordText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // A CR goes in before each LF, so "a\nb" (3 bytes) becomes "a\r\nb" (4 bytes).
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

std::string MemoDocumentText(std::string_view record) {
  std::string out;
  out.reserve(record.size());
  for (std::size_t i = 0; i < record.size(); ++i) {
    // Only a CR directly followed by LF is dropped; a lone CR, including one at the very end,
    // stays.
    if (record[i] == '\r' && i + 1 < record.size() && record[i + 1] == '\n') continue;
    out += record[i];
  }
  return out;
}

std::size_t MemoRecordLength(std::string_view record, std::size_t limit) {
  if (record.size() <= limit) return record.size();
  return SnapToCharacter(Bytes{record}, limit);
}

TMemo::TMemo(const TRect& bounds, TScrollBar* h_scroll_bar, TScrollBar* v_scroll_bar, TIndicator* indicator,
             std::size_t buf_size)
    : TEditor(bounds, h_scroll_bar, v_scroll_bar, indicator, std::min<std::size_t>(buf_size, 0xFFFF)) {
  SetLineEndWeight(1);  // each LF is CR LF in the record
}

const TPalette* TMemo::GetPalette() const {
  // The dialog's list colours: normal and focused item.
  static const TPalette kPalette{26, 27};
  return &kPalette;
}

void TMemo::HandleEvent(TEvent& event) {
  if (event.what == evKeyDown && event.key_down.key_code == kbTab) return;
  TEditor::HandleEvent(event);
}

void TMemo::GetData(void* record) const {
  const std::string text = MemoRecordText(Text());
  const auto length = static_cast<std::uint16_t>(MemoRecordLength(text, BufSize()));
  auto* out = static_cast<char*>(record);
  std::memcpy(out, &length, sizeof length);
  std::memcpy(out + sizeof length, text.data(), length);
  // The padding makes the write cover the whole record: with BufSize() 100 and length 10 it writes
  // 2 + 10 + 90 = 102 bytes, which is DataSize().
  std::memset(out + sizeof length + length, 0, BufSize() - length);
}

void TMemo::SetData(const void* record) {
  const auto* in = static_cast<const char*>(record);
  std::uint16_t length = 0;
  std::memcpy(&length, in, sizeof length);
  // Capping the length keeps the read inside the record's buffer even when the stored length is
  // larger.
  const std::size_t n = std::min<std::size_t>(length, BufSize());
  SetText(MemoDocumentText(std::string_view(in + sizeof length, n)));
}

}  // namespace vx::ui

/*
 * Implements the test terminal. Present counts the cells that differ from the previous frame and
 * stores the frame as ShownCell would send it. ReadEvent pops the events queued by the Push
 * methods. The fake clock moves only through idle reads, tones and AdvanceClock, and LocalTime
 * derives the time of day from it. Resume clears the stored frame, so the next Present counts
 * every cell. The RowUtf8, TextUtf8 and AttrRow readers all inspect that stored, transformed
 * frame.
 */
#include "ui/terminal/headless_backend.h"

#include <algorithm>

#include "text/cp866.h"
#include "text/utf8.h"
#include "ui/terminal/keys.h"

namespace vx::ui {

HeadlessBackend::HeadlessBackend(int width, int height, bool colors)
    : width_(width), height_(height), colors_(colors) {}

void HeadlessBackend::Present(const ScreenBuffer& frame, const CursorState& cursor) {
  int changed = 0;
  // A size change counts every cell, e.g. 80 × 25 = 2000, as after Resume has emptied the stored
  // frame.
  if (frame.Width() != shown_.Width() || frame.Height() != shown_.Height()) {
    changed = frame.Width() * frame.Height();
  } else {
    for (int y = 0; y < frame.Height(); ++y) {
      // The raw cells of the new frame are compared with the cells stored by the previous Present
      // after their ShownCell transformation.
      for (int x = 0; x < frame.Width(); ++x) changed += frame.At(x, y) == shown_.At(x, y) ? 0 : 1;
    }
  }
  // What a terminal is sent: halves of wide characters without their other
  // half are blanks, controls are pictures (ShownCell).
  shown_ = frame;
  // The copy gives shown_ the frame's size before each cell is overwritten. Reading from `frame`
  // lets the pairing checks see untransformed neighbours.
  for (int y = 0; y < frame.Height(); ++y)
    for (int x = 0; x < frame.Width(); ++x) shown_.At(x, y) = ShownCell(frame, x, y, frame.Width());
  cursor_ = cursor;
  last_changed_ = changed;
  total_changed_ += changed;
  ++present_count_;
}

std::optional<TerminalEvent> HeadlessBackend::ReadEvent(int timeout_ms) {
  if (input_.empty()) {
    // Only an idle read moves the clock, and a negative timeout adds nothing. Queued input is
    // returned at the same fake time.
    now_ms_ += timeout_ms > 0 ? timeout_ms : 0;
    return std::nullopt;
  }
  TerminalEvent ev = std::move(input_.front());
  input_.pop_front();
  // The size changes only when the resize is read, so Width and Height still show the old size
  // after PushResize until then.
  if (ev.kind == TerminalEvent::Kind::kResize) {
    width_ = ev.x;
    height_ = ev.y;
  }
  return ev;
}

void HeadlessBackend::LocalTime(int& hour, int& minute, int& second) const {
  const std::int64_t day = 24 * 3600;
  // Whole seconds since SetLocalTime are added to the set time, wrapped to one day. E.g. set
  // 23:59:30 (86370 s) and 45000 ms later: 86415 % 86400 = 15, i.e. 00:00:15.
  std::int64_t s = (local_base_s_ + (now_ms_ - local_set_at_ms_) / 1000) % day;
  // The clock can be moved back by a negative AdvanceClock, and C++ % keeps the sign, so the value
  // is brought back into 0..86399.
  if (s < 0) s += day;
  hour = static_cast<int>(s / 3600);
  minute = static_cast<int>(s / 60 % 60);
  second = static_cast<int>(s % 60);
}

void HeadlessBackend::LocalDate(int& year, int& month, int& day) const {
  year = date_.year;
  month = date_.month;
  day = date_.day;
}

void HeadlessBackend::SetLocalTime(int hour, int minute, int second) {
  local_base_s_ = hour * 3600 + minute * 60 + second;
  // Remembering the current fake time makes LocalTime count only the time passed after this call.
  local_set_at_ms_ = now_ms_;
}

void HeadlessBackend::Suspend() {
  suspended_ = true;
  ++suspend_count_;
}

void HeadlessBackend::Resume() {
  suspended_ = false;
  // The terminal was used by another program meanwhile: the next frame is
  // presented whole, as the real backend does.
  shown_ = ScreenBuffer();
}

void HeadlessBackend::Tone(int frequency_hz, int duration_ms) {
  tones_.push_back({frequency_hz, duration_ms});
  now_ms_ += duration_ms > 0 ? duration_ms : 0;
}

void HeadlessBackend::SetClipboard(std::string_view utf8) {
  // Text longer than kMaxClipboardBytes is ignored, not truncated.
  if (utf8.size() <= kMaxClipboardBytes) clipboard_.emplace_back(utf8);
}

void HeadlessBackend::PushKey(std::uint16_t key_code, std::uint8_t shift) {
  TerminalEvent ev;
  ev.key_code = key_code;
  // The low byte of the key code is its character, and TypedChar gives the Unicode text for it.
  ev.char_code = static_cast<std::uint8_t>(key_code & 0xFF);
  ev.text = TypedChar(ev.char_code);
  ev.shift = shift;
  input_.push_back(ev);
}

void HeadlessBackend::PushChar(std::uint8_t cp866_char) { PushKey(CharKeyCode(cp866_char)); }

void HeadlessBackend::PushCodePoint(char32_t code) {
  // ASCII, control characters included, types as the keyboard's keys do.
  if (code < 0x80) {
    PushChar(static_cast<std::uint8_t>(code));
    return;
  }
  // A non-ASCII character uses its code page 866 key only when that key types exactly this
  // character back. Otherwise it is queued as kbOtherChar carrying only its text.
  if (const auto cp866 = vx::UnicodeToCp866(code); cp866 && TypedChar(*cp866) == code) {
    PushChar(*cp866);
    return;
  }
  TerminalEvent ev;
  ev.key_code = kbOtherChar;
  ev.text = code;
  input_.push_back(ev);
}

void HeadlessBackend::PushText(const std::string& utf8) {
  // Only the decoder advances i, which it takes by reference.
  for (std::size_t i = 0; i < utf8.size();) PushCodePoint(vx::DecodeUtf8Lenient(utf8, i));
}

void HeadlessBackend::PushMouse(TerminalEvent::Kind kind, int x, int y, std::uint8_t buttons, int wheel) {
  TerminalEvent ev;
  ev.kind = kind;
  ev.x = x;
  ev.y = y;
  ev.buttons = buttons;
  ev.wheel = wheel;
  input_.push_back(ev);
}

void HeadlessBackend::PushClick(int x, int y) {
  PushMouse(TerminalEvent::Kind::kMouseDown, x, y, kMouseLeft);
  PushMouse(TerminalEvent::Kind::kMouseUp, x, y, kMouseLeft);
}

void HeadlessBackend::PushPaste(std::string utf8) {
  TerminalEvent ev;
  ev.kind = TerminalEvent::Kind::kPaste;
  ev.paste = std::move(utf8);
  input_.push_back(std::move(ev));
}

void HeadlessBackend::PushResize(int width, int height) {
  TerminalEvent ev;
  ev.kind = TerminalEvent::Kind::kResize;
  ev.x = width;
  ev.y = height;
  input_.push_back(ev);
}

std::string HeadlessBackend::RowUtf8(int y, int x0, int x1) const {
  std::string row;
  if (y < 0 || y >= shown_.Height()) return row;
  x0 = std::max(x0, 0);
  x1 = std::min(x1, shown_.Width());
  for (int x = x0; x < x1; ++x) {
    const Cell& c = shown_.At(x, y);
    // Right halves are skipped so each wide character appears once. A lone half was turned into a
    // kWhole blank by Present, so it still yields a space.
    if (c.part == CellPart::kWideRight) continue;
    vx::AppendUtf8(row, c.ch);
    for (const char32_t mark : c.marks)
      if (mark != 0) vx::AppendUtf8(row, mark);
  }
  return row;
}

std::string HeadlessBackend::RowUtf8(int y) const { return RowUtf8(y, 0, shown_.Width()); }

std::vector<std::string> HeadlessBackend::LinesUtf8() const {
  std::vector<std::string> lines;
  for (int y = 0; y < shown_.Height(); ++y) lines.push_back(RowUtf8(y));
  return lines;
}

std::string HeadlessBackend::TextUtf8() const {
  std::string text;
  for (int y = 0; y < shown_.Height(); ++y) {
    if (y > 0) text.push_back('\n');
    text += RowUtf8(y);
  }
  return text;
}

std::string HeadlessBackend::AttrRow(int y) const {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string row;
  if (y < 0 || y >= shown_.Height()) return row;
  for (int x = 0; x < shown_.Width(); ++x) {
    const std::uint8_t a = shown_.At(x, y).attr;
    // The high nibble holds background and blink, so both digits run 0..F; e.g. 0x1F gives "1F".
    row.push_back(kHex[a >> 4]);
    row.push_back(kHex[a & 15]);
  }
  return row;
}

}  // namespace vx::ui

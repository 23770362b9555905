#include "ui/controls/input_line.h"

#include <algorithm>
#include <cstring>

#include "text/cp866.h"
#include "ui/core/program.h"
#include "ui/terminal/backend.h"
#include "ui/terminal/keys.h"

namespace vx::ui {
namespace {

constexpr std::uint8_t kLeftArrow = 0x11;   // ◄
constexpr std::uint8_t kRightArrow = 0x10;  // ►
// The editor's bell of a refused key.
constexpr int kBellFrequency = 1000;
constexpr int kBellDuration = 100;

bool IsWordChar(char c) { return c != ' '; }

// Start of the word before `pos`, and start of the word after it.
int PrevWord(const std::string& s, int pos) {
  while (pos > 0 && !IsWordChar(s[static_cast<std::size_t>(pos - 1)])) --pos;
  while (pos > 0 && IsWordChar(s[static_cast<std::size_t>(pos - 1)])) --pos;
  return pos;
}
int NextWord(const std::string& s, int pos) {
  const int n = static_cast<int>(s.size());
  while (pos < n && IsWordChar(s[static_cast<std::size_t>(pos)])) ++pos;
  while (pos < n && !IsWordChar(s[static_cast<std::size_t>(pos)])) ++pos;
  return pos;
}

// The first line of a paste as the field's text (code page 866): tabs become
// blanks, other control characters go; a character the code page lacks
// becomes '?' and rings the bell, so that it is not lost unnoticed.
std::string PastedLine(std::string_view utf8) {
  utf8 = utf8.substr(0, utf8.find_first_of("\r\n"));
  Cp866Decoded converted = Utf8ToCp866(utf8);
  if (converted.bad_position != 0 && Application != nullptr)
    Application->GetBackend().Tone(kBellFrequency, kBellDuration);
  std::string line;
  for (const char c : converted.text) {
    if (c == '\t') line += ' ';
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) line += c;
  }
  return line;
}

}  // namespace

TInputLine::TInputLine(const TRect& bounds, int max_length) : TView(bounds), editor_(max_length) {
  options |= ofSelectable | ofFirstClick;
  SetState(sfCursorVis, true);
  cursor = TPoint{1, 0};
}

const TPalette* TInputLine::GetPalette() const {
  // passive, focused, selected text, arrows
  static const TPalette kPalette{19, 19, 20, 21};
  return &kPalette;
}

void TInputLine::Draw() {
  const bool focused = GetState(sfFocused);
  const auto color = static_cast<std::uint8_t>(GetColor(focused ? 2 : 1));
  const auto arrows = static_cast<std::uint8_t>(GetColor(4));
  const std::string& text = editor_.Text();
  const int first = editor_.FirstPos();
  TDrawBuffer b;
  b.MoveChar(0, ' ', color, size.x);
  if (first < static_cast<int>(text.size())) {
    b.MoveStr(1,
              std::string_view(text).substr(static_cast<std::size_t>(first),
                                            static_cast<std::size_t>(std::max(0, Visible()))),
              color);
  }
  if (editor_.CanScroll(1, Visible())) b.MoveChar(size.x - 1, kRightArrow, arrows, 1);
  if (GetState(sfSelected)) {
    if (editor_.CanScroll(-1, Visible())) b.MoveChar(0, kLeftArrow, arrows, 1);
    const int l = std::max(0, editor_.SelStart() - first);
    const int r = std::min(Visible(), editor_.SelEnd() - first);
    if (l < r) b.MoveChar(l + 1, 0, static_cast<std::uint8_t>(GetColor(3)), r - l);
  }
  WriteLine(0, 0, size.x, size.y, b);
}

void TInputLine::Changed() {
  editor_.ScrollToCursor(Visible());
  SetCursor(editor_.CurPos() - editor_.FirstPos() + 1, 0);
  SetState(sfCursorIns, !editor_.InsertMode());
  DrawView();
}

void TInputLine::GetData(void* record) const {
  const ShortString s(editor_.Text());
  std::memcpy(record, &s, sizeof s);
}

void TInputLine::SetData(const void* record) {
  ShortString s;
  std::memcpy(&s, record, sizeof s);
  editor_.SetText(s.view());
  editor_.SelectAll(true);
  Changed();
}

void TInputLine::SetText(std::string_view text) {
  editor_.SetText(text);
  Changed();
}

void TInputLine::SetCurPos(int pos) {
  editor_.MoveTo(pos, false);
  Changed();
}

void TInputLine::SelectAll(bool enable) {
  editor_.SelectAll(enable);
  Changed();
}

void TInputLine::SetState(std::uint16_t flag, bool enable) {
  TView::SetState(flag, enable);
  if (flag == sfSelected || (flag == sfActive && GetState(sfSelected))) SelectAll(enable);
  if ((flag & sfFocused) != 0) DrawView();
}

bool TInputLine::HandleKey(const TEvent& event) {
  const KeyDownEvent& key = event.key_down;
  const bool shift = (key.shift & (kShiftLeft | kShiftRight)) != 0;
  const int pos = editor_.CurPos();
  const int length = static_cast<int>(editor_.Text().size());
  switch (key.key_code) {
    case kbLeft:
      editor_.MoveTo(pos - 1, shift);
      return true;
    case kbRight:
      editor_.MoveTo(pos + 1, shift);
      return true;
    case kbCtrlLeft:
      editor_.MoveTo(PrevWord(editor_.Text(), pos), shift);
      return true;
    case kbCtrlRight:
      editor_.MoveTo(NextWord(editor_.Text(), pos), shift);
      return true;
    case kbHome:
      editor_.MoveTo(0, shift);
      return true;
    case kbEnd:
      editor_.MoveTo(length, shift);
      return true;
    case kbBack:
      editor_.Backspace();
      return true;
    case kbDel:
      editor_.DeleteForward();
      return true;
    case kbIns:
      editor_.ToggleInsert();
      return true;
    case kbCtrlY:
      editor_.DeleteAll();
      return true;
    default:
      break;
  }
  const bool typed = key.char_code >= 0x20 && (key.shift & (kAltShift | kCtrlShift)) == 0;
  if (!typed) return false;
  editor_.TypeChar(static_cast<char>(key.char_code));
  return true;
}

int TInputLine::MousePosition(const TEvent& event) const {
  const int x = MakeLocal(event.mouse.where).x;
  return editor_.FirstPos() + std::clamp(x - 1, 0, std::max(0, Visible()));
}

// Places the cursor at the click and selects while the button is held; the
// text scrolls while the pointer stays on an arrow or beyond the field.
void TInputLine::TrackMouse(TEvent& event) {
  if (event.mouse.double_click) {
    SelectAll(true);
    return;
  }
  editor_.MoveTo(MousePosition(event), false);
  Changed();
  while (MouseEvent(event, evMouseMove | evMouseAuto)) {
    const int x = MakeLocal(event.mouse.where).x;
    if (x < 1 && editor_.CanScroll(-1, Visible())) editor_.ScrollBy(-1, Visible());
    if (x >= size.x - 1 && editor_.CanScroll(1, Visible())) editor_.ScrollBy(1, Visible());
    editor_.MoveTo(MousePosition(event), true);
    Changed();
  }
}

void TInputLine::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (!GetState(sfSelected)) return;
  if (event.what == evMouseDown) {
    TrackMouse(event);
    ClearEvent(event);
  } else if (event.what == evKeyDown && HandleKey(event)) {
    Changed();
    ClearEvent(event);
  } else if (event.what == evPaste) {
    editor_.InsertText(PastedLine(event.paste.Text()));
    Changed();
    ClearEvent(event);
  }
}

}  // namespace vx::ui

/*
 * Implements a one-row text field over a LineEditor that holds the text as UTF-8 and does the
 * cursor, selection, scrolling and insert work. Keys and mouse drags become editor calls, followed
 * by Changed, which scrolls the cursor into view, places the screen cursor, sets sfCursorIns and
 * redraws. The data kind chosen at construction decides the record format (std::string or
 * ShortString), whether the limit counts bytes or characters, and which typed characters are
 * accepted. Column 0 and the last column hold the scroll arrows, so text starts at column 1.
 */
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
// The short bell of a refused key, as the editor sounds it.
constexpr int kBellFrequency = 1000;
constexpr int kBellDuration = 100;

// Only the space separates words; UTF-8 bytes of other characters are never 0x20, so word runs
// never split a character.
bool IsWordChar(char c) { return c != ' '; }

// Start of the word before `pos`, and start of the word after it.
int PrevWord(const std::string& s, int pos) {
  while (pos > 0 && !IsWordChar(s[static_cast<std::size_t>(pos - 1)])) --pos;
  while (pos > 0 && IsWordChar(s[static_cast<std::size_t>(pos - 1)])) --pos;
  return pos;
}
// Skips the rest of the word, then the spaces: in "ab  cd" it goes from 0 to 4.
int NextWord(const std::string& s, int pos) {
  const int n = static_cast<int>(s.size());
  while (pos < n && IsWordChar(s[static_cast<std::size_t>(pos)])) ++pos;
  while (pos < n && !IsWordChar(s[static_cast<std::size_t>(pos)])) ++pos;
  return pos;
}

}  // namespace

TInputLine::TInputLine(const TRect& bounds, int max_length, LineData data)
    : TView(bounds),
      data_(data),
      editor_(max_length, data == LineData::kUtf8 ? LineEditor::Limit::kBytes : LineEditor::Limit::kCharacters) {
  options |= ofSelectable | ofFirstClick;
  SetState(sfCursorVis, true);
  // Column 1 is where the text begins, after the left arrow cell.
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
  // Text is drawn from the editor's first visible byte offset.
  b.MoveUtf8(1, std::string_view(text).substr(static_cast<std::size_t>(first)), color);
  // The last cell is the arrow's: a character reaching into it is cut (a
  // wide one leaves a blank) and whatever follows is not shown.
  b.MoveChar(size.x - 1, ' ', color, 1);
  // The right arrow shows whenever more text lies beyond the view; the left one shows only while
  // the line is selected.
  if (editor_.CanScroll(1, Visible())) b.MoveChar(size.x - 1, kRightArrow, arrows, 1);
  if (GetState(sfSelected)) {
    if (editor_.CanScroll(-1, Visible())) b.MoveChar(0, kLeftArrow, arrows, 1);
    // Selection bounds become screen columns measured from the first visible position, the left
    // clamped to the view's start and the right to Visible. With first 0 and an ASCII selection 2
    // to 5, columns 3 to 5 are highlighted.
    const int l = editor_.Columns(first, std::max(first, editor_.SelStart()));
    const int r = std::min(Visible(), editor_.Columns(first, editor_.SelEnd()));
    if (l < r) b.MoveChar(l + 1, 0, static_cast<std::uint8_t>(GetColor(3)), r - l);
  }
  WriteLine(0, 0, size.x, size.y, b);
}

void TInputLine::Changed() {
  // Scrolling comes first because the cursor column is measured from the new first position.
  editor_.ScrollToCursor(Visible());
  SetCursor(editor_.Columns(editor_.FirstPos(), editor_.CurPos()) + 1, 0);
  // sfCursorIns is on exactly when the editor is not in insert mode.
  SetState(sfCursorIns, !editor_.InsertMode());
  DrawView();
}

std::size_t TInputLine::DataSize() const {
  // A UTF-8 line's record slot is a whole std::string object, assigned rather than copied as
  // bytes.
  return data_ == LineData::kUtf8 ? sizeof(std::string) : sizeof(ShortString);
}

void TInputLine::GetData(void* record) const {
  if (data_ == LineData::kUtf8) {
    *static_cast<std::string*>(record) = editor_.Text();
    return;
  }
  // Code page 866 text is packed into a ShortString and copied as raw bytes.
  const ShortString s(Text());
  std::memcpy(record, &s, sizeof s);
}

void TInputLine::SetData(const void* record) {
  if (data_ == LineData::kUtf8) {
    editor_.SetText(*static_cast<const std::string*>(record));
  } else {
    ShortString s;
    std::memcpy(&s, record, sizeof s);
    // The editor holds UTF-8, so the code page 866 record is converted first.
    editor_.SetText(Cp866ToUtf8(s.view()));
  }
  // New data starts fully selected.
  editor_.SelectAll(true);
  Changed();
}

std::string TInputLine::Text() const {
  if (data_ == LineData::kUtf8) return editor_.Text();
  // A kCp866 line holds only characters code page 866 has.
  return Utf8ToCp866(editor_.Text()).text;
}

void TInputLine::SetText(std::string_view text) {
  SetUtf8Text(data_ == LineData::kUtf8 ? std::string(text) : Cp866ToUtf8(text));
}

void TInputLine::SetUtf8Text(std::string_view utf8) {
  editor_.SetText(utf8);
  Changed();
}

void TInputLine::SetCurPos(int pos) {
  // pos counts characters; PosOfChar turns it into the editor's position.
  editor_.MoveTo(editor_.PosOfChar(pos), false);
  Changed();
}

void TInputLine::SelectAll(bool enable) {
  editor_.SelectAll(enable);
  Changed();
}

void TInputLine::SetState(std::uint16_t flag, bool enable) {
  TView::SetState(flag, enable);
  // Gaining or losing sfSelected, or sfActive while selected, selects or clears the whole text.
  if (flag == sfSelected || (flag == sfActive && GetState(sfSelected))) SelectAll(enable);
  if ((flag & sfFocused) != 0) DrawView();
}

bool TInputLine::HandleKey(const TEvent& event) {
  const KeyDownEvent& key = event.key_down;
  const bool shift = (key.shift & (kShiftLeft | kShiftRight)) != 0;
  const int pos = editor_.CurPos();
  const int length = static_cast<int>(editor_.Text().size());  // bytes: the end
  switch (key.key_code) {
    case kbLeft:
      // Shift extends the selection for every movement key.
      editor_.MoveTo(editor_.PrevPos(pos), shift);
      return true;
    case kbRight:
      editor_.MoveTo(editor_.NextPos(pos), shift);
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
  // A printable code with neither Alt nor Ctrl held is typed text; anything else is left to other
  // views.
  const bool typed = key.text >= 0x20 && (key.shift & (kAltShift | kCtrlShift)) == 0;
  if (!typed) return false;
  if (!Accepts(key.text)) {
    // A refused character still consumes the key, with a beep only when an application exists.
    if (Application != nullptr) Application->GetBackend().Tone(kBellFrequency, kBellDuration);
    return true;
  }
  editor_.TypeChar(key.text);
  return true;
}

bool TInputLine::Accepts(char32_t ch) const {
  // DEL, non-scalar values and the 0x80 to 0x9F control range are always refused.
  if (ch == 0x7F || !IsScalarValue(ch) || (ch >= 0x80 && ch <= 0x9F)) return false;
  if (data_ == LineData::kUtf8) return true;
  const auto code = UnicodeToCp866(ch);
  // A code page 866 line also needs a round trip: the character must map to a code, and TypedChar
  // of that code must give the same character back.
  return code.has_value() && TypedChar(*code) == ch;
}

int TInputLine::MousePosition(const TEvent& event) const {
  const int x = MakeLocal(event.mouse.where).x;
  // Clicks left of the text land at column 0, clicks past it at Visible.
  return editor_.PosAtColumn(std::clamp(x - 1, 0, std::max(0, Visible())));
}

// Places the cursor at the click and selects while the button is held; the
// text scrolls while the pointer stays on an arrow or beyond the field.
void TInputLine::TrackMouse(TEvent& event) {
  // A double-click selects everything and ends tracking.
  if (event.mouse.double_click) {
    SelectAll(true);
    return;
  }
  editor_.MoveTo(MousePosition(event), false);
  Changed();
  while (MouseEvent(event, evMouseMove | evMouseAuto)) {
    const int x = MakeLocal(event.mouse.where).x;
    // The view scrolls one step per event while the pointer is on or past an arrow cell.
    if (x < 1 && editor_.CanScroll(-1, Visible())) editor_.ScrollBy(-1, Visible());
    if (x >= size.x - 1 && editor_.CanScroll(1, Visible())) editor_.ScrollBy(1, Visible());
    editor_.MoveTo(MousePosition(event), true);
    Changed();
  }
}

void TInputLine::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  // An unselected line passes every event on.
  if (!GetState(sfSelected)) return;
  if (event.what == evMouseDown) {
    TrackMouse(event);
    ClearEvent(event);
  } else if (event.what == evKeyDown && HandleKey(event)) {
    // Changed runs after every consumed key, so HandleKey's editor calls need not redraw.
    Changed();
    ClearEvent(event);
  }
}

}  // namespace vx::ui

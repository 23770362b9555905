/*
 * Table-driven test of EditorKeyMap, which turns key-down events into an edit action, an extend
 * flag for selecting, and a character for typing. Each case starts from a fresh map, feeds in its
 * keys in order, and checks only what the last key produced. This lets the Ctrl+Q and Ctrl+K
 * prefixes be tested as two-key commands. It also shows that a second key ends the prefix, so a
 * third key is read as plain input again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "harness.h"
#include "ui/editor/key_map.h"
#include "ui/terminal/backend.h"

namespace vx::ui::editor_test {
namespace {

using A = EditAction;

// The character code of the event is the low byte of the key code. Shift, Ctrl and Alt states are
// passed separately, as the cases do for the extending and clipboard keys.
KeyDownEvent K(std::uint16_t code, std::uint8_t shift = 0) { return TEvent::Key(code, code & 0xFF, shift).key_down; }
KeyDownEvent Ch(std::string_view utf8) {
  // Takes the first byte that C makes from the UTF-8 text. The Cyrillic cases still expect ch to
  // come back as the Unicode letter, so the map does that translation.
  const auto c = static_cast<std::uint8_t>(C(utf8)[0]);
  return TEvent::Key(CharKeyCode(c), c).key_down;
}

// extend and ch default to false and 0, so most rows give only their action. A row that sets ch
// also spells out extend.
struct Case {
  const char* name;
  std::vector<KeyDownEvent> keys;  // the last one decides
  EditAction action;
  bool extend = false;
  char32_t ch = 0;
};

TEST(EditorKeyMap, TranslatesKeysAndTwoKeyCommands) {
  const std::vector<Case> cases = {
      {"arrow", {K(kbLeft)}, A::kCharLeft},
      {"shift arrow extends", {K(kbRight, kShiftLeft)}, A::kCharRight, true},
      {"ctrl+S is left", {K(kbCtrlS)}, A::kCharLeft},
      {"ctrl+D is right", {K(kbCtrlD)}, A::kCharRight},
      {"ctrl+A word left", {K(kbCtrlA)}, A::kWordLeft},
      {"ctrl+F word right", {K(kbCtrlF)}, A::kWordRight},
      {"ctrl+E up", {K(kbCtrlE)}, A::kLineUp},
      {"ctrl+X down", {K(kbCtrlX)}, A::kLineDown},
      {"ctrl+R page up", {K(kbCtrlR)}, A::kPageUp},
      {"ctrl+C page down", {K(kbCtrlC)}, A::kPageDown},
      {"shift ctrl+right extends", {K(kbCtrlRight, kShiftLeft | kCtrlShift)}, A::kWordRight, true},
      {"ctrl+pgup text start", {K(kbCtrlPgUp)}, A::kTextStart},
      {"ctrl+pgdn text end", {K(kbCtrlPgDn)}, A::kTextEnd},
      {"ctrl+home window top", {K(kbCtrlHome)}, A::kWindowTop},
      {"ctrl+end window bottom", {K(kbCtrlEnd)}, A::kWindowBottom},
      {"ctrl+Y deletes line", {K(kbCtrlY)}, A::kDelLine},
      {"ctrl+T deletes word", {K(kbCtrlT)}, A::kDelWord},
      {"ctrl+G deletes char", {K(kbCtrlG)}, A::kDelChar},
      {"ctrl+H backspace", {K(kbCtrlH)}, A::kBackSpace},
      {"ctrl+V insert mode", {K(kbCtrlV)}, A::kToggleInsert},
      {"ctrl+L search again", {K(kbCtrlL)}, A::kSearchAgain},
      {"alt+backspace undo", {K(kbAltBack)}, A::kUndo},
      {"shift+del cut", {K(kbShiftDel, kShiftLeft)}, A::kCut},
      {"ctrl+ins copy", {K(kbCtrlIns, kCtrlShift)}, A::kCopy},
      {"shift+ins paste", {K(kbShiftIns, kShiftLeft)}, A::kPaste},
      {"ctrl+del clear", {K(kbCtrlDel, kCtrlShift)}, A::kClear},
      {"shift+del does not extend", {K(kbShiftDel, kShiftLeft)}, A::kCut, false},
      {"enter", {K(kbEnter)}, A::kNewLine},
      {"tab", {K(kbTab)}, A::kTab},
      {"typed Latin", {Ch("x")}, A::kInsertChar, false, 'x'},
      {"typed Cyrillic", {Ch("ж")}, A::kInsertChar, false, U'ж'},
      {"space", {K(kbSpace)}, A::kInsertChar, false, ' '},
      {"F-key is not the editor's", {K(kbF2)}, A::kNone},
      {"alt letter is not", {K(kbAltX, kAltShift)}, A::kNone},
      {"esc is not", {K(kbEsc)}, A::kNone},
      {"ctrl+Q waits", {K(kbCtrlQ)}, A::kPending},
      {"ctrl+Q F find", {K(kbCtrlQ), Ch("f")}, A::kFind},
      {"ctrl+Q ctrl+F find", {K(kbCtrlQ), K(kbCtrlF)}, A::kFind},
      {"ctrl+Q A replace", {K(kbCtrlQ), Ch("A")}, A::kReplace},
      {"ctrl+Q Cyrillic key of A", {K(kbCtrlQ), Ch("ф")}, A::kReplace},
      {"ctrl+Q Y to line end", {K(kbCtrlQ), Ch("y")}, A::kDelToLineEnd},
      {"ctrl+Q H to line start", {K(kbCtrlQ), K(kbCtrlH)}, A::kDelToLineStart},
      {"ctrl+Q R text start", {K(kbCtrlQ), Ch("r")}, A::kTextStart},
      {"ctrl+Q C text end", {K(kbCtrlQ), Ch("c")}, A::kTextEnd},
      {"ctrl+Q U redo", {K(kbCtrlQ), Ch("u")}, A::kRedo},
      {"ctrl+Q unknown is swallowed", {K(kbCtrlQ), Ch("z")}, A::kIgnored},
      {"ctrl+Q esc is swallowed", {K(kbCtrlQ), K(kbEsc)}, A::kIgnored},
      {"after the second key plain again", {K(kbCtrlQ), Ch("z"), Ch("f")}, A::kInsertChar, false, 'f'},
      {"ctrl+K B begin", {K(kbCtrlK), Ch("b")}, A::kMarkBlockBegin},
      {"ctrl+K K end", {K(kbCtrlK), K(kbCtrlK)}, A::kMarkBlockEnd},
      {"ctrl+K H hide", {K(kbCtrlK), Ch("h")}, A::kHideBlock},
      {"ctrl+K Y delete block", {K(kbCtrlK), Ch("Y")}, A::kDelBlock},
      {"ctrl+K F is no block command", {K(kbCtrlK), Ch("f")}, A::kIgnored},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorKeyMap map;
    EditKey got;
    // Only the last result is kept, and earlier keys just set up the map's state. For example, in
    // {Ctrl+Q, 'z', 'f'} the Ctrl+Q gives kPending and 'z' gives kIgnored. Then 'f' gives
    // kInsertChar with ch 'f'.
    for (const KeyDownEvent& k : c.keys) got = map.Translate(k);
    EXPECT_EQ(got.action, c.action);
    EXPECT_EQ(got.extend, c.extend);
    // ch is checked for every action too, so a command that is not typing must leave it 0.
    EXPECT_EQ(got.ch, c.ch);
  }
}

}  // namespace
}  // namespace vx::ui::editor_test

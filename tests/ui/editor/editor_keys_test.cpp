// The editor's keys, as a table: a text with the cursor (and selection)
// marked, keys, and the text and markers expected after them.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "harness.h"

namespace vx::ui::editor_test {
namespace {

// One action of a case: when text is non-null Check types that UTF-8 text, otherwise it presses
// key with the shift flags given.
struct Step {
  std::uint16_t key = kbNoKey;
  std::uint8_t shift = 0;
  const char* text = nullptr;  // typed instead of a key
};
Step K(std::uint16_t key, std::uint8_t shift = 0) { return {key, shift, nullptr}; }
// Adds kShiftLeft to the key, so the move extends the selection from where the cursor stood.
Step S(std::uint16_t key) { return {key, kShiftLeft, nullptr}; }
Step T(const char* utf8) { return {kbNoKey, 0, utf8}; }
// Maps a lowercase ASCII letter to a one-letter string in static storage, so the pointer kept in
// the Step stays valid after the call. For example, Ch('s') returns kLetters[18], which is "s".
// Only 'a' to 'z' are valid arguments.
Step Ch(char c) {
  static const char* const kLetters[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
                                         "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
  return T(kLetters[c - 'a']);
}

// before and after are texts with markers in the form FormatMarked produces: "|" is the cursor and
// "^" is the other end of the selection.
struct Case {
  const char* name;
  const char* before;
  std::vector<Step> steps;
  const char* after;
};

// Builds count lines with no trailing break; Lines(3) is "L0\nL1\nL2", and Lines(0) is empty.
std::string Lines(int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += "L" + std::to_string(i) + (i + 1 < count ? "\n" : "");
  return s;
}

class EditorKeysTest : public EditorTest {
 protected:
  // Replays the steps in order and runs the event loop once after the last step before comparing.
  // The window is then destroyed directly and the loop run again, so the next case opens a new
  // window.
  void Check(const Case& c) {
    // All cases of a test share one TEST_F, so the trace names the case that failed.
    SCOPED_TRACE(c.name);
    Open(c.before);
    for (const Step& s : c.steps) {
      if (s.text != nullptr)
        Type(s.text);
      else
        Key(s.key, s.shift);
    }
    Run();
    EXPECT_EQ(FormatMarked(*Editor()), c.after);
    TView::Destroy(window_);  // without the save question
    Run();
  }
};

// Several rows check control-letter keys against the arrows (ctrl+S left, ctrl+D right, ctrl+X
// down). In the ctrl+Q pairs the second key is typed as a plain letter through Ch.
TEST_F(EditorKeysTest, Movement) {
  const std::string lines = Lines(30);
  const std::vector<Case> cases = {
      {"left", "ab|c", {K(kbLeft)}, "a|bc"},
      {"ctrl+S left", "ab|c", {K(kbCtrlS)}, "a|bc"},
      {"right stops at the end", "a|bc", {K(kbRight), K(kbRight), K(kbRight)}, "abc|"},
      {"left crosses the line end", "ab\n|cd", {K(kbLeft)}, "ab|\ncd"},
      {"right crosses the line end", "ab|\ncd", {K(kbCtrlD)}, "ab\n|cd"},
      {"up keeps the column over a short line", "abcdef\nx\nabc|def", {K(kbUp), K(kbUp)}, "abc|def\nx\nabcdef"},
      {"down to a short line's end", "abc|def\nx", {K(kbCtrlX)}, "abcdef\nx|"},
      {"up on the first line stays", "ab|c", {K(kbUp)}, "ab|c"},
      {"home and end", "one\ntw|o\nthree", {K(kbHome)}, "one\n|two\nthree"},
      {"end", "one\n|two\nthree", {K(kbEnd)}, "one\ntwo|\nthree"},
      {"ctrl+Q S and D", "ab|cd", {K(kbCtrlQ), Ch('s'), K(kbCtrlQ), Ch('d'), K(kbLeft)}, "abc|d"},
      {"word left", "one two| three", {K(kbCtrlLeft)}, "one |two three"},
      {"word right", "|one two", {K(kbCtrlRight)}, "one |two"},
      {"ctrl+A and ctrl+F", "one |two three", {K(kbCtrlF), K(kbCtrlF), K(kbCtrlA)}, "one two |three"},
      {"text start and end", "a\nb|c\nd", {K(kbCtrlPgDn)}, "a\nbc\nd|"},
      {"ctrl+PgUp", "a\nb|c\nd", {K(kbCtrlPgUp)}, "|a\nbc\nd"},
      {"ctrl+Q R and C", "a\nb|c\nd", {K(kbCtrlQ), Ch('c'), K(kbCtrlQ), Ch('r')}, "|a\nbc\nd"},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(EditorKeysTest, PagesAndWindowEdges) {
  // The editor of a 40 x 12 window shows 10 lines.
  Open(("|" + Lines(30)).c_str());
  Key(kbPgDn);
  Run();
  EXPECT_EQ(Editor()->CursorLocation(), (TPoint{0, 9}));
  EXPECT_EQ(Editor()->Delta().y, 9);
  Key(kbCtrlEnd);
  Run();
  EXPECT_EQ(Editor()->CursorLocation().y, 18);
  Key(kbCtrlHome);
  Run();
  EXPECT_EQ(Editor()->CursorLocation().y, 9);
  Key(kbCtrlR);
  Run();
  EXPECT_EQ(Editor()->CursorLocation().y, 0);
  EXPECT_EQ(Editor()->Delta().y, 0);
  Key(kbCtrlPgDn);
  Run();
  EXPECT_EQ(Editor()->CursorLocation(), (TPoint{3, 29}));
  EXPECT_EQ(Editor()->Delta().y, 20);  // the last line at the bottom
  Key(kbCtrlQ);
  Type("e");
  Run();
  EXPECT_EQ(Editor()->CursorLocation(), (TPoint{3, 20}));
}

// A Ctrl+K B mark moves with edits. Typing "xy" before it shifts it by 2. In "ab|cd" the mark is
// at 2, and deleting the selected "bc" (1..3) moves it to the deletion's start, 1. End puts the
// cursor at 2, so Ctrl+K K gives "a^d|".
TEST_F(EditorKeysTest, SelectionWithShift) {
  const std::vector<Case> cases = {
      {"shift right", "|abc", {S(kbRight), S(kbRight)}, "^ab|c"},
      {"shift left", "abc|", {S(kbLeft), S(kbLeft)}, "a|bc^"},
      {"shift end", "a|bc\nd", {S(kbEnd)}, "a^bc|\nd"},
      {"shift down", "a|bc\ndef", {S(kbDown)}, "a^bc\nd|ef"},
      {"shift ctrl+right", "|one two", {K(kbCtrlRight, kShiftLeft | kCtrlShift)}, "^one |two"},
      {"a plain move drops the selection", "|abc", {S(kbRight), S(kbRight), K(kbRight)}, "abc|"},
      {"typing replaces the selection", "|abc", {S(kbRight), S(kbRight), T("x")}, "x|c"},
      {"backspace deletes the selection", "a^bc|d", {K(kbBack)}, "a|d"},
      {"del deletes the selection", "a^bc|d", {K(kbDel)}, "a|d"},
      {"ctrl+K B and K mark a block",
       "|abc",
       {K(kbCtrlK), Ch('b'), K(kbRight), K(kbRight), K(kbCtrlK), Ch('k')},
       "^ab|c"},
      {"ctrl+K K backwards", "abc|", {K(kbCtrlK), Ch('b'), K(kbLeft), K(kbLeft), K(kbCtrlK), K(kbCtrlK)}, "a|bc^"},
      {"ctrl+K B's mark follows text typed before it",
       "ab|cd",
       {K(kbCtrlK), Ch('b'), K(kbHome), T("xy"), K(kbEnd), K(kbCtrlK), Ch('k')},
       "xyab^cd|"},
      {"ctrl+K B's mark inside deleted text goes to its start",
       "ab|cd",
       {K(kbCtrlK), Ch('b'), K(kbLeft), S(kbRight), S(kbRight), K(kbDel), K(kbEnd), K(kbCtrlK), Ch('k')},
       "a^d|"},
      {"ctrl+K H hides", "a^bc|d", {K(kbCtrlK), Ch('h')}, "abc|d"},
      {"ctrl+K Y deletes", "a^bc|d", {K(kbCtrlK), Ch('y')}, "a|d"},
  };
  for (const Case& c : cases) Check(c);
}

// Enter copies the line's leading whitespace that lies before the cursor. In " | x" the new line
// gets one space, and the remaining " x" keeps its own space. Overwrite replaces characters only
// up to the line end; after that it inserts, and the line break survives.
TEST_F(EditorKeysTest, Editing) {
  const std::vector<Case> cases = {
      {"typing Cyrillic", "|", {T("Жук ёж")}, "Жук ёж|"},
      {"typing what code page 866 lacks", "|", {T("5 € «ёлка» — 中😀")}, "5 € «ёлка» — 中😀|"},
      {"enter keeps the indentation", "  ab|c", {K(kbEnter)}, "  ab\n  |c"},
      {"enter keeps tabs too", "\t x|", {K(kbEnter)}, "\t x\n\t |"},
      {"enter inside the indentation", " | x", {K(kbEnter)}, " \n | x"},
      {"ctrl+O turns indentation off", "  ab|", {K(kbCtrlO), K(kbEnter)}, "  ab\n|"},
      {"tab", "a|b", {K(kbTab)}, "a\t|b"},
      {"backspace", "ab|c", {K(kbBack)}, "a|c"},
      {"backspace joins lines", "ab\n|c", {K(kbBack)}, "ab|c"},
      {"backspace at the start", "|ab", {K(kbBack)}, "|ab"},
      {"del", "a|bc", {K(kbDel)}, "a|c"},
      {"ctrl+G at the end", "ab|", {K(kbCtrlG)}, "ab|"},
      {"ctrl+Y deletes the line", "one\ntw|o\nthree", {K(kbCtrlY)}, "one\n|three"},
      {"ctrl+Y on the last line", "one\ntw|o", {K(kbCtrlY)}, "one\n|"},
      {"ctrl+T deletes a word", "|one two", {K(kbCtrlT)}, "|two"},
      {"ctrl+T stops at the line end", "one t|wo\nthree", {K(kbCtrlT)}, "one t|\nthree"},
      {"ctrl+T at the line end joins", "one|\ntwo", {K(kbCtrlT)}, "one|two"},
      {"ctrl+Q Y deletes to the line end", "ab|cd\nef", {K(kbCtrlQ), Ch('y')}, "ab|\nef"},
      {"ctrl+Q H deletes to the line start", "x\nab|cd", {K(kbCtrlQ), K(kbCtrlH)}, "x\n|cd"},
      {"overwrite", "a|bc", {K(kbIns), T("XYZ")}, "aXYZ|"},
      {"overwrite stops at the line end", "a|b\nc", {K(kbCtrlV), T("XY")}, "aXY|\nc"},
      {"ins twice is insert again", "a|b", {K(kbIns), K(kbIns), T("X")}, "aX|b"},
  };
  for (const Case& c : cases) Check(c);
}

// Alt+Backspace undoes and Ctrl+Q U redoes. Consecutive typing forms one step, and a cursor move
// closes it. Once undone, "b" cannot be redone after "c" is typed, so the final Ctrl+Q U changes
// nothing.
TEST_F(EditorKeysTest, UndoAndRedo) {
  const std::vector<Case> cases = {
      {"typing is one step", "ab|", {T("cd"), K(kbAltBack)}, "ab|"},
      {"redo brings it back", "ab|", {T("cd"), K(kbAltBack), K(kbCtrlQ), Ch('u')}, "abcd|"},
      {"a move starts a new step", "|", {T("x"), K(kbLeft), T("y"), K(kbAltBack)}, "|x"},
      {"two undos", "|", {T("x"), K(kbLeft), T("y"), K(kbAltBack), K(kbAltBack)}, "|"},
      {"undo restores a deleted selection", "a^bc|d", {K(kbDel), K(kbAltBack)}, "a^bc|d"},
      {"undo of enter", "ab|", {K(kbEnter), K(kbAltBack)}, "ab|"},
      {"nothing to undo", "ab|", {K(kbAltBack)}, "ab|"},
      {"a new edit drops the redo", "a|", {T("b"), K(kbAltBack), T("c"), K(kbCtrlQ), Ch('u')}, "ac|"},
      {"typed Cyrillic is one step", "ж|", {T("ёлка"), K(kbAltBack)}, "ж|"},
      {"typed characters code page 866 lacks too", "a|", {T("€—中😀"), K(kbAltBack)}, "a|"},
      {"redo of it", "ж|", {T("ёлка"), K(kbAltBack), K(kbCtrlQ), Ch('u')}, "жёлка|"},
  };
  for (const Case& c : cases) Check(c);
}

// Keys act on whole characters: several bytes of UTF-8, a base with its
// combining marks, a wide character (two columns), an invalid byte alone.
TEST_F(EditorKeysTest, WholeCharacters) {
  // A cursor column inside a wide character lands before it. Up from column 3 meets 文, which spans
  // columns 2 and 3, so the cursor stops at 2. In the invalid-byte case, Del removes only the
  // first byte and leaves the valid pair after it.
  const std::vector<Case> cases = {
      {"left over a Cyrillic letter", "жё|ж", {K(kbLeft)}, "ж|ёж"},
      {"right over a base and its mark", "|e\u0301x", {K(kbRight)}, "e\u0301|x"},
      {"shift+right selects a whole character", "|€x", {S(kbRight)}, "^€|x"},
      {"backspace takes the marks with their base", "ae\u0301\u0302|", {K(kbBack)}, "a|"},
      {"del takes a wide character", "|中文", {K(kbDel)}, "|文"},
      {"del takes an invalid byte alone", "|\xD0\xD0\x96", {K(kbDel)}, "|Ж"},
      {"backspace after an emoji", "x😀|", {K(kbBack)}, "x|"},
      {"overwrite replaces a whole character", "|e\u0301x", {K(kbIns), T("ы")}, "ы|x"},
      {"overwrite a wide character", "|中x", {K(kbIns), T("ab")}, "ab|"},
      {"down keeps the column over wide characters", "中文|x\nabcde", {K(kbDown)}, "中文x\nabcd|e"},
      {"up onto a wide character's right half", "中文x\nabc|de", {K(kbUp)}, "中|文x\nabcde"},
      {"word right over Cyrillic", "|ёлка, ель", {K(kbCtrlRight)}, "ёлка, |ель"},
      {"ctrl+T deletes a Cyrillic word", "|ёлка ель", {K(kbCtrlT)}, "|ель"},
  };
  for (const Case& c : cases) Check(c);
}

// cmUndo is enabled only while there is an edit to undo. Undoing back to the opened text disables
// it and clears Modified.
TEST_F(EditorKeysTest, UndoThroughTheCommand) {
  Open("ab|");
  Type("cd");
  Run();
  EXPECT_TRUE(TView::CommandEnabled(cmUndo));
  Command(cmUndo);
  EXPECT_EQ(FormatMarked(*Editor()), "ab|");
  EXPECT_FALSE(TView::CommandEnabled(cmUndo));
  EXPECT_FALSE(Editor()->Modified());
}

}  // namespace
}  // namespace vx::ui::editor_test

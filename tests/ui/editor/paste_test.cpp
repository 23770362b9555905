// A paste from the terminal in the editor: inserted exactly as it came, as
// one step of undo; and Copy and Cut handing their text to the terminal.

#include <gtest/gtest.h>

#include "harness.h"

namespace vx::ui::editor_test {
namespace {

class PasteTest : public EditorTest {};

// An indented block keeps its own indentation (auto-indent is on, and Enter
// would indent every following line further), its tabs, and no pasted byte
// acts as a key; every kind of line end becomes the text's own.
TEST_F(PasteTest, AnIndentedBlockArrivesExactlyAndUndoesInOneStep) {
  Open("    x|");
  Key(kbEnter);
  term->PushPaste("def f():\r\n    if a:\r\n\treturn 1\rend\n  \x19й");
  Run();
  EXPECT_EQ(FormatMarked(*Editor()), "    x\n    def f():\n    if a:\n\treturn 1\nend\n  \x19й|");
  Key(kbAltBack);
  Run();
  EXPECT_EQ(FormatMarked(*Editor()), "    x\n    |");
}

TEST_F(PasteTest, APasteReplacesTheSelection) {
  Open("one ^two| three");
  term->PushPaste("2");
  Run();
  EXPECT_EQ(FormatMarked(*Editor()), "one 2| three");
}

// Any character goes in as it is, code page 866 or not.
TEST_F(PasteTest, EveryCharacterArrives) {
  Open("|");
  term->PushPaste("5 € — «ёлка» 漢字 😀");
  Run();
  EXPECT_EQ(Text(), "5 € — «ёлка» 漢字 😀");
}

TEST_F(PasteTest, CopyAndCutHandTheirTextToTheTerminal) {
  MakeClipboard();
  Open("^Ёлка\tи\nель|.");
  Key(kbCtrlIns, kCtrlShift);
  Key(kbHome);
  Key(kbEnd, kShiftLeft);
  Key(kbShiftDel, kShiftLeft);
  Run();
  EXPECT_EQ(term->ClipboardTexts(), (std::vector<std::string>{"Ёлка\tи\nель", "ель."}));
}

}  // namespace
}  // namespace vx::ui::editor_test

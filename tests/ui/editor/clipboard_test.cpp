// Cut, Copy, Paste and Clear through the clipboard editor, the clipboard's
// window, and the commands the editors enable.

#include <gtest/gtest.h>

#include "harness.h"
#include "ui/core/desktop.h"

namespace vx::ui::editor_test {
namespace {

// Editor tests with a clipboard window made before each test; the window starts hidden.
class ClipboardTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    clip_window_ = MakeClipboard();
  }
  bool Enabled(std::uint16_t command) const { return TView::CommandEnabled(command); }
  TEditWindow* clip_window_ = nullptr;
};

TEST_F(ClipboardTest, CopyAndPasteWithTheKeys) {
  // ^ and | mark the selection's start and the cursor. Ctrl+Ins copies "two", End clears the
  // selection, and each Shift+Ins pastes one more copy.
  Open("one ^two| three");
  Key(kbCtrlIns, kCtrlShift);
  Key(kbEnd);
  Key(kbShiftIns, kShiftLeft);
  Key(kbShiftIns, kShiftLeft);
  Run();
  EXPECT_EQ(FormatMarked(*Editor()), "one two threetwotwo|");
  EXPECT_EQ(Clipboard->Text(), "two");
  EXPECT_EQ(Clipboard->SelectedText(), "two");
}

TEST_F(ClipboardTest, CutThenPasteElsewhereAndUndo) {
  Open("^cut| here:");
  Key(kbShiftDel, kShiftLeft);
  Key(kbEnd);
  Key(kbShiftIns, kShiftLeft);
  Run();
  EXPECT_EQ(FormatMarked(*Editor()), " here:cut|");
  // The first Alt+Backspace undoes the paste and the second undoes the cut, bringing back the
  // selection.
  Key(kbAltBack);
  Key(kbAltBack);
  Run();
  EXPECT_EQ(FormatMarked(*Editor()), "^cut| here:");
  EXPECT_EQ(Clipboard->Text(), "cut");  // undo in the editor leaves the clipboard
}

TEST_F(ClipboardTest, ANewCopyReplacesTheOldOne) {
  Open("^alpha| beta");
  Key(kbCtrlIns, kCtrlShift);
  Key(kbEnd);
  Key(kbCtrlLeft, kShiftLeft | kCtrlShift);
  // Ctrl+Shift+Left selects back over "beta" before the second copy.
  Key(kbCtrlIns, kCtrlShift);
  Run();
  EXPECT_EQ(Clipboard->Text(), "beta");
}

TEST_F(ClipboardTest, ClearDeletesWithoutTouchingTheClipboard) {
  // Nothing was copied, so Ctrl+Del removes "bc" and the clipboard stays empty.
  Open("^keep|");
  Open("a^bc|d");
  Key(kbCtrlDel, kCtrlShift);
  Run();
  EXPECT_EQ(FormatMarked(*Editor()), "a|d");
  EXPECT_EQ(Clipboard->Text(), "");
}

TEST_F(ClipboardTest, CommandsFollowWhatThereIsToActOn) {
  Open("ab|c");
  EXPECT_FALSE(Enabled(cmCut));
  EXPECT_FALSE(Enabled(cmCopy));
  EXPECT_FALSE(Enabled(cmClear));
  EXPECT_FALSE(Enabled(cmPaste));
  EXPECT_FALSE(Enabled(cmUndo));
  EXPECT_TRUE(Enabled(cmFind));
  EXPECT_TRUE(Enabled(cmSave));
  // Shift+Left selects "b", which enables the commands that act on a selection.
  Key(kbLeft, kShiftLeft);
  Run();
  EXPECT_TRUE(Enabled(cmCut));
  EXPECT_TRUE(Enabled(cmCopy));
  EXPECT_TRUE(Enabled(cmClear));
  EXPECT_FALSE(Enabled(cmPaste));
  Command(cmCopy);
  EXPECT_TRUE(Enabled(cmPaste));
  // Pasting "b" over the selected "b" leaves the same text but no selection, so Cut turns off and
  // Undo turns on.
  Command(cmPaste);
  EXPECT_EQ(FormatMarked(*Editor()), "ab|c");
  EXPECT_TRUE(Enabled(cmUndo));
  EXPECT_FALSE(Enabled(cmCut));
}

TEST_F(ClipboardTest, FocusLossDisablesTheEditorsCommands) {
  Open("^ab|");
  EXPECT_TRUE(Enabled(cmCopy));
  // Hiding the only editor window leaves no focused editor to enable these commands.
  window_->Hide();
  Run();
  for (std::uint16_t c : {cmCut, cmCopy, cmPaste, cmUndo, cmClear, cmFind, cmReplace, cmSearchAgain, cmSave, cmSaveAs})
    EXPECT_FALSE(Enabled(c)) << c;
}

TEST_F(ClipboardTest, ClipboardWindowShowsAndHides) {
  Open("^piece|");
  Key(kbCtrlIns, kCtrlShift);
  Run();
  EXPECT_FALSE(clip_window_->GetState(sfVisible));
  clip_window_->Select();
  clip_window_->Show();
  Run();
  EXPECT_NE(Row(1).find("Буфер обмена"), std::string::npos);
  // The clipboard's text starts at row 2, column 1, inside the frame.
  EXPECT_EQ(Row(2, 1, 6), "piece");
  EXPECT_TRUE(clip_window_->editor->GetState(sfFocused));
  // In the clipboard itself there is no undo, cut, copy or paste.
  EXPECT_FALSE(Enabled(cmUndo));
  EXPECT_FALSE(Enabled(cmCopy));
  EXPECT_FALSE(Enabled(cmPaste));
  EXPECT_TRUE(Enabled(cmClear));
  Key(kbEnd);
  Type("!");
  // The clipboard has no undo, so the typed ! stays.
  Key(kbAltBack);
  Run();
  EXPECT_EQ(Clipboard->Text(), "piece!");
  // Closing only hides it; it never asks about saving.
  Command(cmClose);
  EXPECT_EQ(DialogsSeen(), 0);
  EXPECT_FALSE(clip_window_->GetState(sfVisible));
  EXPECT_EQ(clip_window_->Owner(), static_cast<TGroup*>(app->DeskTop()));
  EXPECT_TRUE(window_->editor->GetState(sfFocused));
  // The hidden clipboard window never holds up quitting.
  EXPECT_TRUE(clip_window_->Valid(cmQuit));
}

TEST_F(ClipboardTest, WithoutAClipboardNothingHappens) {
  // With no clipboard, cut and paste do nothing and the selection stays in place.
  Clipboard = nullptr;  // as when the clipboard window could not be made
  Open("^ab|c");
  Key(kbShiftDel, kShiftLeft);
  Key(kbShiftIns, kShiftLeft);
  Run();
  EXPECT_EQ(FormatMarked(*Editor()), "^ab|c");
  EXPECT_FALSE(Enabled(cmCut));
}

}  // namespace
}  // namespace vx::ui::editor_test

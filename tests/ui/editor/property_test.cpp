// Property: whatever keys are pressed, undoing every step gives the text
// back; and after every key the cursor lies in the text and in view.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "harness.h"

namespace vx::ui::editor_test {
namespace {

// One entry of the key table: the key code and the shift state it is pressed with. The character
// code is taken from the key code's low byte when the key is sent.
struct KeyChoice {
  std::uint16_t code;
  std::uint8_t shift;
};

// Editing and movement keys, with and without Shift; no search (it would
// open dialogs).
const std::vector<KeyChoice>& Choices() {
  static const std::vector<KeyChoice> kChoices = {
      {kbLeft, 0},
      {kbRight, 0},
      {kbUp, 0},
      {kbDown, 0},
      {kbHome, 0},
      {kbEnd, 0},
      {kbPgUp, 0},
      {kbPgDn, 0},
      {kbCtrlLeft, 0},
      {kbCtrlRight, 0},
      {kbCtrlPgUp, 0},
      {kbCtrlPgDn, 0},
      {kbCtrlHome, 0},
      {kbCtrlEnd, 0},
      {kbLeft, kShiftLeft},
      {kbRight, kShiftLeft},
      {kbDown, kShiftLeft},
      {kbEnd, kShiftLeft},
      {kbCtrlRight, kShiftLeft | kCtrlShift},
      {kbEnter, 0},
      {kbTab, 0},
      {kbBack, 0},
      {kbDel, 0},
      {kbCtrlY, 0},
      {kbCtrlT, 0},
      {kbIns, 0},
      {kbCtrlO, 0},
      {kbAltBack, 0},
      {kbShiftDel, kShiftLeft},
      {kbCtrlIns, kCtrlShift},
      {kbShiftIns, kShiftLeft},
      {kbCtrlDel, kCtrlShift},
      {kbCtrlQ, 0},
      {kbCtrlK, 0},
  };
  return kChoices;
}

class EditorPropertyTest : public EditorTest {
 protected:
  // Hands the event straight to the editor's HandleEvent, without going through an event loop. A
  // copy is passed, so the caller's const event stays as it was.
  void Press(const TEvent& e) {
    TEvent copy = e;
    Editor()->HandleEvent(copy);
  }
  // The cursor offset and the selection anchor never go past the document's size (equal to the
  // size means the end). The cursor's screen location stays inside the window as scrolled by
  // Delta, that is x in [Delta.x, Delta.x + size.x), and the same for y.
  void CheckInvariants() {
    const TEditor& e = *Editor();
    ASSERT_LE(e.CursorOffset(), e.Doc().size());
    ASSERT_LE(e.Doc().CurrentSelection().anchor, e.Doc().size());
    const TPoint at = e.CursorLocation();
    ASSERT_GE(at.y, e.Delta().y);
    ASSERT_LT(at.y, e.Delta().y + e.size.y);
    ASSERT_GE(at.x, e.Delta().x);
    ASSERT_LT(at.x, e.Delta().x + e.size.x);
  }
};

TEST_F(EditorPropertyTest, UndoingEveryStepRestoresTheText) {
  MakeClipboard();
  // A fixed seed makes a failing round repeat the same keys each time the test runs.
  std::mt19937 rng(20240611);
  const std::string letters = C("ab \tЖж");
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    // The run of 'x' at the end grows by one each round, from 0 to 39, so the last line's length
    // differs from round to round.
    const std::string original = "start\n  indented line\nЁлка и ёж\n\n" + std::string(round, 'x');
    Open("|" + original);
    for (int i = 0; i < 150; ++i) {
      // About 35 of every 100 steps type a byte from letters; the rest press a key from the table.
      const unsigned pick = rng() % 100;
      if (pick < 35) {
        const auto c = static_cast<std::uint8_t>(letters[rng() % letters.size()]);
        Press(TEvent::Key(CharKeyCode(c), c));
      } else {
        const KeyChoice& k = Choices()[rng() % Choices().size()];
        Press(TEvent::Key(k.code, static_cast<std::uint8_t>(k.code & 0xFF), k.shift));
        // Ctrl+Q and Ctrl+K are followed by a random second letter from kSecond, so the two-key
        // commands get completed. The minus one leaves out the string's terminating null.
        if (k.code == kbCtrlQ || k.code == kbCtrlK) {
          static const char kSecond[] = "YHSDRCEXUBKHY";
          const char c = kSecond[rng() % (sizeof kSecond - 1)];
          Press(TEvent::Key(CharKeyCode(static_cast<std::uint8_t>(c)), static_cast<std::uint8_t>(c)));
        }
      }
      CheckInvariants();
      // An ASSERT inside CheckInvariants returns only from that method, so the test has to check
      // for the failure and stop here itself.
      if (HasFatalFailure()) return;
    }
    // The guard stops the undo loop after 9999 presses if CanUndo never turns false.
    int guard = 0;
    while (Editor()->Doc().CanUndo() && ++guard < 10000) Press(TEvent::Key(kbAltBack));
    EXPECT_EQ(Editor()->Text(), original);
    // Undoing every step also clears the modified flag, not just the text.
    EXPECT_FALSE(Editor()->Modified());
    TView::Destroy(window_);
    Run();
  }
}

}  // namespace
}  // namespace vx::ui::editor_test

/*
 * Tests Document's undo history: which edits merge into one step, the selection restored on undo,
 * the redo tail dropped by a new edit, the Modified flag following the clean mark, and a memory
 * budget dropping the oldest steps. It also undoes and redoes random edit sequences back to each
 * recorded text. Type and Backspace feed one key at a time with the typing and backward-delete
 * kinds, so merging is tested as a user pressing keys would cause it.
 */
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/document.h"
#include "test_support.h"

namespace vx {
namespace {

// Each character is its own ReplaceSelection of kind kTyping, so merging, not the number of calls,
// decides the steps.
void Type(Document& doc, std::string_view keys) {
  for (char c : keys) doc.ReplaceSelection(std::string(1, c), EditKind::kTyping);
}

void Backspace(Document& doc, int times) {
  for (int i = 0; i < times; ++i) {
    // Deletes the byte before the cursor; the cursor must be above 0, since at - 1 on a size_t 0
    // is no valid offset.
    const std::size_t at = doc.CurrentSelection().cursor;
    doc.Erase(at - 1, at, EditKind::kDeleteBackward);
  }
}

TEST(Undo, ConsecutiveTypingIsOneStep) {
  Document doc("hello");
  doc.SetCursor(5);
  Type(doc, " world");
  EXPECT_EQ(doc.History().UndoCount(), 1u);
  ASSERT_TRUE(doc.Undo());
  EXPECT_EQ(doc.Buffer().Text(), "hello");
  EXPECT_EQ(doc.CurrentSelection(), Selection::At(5));
  ASSERT_TRUE(doc.Redo());
  EXPECT_EQ(doc.Buffer().Text(), "hello world");
  EXPECT_EQ(doc.CurrentSelection(), Selection::At(11));
}

TEST(Undo, StepsBreakWhereTheEditorWouldExpect) {
  struct Case {
    const char* name;
    void (*edit)(Document&);
    std::size_t steps;
  };
  // Each case runs on an empty Document; steps is the UndoCount expected afterwards.
  const Case cases[] = {
      {"typing elsewhere",
       [](Document& d) {
         Type(d, "ab");
         d.SetCursor(0);
         Type(d, "cd");
       },
       2},
      {"moved away and back",
       [](Document& d) {
         Type(d, "ab");
         d.SetCursor(0);
         d.SetCursor(2);
         Type(d, "cd");
       },
       2},
      {"cursor set where it already is",
       [](Document& d) {
         Type(d, "ab");
         // 2 is where typing "ab" left the cursor, so the step stays open.
         d.SetCursor(2);
         Type(d, "cd");
       },
       1},
      {"closed step",
       [](Document& d) {
         Type(d, "ab");
         d.CloseUndoStep();
         Type(d, "cd");
       },
       2},
      {"backspaces merge",
       [](Document& d) {
         Type(d, "abcd");
         d.CloseUndoStep();
         Backspace(d, 3);
       },
       2},
      {"typing then backspace",
       [](Document& d) {
         Type(d, "abc");
         Backspace(d, 1);
       },
       2},
      {"deletes merge",
       [](Document& d) {
         Type(d, "abcd");
         d.SetCursor(0);
         for (int i = 0; i < 3; ++i) d.Erase(0, 1, EditKind::kDeleteForward);
       },
       2},
      {"pastes never merge",
       [](Document& d) {
         d.ReplaceSelection("x");
         d.ReplaceSelection("y");
       },
       2},
      {"typing over a selection starts one step",
       [](Document& d) {
         d.ReplaceSelection("abcdef");
         d.Select({1, 4});
         Type(d, "XYZ");
       },
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Document doc;
    c.edit(doc);
    EXPECT_EQ(doc.History().UndoCount(), c.steps);
    // Undoes until Undo returns false, which must leave the empty starting text.
    while (doc.Undo()) {
    }
    EXPECT_EQ(doc.Buffer().Text(), "");
  }
}

TEST(Undo, UndoRestoresTheSelectionThatWasReplaced) {
  Document doc("one two three");
  doc.Select({7, 4});  // "two", selected backwards
  Type(doc, "2");
  EXPECT_EQ(doc.Buffer().Text(), "one 2 three");
  ASSERT_TRUE(doc.Undo());
  EXPECT_EQ(doc.Buffer().Text(), "one two three");
  // The backwards selection comes back with its direction, as {7, 4} and not {4, 7}.
  EXPECT_EQ(doc.CurrentSelection(), (Selection{7, 4}));
}

TEST(Undo, NewEditDropsTheRedoTail) {
  Document doc;
  Type(doc, "ab");
  doc.CloseUndoStep();
  Type(doc, "cd");
  doc.Undo();
  EXPECT_TRUE(doc.CanRedo());
  Type(doc, "X");
  EXPECT_FALSE(doc.CanRedo());
  EXPECT_EQ(doc.Buffer().Text(), "abX");
}

TEST(Undo, ModifiedFollowsTheCleanMark) {
  Document doc("text");
  EXPECT_FALSE(doc.Modified());
  doc.SetCursor(4);
  Type(doc, "ab");
  EXPECT_TRUE(doc.Modified());
  doc.Undo();
  EXPECT_FALSE(doc.Modified());  // back where the file was
  doc.Redo();
  EXPECT_TRUE(doc.Modified());
  doc.MarkClean();  // saved
  EXPECT_FALSE(doc.Modified());
  Type(doc, "c");  // must not merge into the saved step
  EXPECT_TRUE(doc.Modified());
  doc.Undo();
  EXPECT_FALSE(doc.Modified());
  // The first undo removes "c" and returns to the saved "textab".
  EXPECT_EQ(doc.Buffer().Text(), "textab");
  doc.Undo();
  EXPECT_TRUE(doc.Modified());  // before the save is a change too
}

TEST(Undo, CleanStateLostWithTheRedoTailStaysModified) {
  Document doc("x");
  Type(doc, "a");
  doc.MarkClean();
  doc.Undo();
  Type(doc, "b");  // the saved text can no longer be reached
  EXPECT_TRUE(doc.Modified());
  while (doc.Undo()) EXPECT_TRUE(doc.Modified() || doc.Buffer().Text() == "x");
  EXPECT_TRUE(doc.Modified());  // "x" is not what the file holds now
}

TEST(Undo, BudgetDropsTheOldestSteps) {
  Document doc;
  doc.SetUndoBudget(4096);
  // 200 separate 100-byte edits; ReplaceSelection without a kind does not merge, as the pastes
  // case shows, so each is its own step.
  for (int i = 0; i < 200; ++i) doc.ReplaceSelection(std::string(100, 'a' + i % 26));
  // A step of 100 inserted bytes costs about 180 with its bookkeeping: 22 fit.
  EXPECT_EQ(doc.History().UndoCount(), 22u);
  EXPECT_LE(doc.History().MemoryBytes(), 4096u);
  const std::size_t kept = doc.History().UndoCount();
  while (doc.Undo()) {
  }
  // Undoing the 22 kept steps removes 2200 bytes, leaving 178 edits, which is 17800 bytes.
  EXPECT_EQ(doc.size(), (200 - kept) * 100);
  EXPECT_TRUE(doc.Modified());  // the empty start is gone from the history

  // One step larger than the whole budget is still kept.
  doc.ReplaceSelection(std::string(10000, 'z'));
  EXPECT_TRUE(doc.CanUndo());
}

TEST(Undo, WithoutHistoryEditsOnlyMarkTheText) {
  Document clipboard;
  clipboard.SetUndoEnabled(false);
  clipboard.ReplaceSelection("copied");
  EXPECT_FALSE(clipboard.CanUndo());
  EXPECT_FALSE(clipboard.Undo());
  EXPECT_TRUE(clipboard.Modified());
  clipboard.MarkClean();
  EXPECT_FALSE(clipboard.Modified());
}

// Random edits of every kind; after each one the text is remembered as the
// state of the current undo step (merged typing overwrites the step's entry).
// Undoing then walks those states back to the start, and redoing forward again.
TEST(Undo, RandomEditSequencesUndoAndRedoExactly) {
  std::mt19937 random(7);
  for (int round = 0; round < 40; ++round) {
    Document doc(round % 2 ? "Start text\nwith lines\n" : "");
    // states[k] is the text after undo step k; states[0] is the starting text.
    std::vector<std::string> states{doc.Buffer().Text()};
    for (int step = 0; step < 120; ++step) {
      const std::size_t size = doc.size();
      const std::size_t a = random() % (size + 1);
      const std::size_t b = random() % (size + 1);
      switch (random() % 6) {
        case 0:
          doc.SetCursor(a);
          [[fallthrough]];
        case 1:
          // 1 to 3 copies of one of 'a', 'b' or newline, typed key by key.
          Type(doc, std::string(1 + random() % 3, "ab\n"[random() % 3]));
          break;
        case 2:
          // Backspace needs a cursor above 0.
          if (doc.CurrentSelection().cursor > 0) Backspace(doc, 1);
          break;
        case 3:
          doc.Replace(std::min(a, b), std::max(a, b), "xy\nz");
          break;
        case 4:
          doc.Erase(std::min(a, b), std::max(a, b));
          break;
        case 5:
          // Either removes each "a" or turns it into "AAA", giving edits that shrink and grow the
          // text.
          doc.ReplaceAll("a", random() % 2 ? "" : "AAA", {}, a);
          break;
      }
      // Sizes states to UndoCount+1: a merged edit keeps the count and overwrites the last entry,
      // and a new step adds one.
      states.resize(doc.History().UndoCount() + 1);
      states.back() = doc.Buffer().Text();
      ASSERT_EQ(test::CheckAgainstModel(doc.Buffer(), states.back()), "");
    }
    const std::size_t steps = states.size() - 1;
    // Walks i from steps-1 down to 0; the i-- > 0 form stops before an unsigned i would go below
    // zero.
    for (std::size_t i = steps; i-- > 0;) {
      ASSERT_TRUE(doc.Undo());
      ASSERT_EQ(doc.Buffer().Text(), states[i]) << "round " << round << " undo to " << i;
    }
    EXPECT_FALSE(doc.Undo());
    // Back at the start, with MarkClean never called, the document reads as unmodified.
    EXPECT_FALSE(doc.Modified());
    for (std::size_t i = 1; i <= steps; ++i) {
      ASSERT_TRUE(doc.Redo());
      ASSERT_EQ(doc.Buffer().Text(), states[i]) << "round " << round << " redo to " << i;
    }
    // After redoing everything, the line index must match the last state too.
    EXPECT_EQ(test::CheckAgainstModel(doc.Buffer(), states.back()), "");
  }
}

}  // namespace
}  // namespace vx

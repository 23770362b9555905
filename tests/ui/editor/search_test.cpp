// Find, replace and search again through the standard dialogs: the dialogs'
// screens, the options, the replace prompt and where it stands, replace all.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "ui/controls/history_store.h"
#include "ui/editor/editor_dialog.h"
#include "ui/editor/replace_prompt.h"
#include "ui/editor/search_dialogs.h"

namespace vx::ui::editor_test {
namespace {

using Lines = std::vector<std::string>;

class SearchTest : public EditorTest {
 protected:
  // The 40-column area in the middle of the screen where the dialogs stand.
  Lines Middle(int y0, int y1) const { return Rows(20, y0, 60, y1); }
};

// OnDialog queues an action for the next dialog that opens. Here it captures the screen before
// typing, then types the text and presses Enter to search.
TEST_F(SearchTest, FindDialogLayoutAndAFind) {
  Open("|one two one\nx");
  Lines shown;
  OnDialog([&] {
    shown = Middle(6, 18);
    Type("two");
    Key(kbEnter);
  });
  Command(cmFind);
  const Lines expected = {
      "╔═[■]═══════════ Поиск ════════════════╗", "║                                      ║",
      "║  Текст для поиска                    ║", "║                                 ▐↓▌  ║",
      "║                                      ║", "║   [ ] Различать строчные/прописные   ║",
      "║   [ ] Должно совпадать всё слово     ║", "║                                      ║",
      "║                                      ║", "║                  Поиск  ▄  Отмена ▄  ║",
      "║                  ▀▀▀▀▀▀▀▀  ▀▀▀▀▀▀▀▀  ║", "╚══════════════════════════════════════╝",
  };
  EXPECT_EQ(shown, expected);
  // The match is selected: ^ marks the selection's anchor and | the cursor.
  EXPECT_EQ(FormatMarked(*Editor()), "one ^two| one\nx");
  // Find keeps the text in the static findStr and also puts it first in the find history.
  EXPECT_EQ(TEditor::findStr, "two");
  EXPECT_EQ(HistoryLists().Entry(kFindHistory, 0), "two");
}

TEST_F(SearchTest, ReplaceDialogLayout) {
  Open("|text");
  // findStr and replaceStr are static, so setting them beforehand fills the dialog's two fields,
  // as the expected screen shows.
  TEditor::findStr = "старое";
  TEditor::replaceStr = "новое";
  Lines shown;
  OnDialog([&] {
    shown = Middle(4, 20);
    Key(kbEsc);
  });
  Command(cmReplace);
  const Lines expected = {
      "╔═[■]═══════════ Замена ═══════════════╗", "║                                      ║",
      "║  Текст для поиска                    ║", "║   старое                        ▐↓▌  ║",
      "║                                      ║", "║  Новый текст                         ║",
      "║   новое                         ▐↓▌  ║", "║                                      ║",
      "║   [ ] Различать строчные/прописные   ║", "║   [ ] Должно совпадать всё слово     ║",
      "║   [X] Подтверждение перед заменой    ║", "║   [ ] Заменить все                   ║",
      "║                                      ║", "║                  Замена ▄  Отмена ▄  ║",
      "║                  ▀▀▀▀▀▀▀▀  ▀▀▀▀▀▀▀▀  ║", "╚══════════════════════════════════════╝",
  };
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(FormatMarked(*Editor()), "|text");  // Esc: nothing happens
}

TEST_F(SearchTest, NotFoundIsReported) {
  Open("|abc");
  Lines shown;
  // Queued actions run in order: the first answers the Find dialog, and the second dismisses the
  // error box that follows.
  OnDialog([&] {
    Type("zzz");
    Key(kbEnter);
  });
  OnDialog([&] {
    // The error box is wider than the search dialogs, so it is read from columns 15 to 64.
    shown = Rows(15, 8, 64, 17);
    Key(kbEnter);
  });
  Command(cmFind);
  const Lines expected = {
      "╔═[■]═══════════════ Ошибка ════════════════════╗", "║                                               ║",
      "║  Искомая строка не найдена.                   ║", "║                                               ║",
      "║                                               ║", "║                                               ║",
      "║                      OK   ▄                   ║", "║                    ▀▀▀▀▀▀▀▀                   ║",
      "╚═══════════════════════════════════════════════╝",
  };
  EXPECT_EQ(shown, expected);
  // When nothing is found, the cursor and the text stay as they were.
  EXPECT_EQ(FormatMarked(*Editor()), "|abc");
}

// Options reach the search: the check boxes are set with Tab and Space.
TEST_F(SearchTest, CaseAndWholeWordOptions) {
  // Each case gives the marked text, the string to find, the keys pressed once Tab has moved focus
  // to the check boxes, and the marked result.
  struct Case {
    const char* name;
    const char* text;
    const char* find;
    std::vector<std::uint16_t> option_keys;  // after Tab to the boxes
    const char* after;
  };
  // Space toggles the focused first box (case); Down then Space toggles the second (whole word).
  // The Ё case shows that case-insensitive search pairs ё with Ё.
  const std::vector<Case> cases = {
      {"any case", "|Дом дом", "дом", {}, "^Дом| дом"},
      {"case sensitive", "|Дом дом", "дом", {kbSpace}, "Дом ^дом|"},
      {"part of a word", "|домик дом", "дом", {}, "^дом|ик дом"},
      {"whole words", "|домик дом", "дом", {kbDown, kbSpace}, "домик ^дом|"},
      {"ё found by Ё in any case", "|ель, «ёлка»", "ЁЛКА", {}, "ель, «^ёлка|»"},
      {"whole words among Cyrillic letters", "|ёлкаёлка ёлка", "ёлка", {kbDown, kbSpace}, "ёлкаёлка ^ёлка|"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.text);
    // editorFlags is static and survives between cases, so each case resets it. Otherwise a box
    // toggled by the previous case would carry over.
    TEditor::editorFlags = efBackupFiles | efPromptOnReplace;
    OnDialog([&] {
      Type(c.find);
      Key(kbTab);
      for (std::uint16_t k : c.option_keys) Key(k);
      Key(kbEnter);
    });
    Command(cmFind);
    EXPECT_EQ(FormatMarked(*Editor()), c.after);
    // The window is destroyed before the next case opens a new one.
    TView::Destroy(window_);
    Run();
  }
}

TEST_F(SearchTest, SearchAgainContinuesAfterTheMatch) {
  Open("|ab ab ab");
  TEditor::findStr = "ab";
  // With findStr already set, Search Again needs no dialog; it starts at the cursor and selects
  // the first match.
  Command(cmSearchAgain);
  EXPECT_EQ(FormatMarked(*Editor()), "^ab| ab ab");
  // Ctrl+L searches again, starting after the current match.
  Key(kbCtrlL);
  Run();
  EXPECT_EQ(FormatMarked(*Editor()), "ab ^ab| ab");
  Key(kbShiftF3);  // not the editor's key: no menu here, nothing happens
  Key(kbCtrlL);
  Run();
  EXPECT_EQ(FormatMarked(*Editor()), "ab ab ^ab|");
  // The third Ctrl+L finds nothing after the last match. The queued Enter dismisses the "not
  // found" box, and the selection stays on the last match.
  OnDialog([&] { Key(kbEnter); });
  Key(kbCtrlL);
  Run();
  EXPECT_EQ(DialogsSeen(), 1);  // "not found"
  EXPECT_EQ(FormatMarked(*Editor()), "ab ab ^ab|");
}

TEST_F(SearchTest, CtrlQFOpensTheFindDialog) {
  Open("|xyz");
  OnDialog([&] {
    Type("y");
    Key(kbEnter);
  });
  Key(kbCtrlQ);
  Type("f");
  Run();
  EXPECT_EQ(FormatMarked(*Editor()), "x^y|z");
}

TEST_F(SearchTest, ReplaceWithPromptAnswers) {
  Open("|a1 a2 a3 a4");
  TEditor::findStr = "a";
  TEditor::replaceStr = "B";
  // efReplaceAll keeps going after each answer, and efPromptOnReplace asks before each
  // replacement. Cancel on the fourth ends the run, so a4 is left unchanged.
  TEditor::editorFlags = efPromptOnReplace | efReplaceAll | efDoReplace;
  // Yes, No, Yes, then Cancel on the fourth.
  OnDialog([&] { Type("д"); });
  OnDialog([&] { Type("н"); });
  OnDialog([&] { Key(kbEnter); });
  OnDialog([&] { Key(kbEsc); });
  Command(cmSearchAgain);
  EXPECT_EQ(DialogsSeen(), 4);
  EXPECT_EQ(Editor()->Text(), "B1 a2 B3 a4");
  // Every replacement is a step of its own.
  Key(kbAltBack);
  Run();
  EXPECT_EQ(Editor()->Text(), "B1 a2 a3 a4");
}

TEST_F(SearchTest, ReplaceOnceThroughTheDialog) {
  Open("|cat cat");
  OnDialog([&] {
    Type("cat");
    Key(kbTab);
    Type("dog");
    // The second Tab moves from the new-text field to the boxes; two Downs reach the third box,
    // the prompt option, and Space toggles it.
    Key(kbTab);
    Key(kbDown);
    Key(kbDown);
    Key(kbSpace);  // no prompt
    Key(kbEnter);
  });
  Command(cmReplace);
  EXPECT_EQ(FormatMarked(*Editor()), "dog| cat");
  // The dialog writes its boxes back into editorFlags: the prompt is off, efDoReplace is on, and
  // efBackupFiles stays set.
  EXPECT_EQ(TEditor::editorFlags & (efPromptOnReplace | efDoReplace | efBackupFiles), efDoReplace | efBackupFiles);
  EXPECT_EQ(HistoryLists().Entry(kReplaceHistory, 0), "dog");
  // Search again replaces the next one as well.
  Command(cmSearchAgain);
  EXPECT_EQ(FormatMarked(*Editor()), "dog dog|");
}

TEST_F(SearchTest, ReplaceAllIsOneStepAndFindsNothingAfterwards) {
  std::string text;
  // 2000 lines with two matches each, 4000 in all, are replaced without a single dialog.
  for (int i = 0; i < 2000; ++i) text += "word other word\n";
  Open("|" + text);
  TEditor::findStr = "word";
  TEditor::replaceStr = "w";
  TEditor::editorFlags = efReplaceAll | efDoReplace;
  Command(cmSearchAgain);
  EXPECT_EQ(DialogsSeen(), 0);
  std::string replaced;
  for (int i = 0; i < 2000; ++i) replaced += "w other w\n";
  EXPECT_EQ(Editor()->Text(), replaced);
  // A single undo takes back the whole replace-all.
  Key(kbAltBack);
  Run();
  EXPECT_EQ(Editor()->Text(), text);
  // Nothing left to replace after the cursor: reported.
  Key(kbCtrlPgDn);
  Run();
  // The queued Enter dismisses the "not found" box that Search Again shows at the end of the text.
  OnDialog([&] { Key(kbEnter); });
  Command(cmSearchAgain);
  EXPECT_EQ(DialogsSeen(), 1);
}

TEST_F(SearchTest, PromptStandsAwayFromTheFoundText) {
  std::string text;
  for (int i = 0; i < 21; ++i) text += (i == 2 || i == 15 ? "find\n" : "-\n");
  Open("|" + text, TRect(0, 0, 80, 23));
  TEditor::findStr = "find";
  TEditor::replaceStr = "done";
  TEditor::editorFlags = efPromptOnReplace | efReplaceAll | efDoReplace;
  std::vector<int> prompt_tops;
  // Scans screen rows 1 to 23 in columns 20 to 60 for the prompt's heading, records each row where
  // it appears, then answers Enter to replace.
  auto record = [&] {
    for (int y = 1; y < 24; ++y)
      if (Row(y, 20, 60).find("Информация") != std::string::npos) prompt_tops.push_back(y);
    Key(kbEnter);
  };
  OnDialog(record);
  OnDialog(record);
  Command(cmSearchAgain);
  // The first match (screen row 4) lies under the top place: the box goes
  // down; the second (row 17) lies below it: the box stays at the top.
  EXPECT_EQ(prompt_tops, (std::vector<int>{15, 2}));
}

TEST(ReplacePrompt, PositionRule) {
  // The box is 40 wide and 7 tall. On an 80-column desktop it is centred at x = (80 − 40) / 2 =
  // 20, so it spans 20 to 60.
  const TRect desk(0, 1, 80, 24);  // screen rows 1..23
  struct Case {
    int found_row;
    TRect box;
  };
  // Found rows up to 10 put the box in its lower place, rows 14 to 21. From row 11 on, the upper
  // place, rows 1 to 8, is used.
  const std::vector<Case> cases = {
      {1, TRect(20, 14, 60, 21)},   // above the box's last row
      {5, TRect(20, 14, 60, 21)},   // inside it
      {10, TRect(20, 14, 60, 21)},  // two rows below the last row (8)
      {11, TRect(20, 1, 60, 8)},    // further down: the top place is free
      {23, TRect(20, 1, 60, 8)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.found_row);
    // The found point's x is the same in every case; only its row changes the result.
    EXPECT_EQ(ReplacePromptBounds(TPoint{3, c.found_row}, desk), c.box);
  }
  // A wider desktop centres the box across.
  EXPECT_EQ(ReplacePromptBounds(TPoint{0, 20}, TRect(0, 1, 100, 40)), TRect(30, 1, 70, 8));
}

}  // namespace
}  // namespace vx::ui::editor_test

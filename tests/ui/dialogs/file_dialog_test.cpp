/*
 * Drives the open file dialog through scripted steps over the fixture's tree and checks its
 * screen, colours, result and the name it writes back. Each Open call runs RunFileDialog with the
 * steps in order while the dialog is open, each step reading the screen as the previous one left
 * it before sending keys or clicks. The tests cover the layout, Save As with an OK button,
 * wildcards and directories typed into the name line, moving through the list by keyboard and
 * mouse, a long list in columns, and a current directory removed beneath the program.
 */
#include "ui/dialogs/file_dialog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "file_dialog_fixture.h"
#include "ui/controls/history_store.h"
#include "ui/core/program.h"
#include "ui/dialogs/file_list.h"
#include "ui/dialogs/path_names.h"
#include "ui/dialogs/standard_dialogs.h"

namespace vx::ui::dialogs_test {
namespace {

TEST_F(FileDialogTest, OpenDialogLayout) {
  Lines rows;
  std::vector<std::string> list_colors;
  std::string info_colors;
  const auto result = Open({[&] {
    rows = DialogRows(49, 19);
    // Each row spans 31 columns: fifteen for an entry, a one-column divider, and fifteen for the
    // next column.
    list_colors = {Entries(kList.y, kList.x, kList.x + 31), Entries(kList.y + 1, kList.x, kList.x + 31)};
    info_colors = Entries(kTop + 17, kLeft, kLeft + 49);
    Key(kbEsc);
  }});
  EXPECT_EQ(result, cmCancel);
  // Cancelling leaves the name as it was passed in.
  EXPECT_EQ(name, "*.*");
  const Lines expected = {
      "╔═[■]════════════ Открыть файл ═════════════════╗",
      "║                                               ║",
      "║  Имя                                          ║",
      "║   *.*                        ▐↓▌   Открыть ▄  ║",
      "║                                    ▀▀▀▀▀▀▀▀▀  ║",
      "║  Файлы                                        ║",
      "║   ../           │                  Отмена  ▄  ║",
      "║   docs/         │                  ▀▀▀▀▀▀▀▀▀  ║",
      "║   src/          │                             ║",
      "║   a.txt         │                             ║",
      "║   b.txt         │                             ║",
      "║   notes.md      │                             ║",
      "║   README        │                             ║",
      "║                 │                             ║",
      "║  ◄■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒►              ║",
      "║                                               ║",
      Framed(" " + work + "/*.*"),
      "║ ..           Каталог   Мар  5, 2024   9:07pm  ║",
      "╚═══════════════════════════════════════════════╝",
  };
  EXPECT_EQ(rows, expected);
  // The list (26) with its dividers (29), the cursor's entry shown as
  // selected (28) while the list is not focused; the pane in its colour (30).
  EXPECT_EQ(list_colors[0], "28x15 29x1 26x15");
  EXPECT_EQ(list_colors[1], "26x15 29x1 26x15");
  EXPECT_EQ(info_colors, "2x1 30x47 2x1");
}

TEST_F(FileDialogTest, SaveAsHasAnOkButtonAndStartsInTheGivenFilesDirectory) {
  // Given a full path to a file, the dialog lists that file's directory and shows only the bare
  // name in the name line.
  name = work + "/docs/plan.txt";
  Lines rows;
  std::string header;
  const auto result = Open({[&] {
                             rows = Rows(kLeft, kTop, kLeft + 49, kTop + 10);
                             header = Header();
                             // Enter presses the default OK button, which still ends the dialog
                             // with cmFileOpen.
                             Key(kbEnter);
                           }},
                           fdOKButton | fdHelpButton, "Сохранить файл как");
  EXPECT_EQ(result, cmFileOpen);
  EXPECT_EQ(name, work + "/docs/plan.txt");
  const Lines expected = {
      "╔═[■]═════════ Сохранить файл как ══════════════╗", "║                                               ║",
      "║  Имя                                          ║", "║   plan.txt                   ▐↓▌     OK    ▄  ║",
      "║                                    ▀▀▀▀▀▀▀▀▀  ║", "║  Файлы                                        ║",
      "║   ../           │                  Отмена  ▄  ║", "║   old/          │                  ▀▀▀▀▀▀▀▀▀  ║",
      "║   plan.txt      │                             ║", "║                 │                  Помощь  ▄  ║",
  };
  EXPECT_EQ(rows, expected);
  EXPECT_EQ(header, Shown(work + "/docs/*.*"));
}

TEST_F(FileDialogTest, AWildcardRelistsAndADirectoryIsEntered) {
  Lines txt_list;
  Lines docs_list;
  std::string txt_header;
  std::string docs_header;
  std::string line_after_dir;
  const auto result = Open({
      [&] {
        // A wildcard in the name line relists the directory instead of ending the dialog, and
        // matching ignores case, so *.TXT takes a.txt.
        Type("*.TXT");
        Key(kbEnter);
      },
      [&] {
        txt_list = ListColumn();
        txt_header = Header();
        // Typing a directory's name enters that directory.
        Type("docs");
        Key(kbEnter);
      },
      [&] {
        docs_list = ListColumn();
        docs_header = Header();
        line_after_dir = NameText();
        Type("plan.txt");
        Key(kbEnter);
      },
  });
  // notes.md and README are filtered out, while the directories stay.
  EXPECT_EQ(txt_list, (Lines{"../", "docs/", "src/", "a.txt", "b.txt"}));
  EXPECT_EQ(txt_header, Shown(work + "/*.TXT"));
  // The directory keeps the wildcard, which the name line shows again.
  EXPECT_EQ(docs_list, (Lines{"../", "old/", "plan.txt"}));
  EXPECT_EQ(docs_header, Shown(work + "/docs/*.TXT"));
  EXPECT_EQ(line_after_dir.substr(0, 6), "*.TXT ");
  EXPECT_EQ(result, cmFileOpen);
  // The chosen name is returned as a full path joined to the directory the dialog was showing.
  EXPECT_EQ(name, work + "/docs/plan.txt");
  // Each press of the Open button recorded the line's text in list 100.
  EXPECT_EQ(HistoryLists().Entries(100), (std::vector<std::string>{"plan.txt", "docs", "*.TXT"}));
}

TEST_F(FileDialogTest, TheNameLineFollowsTheListAndEnterChoosesOrEnters) {
  std::vector<std::string> seen;
  Lines docs_list;
  const auto result = Open({
      [&] {
        Key(kbTab);  // to the file list
      },
      [&] {
        seen.push_back(NameText());
        Key(kbDown);
      },
      [&] {
        seen.push_back(NameText());
        seen.push_back(Info());
        // Enter on a directory enters it rather than ending the dialog.
        Key(kbEnter);  // into docs
      },
      [&] {
        docs_list = ListColumn();
        seen.push_back(Header());
        // After entering docs the cursor sits on .. at the top.
        Key(kbEnter);  // ".." takes us back
      },
      [&] {
        seen.push_back(Header());
        // Back in work the cursor starts at .. again, so four Downs pass docs, src and a.txt and
        // stop on b.txt.
        for (int i = 0; i < 4; ++i) Key(kbDown);
      },
      [&] {
        seen.push_back(NameText());
        seen.push_back(Info());
        // Enter on a file ends the dialog with that file's full path.
        Key(kbEnter);
      },
  });
  EXPECT_EQ(docs_list, (Lines{"../", "old/", "plan.txt"}));
  // b.txt was stamped 40 days before 5 March 2024; with February's 29 days, that is 25 January.
  const std::vector<std::string> expected = {
      "../*.*                    ",
      "docs/*.*                  ",
      " docs         Каталог   Мар  5, 2024   9:07pm  ",
      Shown(work + "/docs/*.*"),
      Shown(work + "/*.*"),
      "b.txt                     ",
      " b.txt        2048      Янв 25, 2024   9:07pm  ",
  };
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(result, cmFileOpen);
  EXPECT_EQ(name, work + "/b.txt");
}

TEST_F(FileDialogTest, TypingInTheListMovesToTheFirstNameWithThatBeginning) {
  // Letters typed in the list build a name prefix, in either case; a letter
  // that matches no name is ignored, Backspace takes one back, and moving the
  // cursor otherwise starts a new prefix.
  std::vector<std::string> seen;
  const auto result = Open({
      [&] { Key(kbTab); },
      [&] { Type("no"); },
      [&] {
        seen.push_back(NameText());
        Type("x");
      },
      [&] {
        seen.push_back(NameText());
        Key(kbBack);
        Key(kbBack);
        Type("S");
      },
      [&] {
        seen.push_back(NameText());
        Key(kbDown);
        Type("b");
      },
      [&] {
        seen.push_back(NameText());
        Key(kbEsc);
      },
  });
  // "no" finds notes.md; "x" matches nothing and is dropped; two Backspaces empty the prefix and
  // "S" finds src/; Down resets it, so "b" finds b.txt.
  const std::vector<std::string> expected = {
      "notes.md                  ",
      "notes.md                  ",
      "src/*.*                   ",
      "b.txt                     ",
  };
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(result, cmCancel);
}

TEST_F(FileDialogTest, MouseEntersADirectoryByDoubleClickAndPicksAFile) {
  Lines src_list;
  const auto result = Open({
      [&] { DoubleClick(kList.x + 2, kList.y + 2); },  // src/
      [&] {
        src_list = ListColumn();
        DoubleClick(kList.x + 2, kList.y);  // ..
      },
      [&] {
        Click(kList.x + 2, kList.y + 5);  // notes.md
        Click(kLeft + 38, kTop + 3);      // Открыть
      },
  });
  // src is empty, so only the parent is listed.
  EXPECT_EQ(src_list, (Lines{"../"}));
  EXPECT_EQ(result, cmFileOpen);
  EXPECT_EQ(name, work + "/notes.md");
}

// Two columns of eight: Right and the scroll bar's arrow move a column on,
// and the list scrolls by whole columns.
TEST_F(FileDialogTest, ALongListMovesAndScrollsByColumns) {
  // Twenty files plus .. make 21 entries at eight per column: .. to f106, then f107 to f114, then
  // f115 to f119.
  tree.Dir("work/many");
  for (int i = 0; i < 20; ++i) tree.File("work/many/f" + std::to_string(100 + i), 1);
  std::vector<std::string> names;
  Lines first_column;
  const auto result = Open({
      [&] {
        Type("many");
        Key(kbEnter);
      },
      [&] {
        Key(kbTab);
        // Right moves a whole column on, from index 0 to index 8, which is f107.
        Key(kbRight);  // ".." -> f107
      },
      [&] {
        names.push_back(NameText());
        // Row kList.y + 8 lies just below the eight list rows, where the scroll bar is, and x + 30
        // is its right arrow; the click moves the cursor to f115 and scrolls so the first column
        // shows f107 to f114.
        Click(kList.x + 30, kList.y + 8);  // the bar's right arrow
      },
      [&] {
        names.push_back(NameText());
        first_column = ListColumn();
        // Ctrl+PgDn jumps to the last entry, f119.
        Key(kbCtrlPgDn);
      },
      [&] {
        names.push_back(NameText());
        Key(kbEsc);
      },
  });
  EXPECT_EQ(result, cmCancel);
  EXPECT_EQ(names, (std::vector<std::string>{"f107                      ", "f115                      ",
                                             "f119                      "}));
  EXPECT_EQ(first_column, (Lines{"f107", "f108", "f109", "f110", "f111", "f112", "f113", "f114"}));
}

// The current directory deleted under the program: the dialog says so and
// starts in the home directory, so a bare name is never saved into "/".
TEST_F(FileDialogTest, ADeletedCurrentDirectoryIsSaidAndTheHomeDirectoryShown) {
  tree.Dir("gone");
  ASSERT_EQ(::chdir(tree.Path("gone").c_str()), 0);
  // The process is left inside a directory that no longer exists.
  ASSERT_EQ(::rmdir(tree.Path("gone").c_str()), 0);
  std::string warning;
  std::string header;
  Open({[&] {
          for (const std::string& row : Rows(0, 0, 80, 25)) warning += row;
          // Enter dismisses the warning before the dialog itself is shown.
          Key(kbEnter);
        },
        [&] {
          header = Header();
          Key(kbEsc);
        }});
  EXPECT_NE(warning.find("Текущий каталог недоступен"), std::string::npos) << warning;
  EXPECT_NE(header.find(work + "/docs/"), std::string::npos) << header;
  // The fixture set HOME to work/docs, and the dialog also makes it the process's current
  // directory.
  EXPECT_EQ(CurrentDirectory(), work + "/docs");
}

}  // namespace
}  // namespace vx::ui::dialogs_test

/*
 * These tests drive the change-directory dialog through DialogTest's step runner. Each step reads
 * the screen and then sends keys or mouse events. Afterwards the test checks the returned command
 * and the process's current directory. Screen positions come from constants for the centred 48 x
 * 18 dialog. Line and TreeRows read back the name line and the visible tree as strings trimmed of
 * trailing blanks. The fixture's directory tree and its work path are the ground the tests walk.
 */
#include "ui/dialogs/chdir_dialog.h"

#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "ui/dialogs/path_names.h"
#include "ui/dialogs/standard_dialogs.h"

namespace vx::ui::dialogs_test {
namespace {

// The dialog is 48 x 18, centred: screen columns 16..63, rows 3..20. The
// tree starts at screen (19, 9); the buttons stand at column 50 from row 9.
constexpr int kLeft = 16;
constexpr int kTop = 3;
constexpr TPoint kTree{19, 9};

class ChDirDialogTest : public DialogTest {
 public:
  std::uint16_t Open(const std::vector<std::function<void()>>& steps, std::uint16_t options = cdNormal) {
    return RunSteps([&] { return RunChDirDialog(options, 0); }, steps);
  }
  std::string Line() const {
    // Reads the 25 cells of the name line on dialog row 3.
    std::string s = Row(kTop + 3, kLeft + 4, kLeft + 29);
    // For an all-blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the row
    // becomes "".
    return s.erase(s.find_last_not_of(' ') + 1);
  }
  Lines TreeRows() const {
    Lines out;
    // Scans the tree's ten visible rows and drops blank ones, so the size counts the entries
    // shown.
    for (int y = kTree.y; y < kTree.y + 10; ++y) {
      std::string s = Row(y, kTree.x + 1, kTree.x + 28);
      s.erase(s.find_last_not_of(' ') + 1);
      if (!s.empty()) out.push_back(s);
    }
    return out;
  }
};

// Pads the text to exactly width bytes: 25 for the name line and 21 for a tree entry in the
// expected layout.
std::string Padded(const std::string& text, std::size_t width) { return text + std::string(width - text.size(), ' '); }

TEST_F(ChDirDialogTest, Layout) {
  Lines rows;
  const auto result = Open({[&] {
                             rows = DialogRows(48, 18);
                             Key(kbEsc);
                           }},
                           cdHelpButton);
  EXPECT_EQ(result, cmCancel);
  // The fixture's root directory shows in the tree under "/" and "tmp", with work below it.
  const std::string name = tree.Name();
  const Lines expected = {
      "╔═[■]══════════ Сменить каталог ═══════════════╗", "║                                              ║",
      "║  Имя каталога                                ║", "║   " + Padded(work, 25) + " ▐↓▌              ║",
      "║                                              ║", "║  Дерево каталогов                            ║",
      "║   Диски                       ▲     OK    ▄  ║", "║   └─┬/                        ▒   ▀▀▀▀▀▀▀▀▀  ║",
      "║     └─┬tmp                    ▒              ║", "║       └─┬" + Padded(name, 21) + "▒   Сменить ▄  ║",
      "║         └─┬work               ▒   ▀▀▀▀▀▀▀▀▀  ║", "║           ├──docs             ▒              ║",
      "║           └──src              ■   Вернуть ▄  ║", "║                               ▒   ▀▀▀▀▀▀▀▀▀  ║",
      "║                               ▒              ║", "║                               ▼   Помощь  ▄  ║",
      "║                                   ▀▀▀▀▀▀▀▀▀  ║", "╚══════════════════════════════════════════════╝",
  };
  EXPECT_EQ(rows, expected);
}

TEST_F(ChDirDialogTest, OkEntersTheTypedDirectory) {
  const auto result = Open({[&] {
    // A relative name is resolved from the directory the dialog opened in, work.
    Type("docs/old");
    Key(kbEnter);
  }});
  EXPECT_EQ(result, cmOK);
  EXPECT_EQ(CurrentDirectory(), work + "/docs/old");
}

TEST_F(ChDirDialogTest, ADirectoryThatCannotBeEnteredIsReportedAndTheDialogStays) {
  bool shown = false;
  bool still_open = false;
  const auto result = Open({
      [&] {
        Type("a.txt");  // a file, not a directory
        Key(kbEnter);
      },
      [&] {
        shown = ScreenHas("Неверный каталог.") && ScreenHas("Ошибка");
        Key(kbEnter);
      },
      [&] {
        still_open = ScreenHas("Сменить каталог") && !ScreenHas("Неверный каталог.");
        Key(kbEsc);
      },
  });
  EXPECT_TRUE(shown);
  EXPECT_TRUE(still_open);
  EXPECT_EQ(result, cmCancel);
  // A failed change leaves the current directory where it was.
  EXPECT_EQ(CurrentDirectory(), work);
}

TEST_F(ChDirDialogTest, TheTreeIsWalkedByKeysChangedAndReverted) {
  std::vector<std::string> lines;
  Lines docs_tree;
  Lines reverted_tree;
  const auto result = Open({
      [&] { Key(kbAltL); },  // "~Д~ерево каталогов": Д is on the L key
      [&] {
        // From work, Down selects docs, Space expands it, "Вернуть" returns the tree to its
        // starting state, and Up selects work's parent, the fixture root. The name line is
        // recorded along the way.
        lines.push_back(Line());
        Key(kbDown);
      },
      [&] {
        lines.push_back(Line());
        Key(kbSpace);  // show docs in the tree
      },
      [&] {
        docs_tree = TreeRows();
        Key(kbAltD);  // "~В~ернуть": В is on the D key
      },
      [&] {
        reverted_tree = TreeRows();
        lines.push_back(Line());
        Key(kbAltL);
      },
      [&] { Key(kbUp); },
      [&] {
        lines.push_back(Line());
        Key(kbEnter);
      },
  });
  // The line shows the last 25 characters of a longer path.
  const std::string docs = work + "/docs";
  // With docs shown, the tree lists Диски, /, tmp, the root, work, docs and old; after reverting,
  // the seventh row is src again.
  EXPECT_EQ(lines, (std::vector<std::string>{work, docs.substr(docs.size() - 25), work, tree.Root()}));
  EXPECT_EQ(docs_tree.size(), 7u);
  EXPECT_EQ(docs_tree[5], "        └─┬docs");
  EXPECT_EQ(docs_tree[6], "          └──old");
  EXPECT_EQ(reverted_tree.size(), 7u);
  EXPECT_EQ(reverted_tree[6], "        └──src");
  EXPECT_EQ(result, cmOK);
  EXPECT_EQ(CurrentDirectory(), tree.Root());
}

TEST_F(ChDirDialogTest, MouseDoubleClickShowsADirectoryAndOkEntersIt) {
  Lines src_tree;
  const auto result = Open({
      [&] { DoubleClick(kTree.x + 13, kTree.y + 6); },  // src
      [&] {
        src_tree = TreeRows();
        // Screen (53, 9) is on the face of the OK button.
        Click(kLeft + 37, kTop + 6);  // O~K~
      },
  });
  ASSERT_EQ(src_tree.size(), 6u);
  EXPECT_EQ(src_tree[5], "        └──src");
  EXPECT_EQ(result, cmOK);
  EXPECT_EQ(CurrentDirectory(), work + "/src");
}

// A path longer than the name line holds is shown cut, and a name without a
// code page 866 form approximately; OK still enters the directory itself,
// not what the line shows.
TEST_F(ChDirDialogTest, DirectoriesAreNotTakenForTheirShownNames) {
  std::string deep = "work";
  for (int i = 0; i < 6; ++i) {
    deep += "/level-" + std::to_string(i) + "-of-the-deep-tree";
    // Each level adds more than 25 characters, so the path cannot fit on the name line.
    tree.Dir(deep);
  }
  tree.Dir("work/caf\xC3\xA9");  // é has no code page 866 form
  tree.Dir("work/caf\xC3\xA9/inner");
  const std::string targets[] = {tree.Path(deep), tree.Path("work/caf\xC3\xA9/inner")};
  for (const std::string& target : targets) {
    SCOPED_TRACE(target);
    // The dialog opens on the process's current directory, so chdir chooses the directory it
    // starts in; ASSERT stops the loop if the chdir fails.
    ASSERT_EQ(chdir(target.c_str()), 0);
    EXPECT_EQ(Open({[&] { Key(kbEnter); }}), cmOK);
    EXPECT_EQ(CurrentDirectory(), target);
  }
  // The same for an entry of the tree: up from "inner" to "café".
  EXPECT_EQ(Open({
                [&] { Key(kbAltL); },
                [&] {
                  Key(kbUp);
                  Key(kbEnter);
                },
            }),
            cmOK);
  EXPECT_EQ(CurrentDirectory(), tree.Path("work/caf\xC3\xA9"));
}

}  // namespace
}  // namespace vx::ui::dialogs_test

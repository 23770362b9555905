// The file dialog's names: expansion, refusals with their messages, the
// limit on listed entries, and the buttons that end it with other commands.

#include <algorithm>

#include <gtest/gtest.h>

#include "file_dialog_fixture.h"
#include "ui/core/program.h"
#include "ui/dialogs/file_dialog.h"
#include "ui/dialogs/file_list.h"

namespace vx::ui::dialogs_test {
namespace {

TEST_F(FileDialogTest, TildeAndParentNamesAreExpanded) {
  const struct {
    const char* typed;
    std::string expected;
  } cases[] = {
      {"~/plan.txt", work + "/docs/plan.txt"},
      {"src/../a.txt", work + "/a.txt"},
      {"  new file.txt  ", work + "/new file.txt"},
      {"/tmp/../etc/passwd-not-there", "/etc/passwd-not-there"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    name = "*.*";
    const auto result = Open({[&] {
      Type(c.typed);
      Key(kbEnter);
    }});
    EXPECT_EQ(result, cmFileOpen);
    EXPECT_EQ(name, c.expected);
  }
}

// Names are any bytes and as long as the system takes: a folder whose name
// code page 866 cannot write (і), paths past 79 and past 255 characters.
TEST_F(FileDialogTest, UnicodeFoldersAndLongPathsAreTaken) {
  std::string deep = "a-directory-name-that-goes-on-for-a-while";
  tree.Dir("work/Робочий стіл");
  tree.Dir("work/" + deep);
  const std::string two_deep = deep + "/and-on-and-on-for-a-while";
  for (int i = 0; i < 5; ++i) tree.Dir("work/" + (deep += "/and-on-and-on-for-a-while" + std::string(i, '-')));
  const std::string long_name = deep + "/" + std::string(150, 'n') + ".txt";
  const struct {
    std::string start;  // the dialog's data coming in
    std::string typed;
    std::string expected;
  } cases[] = {
      {work + "/Робочий стіл/*.*", "a.txt", work + "/Робочий стіл/a.txt"},
      // Typed names hold what code page 866 lacks: the folder and the file.
      {"*.*", "Робочий стіл/café — 中.txt", work + "/Робочий стіл/café — 中.txt"},
      {"*.*", two_deep + "/x.txt", work + "/" + two_deep + "/x.txt"},
      {"*.*", long_name, work + "/" + long_name},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    name = c.start;
    std::string header;
    const auto result = Open({[&] {
      header = Header();
      Type(c.typed);
      Key(kbEnter);
    }});
    EXPECT_EQ(result, cmFileOpen);
    EXPECT_EQ(name, c.expected);
    if (c.start != "*.*") {
      EXPECT_NE(header.find("Робочий стіл/*.*"), std::string::npos) << header;
    }
  }
  EXPECT_GT(cases[2].expected.size(), 79u);
  EXPECT_GT(cases[3].expected.size(), 255u);
}

// Every name is listed as it is: one that code page 866 cannot write
// exactly, one that is not UTF-8 with the replacement mark; the latter is
// chosen by its exact bytes.
TEST_F(FileDialogTest, ANameThatIsNotUtf8IsListedAndChosenByItsBytes) {
  tree.Dir("work/Робочий стіл");
  tree.File("work/bad\xFF.txt", 5);
  Lines listed;
  const auto result = Open({[&] {
                              Key(kbTab);
                              Type("bad");
                            },
                            [&] {
                              listed = ListColumn();
                              Key(kbEnter);
                            }});
  EXPECT_NE(std::find(listed.begin(), listed.end(), "bad\uFFFD.txt"), listed.end());
  EXPECT_NE(std::find(listed.begin(), listed.end(), "Робочий стіл/"), listed.end());
  EXPECT_EQ(result, cmFileOpen);
  EXPECT_EQ(name, work + "/bad\xFF.txt");
}

TEST_F(FileDialogTest, BadNamesAreReportedAndTheDialogStaysOpen) {
  const struct {
    std::string typed;
    const char* message;
  } cases[] = {
      {"nodir/x.txt", "Неверное имя файла."},
      {std::string(256, 'n'), "Неверное имя файла."},  // longer than a name may be
      {"/nonexistent/*.*", "Неверный диск или каталог."},
      {"nodir/", "Неверный диск или каталог."},
      {"*/x/*.txt", "Неверный диск или каталог."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    bool shown = false;
    bool titled = false;
    bool still_open = false;
    std::string retyped;
    const auto result = Open({
        [&] {
          Type(c.typed);
          Key(kbEnter);
        },
        [&] {
          shown = ScreenHas(c.message);
          titled = ScreenHas("Ошибка");
          Key(kbEnter);  // closes the message box
        },
        [&] {
          still_open = ScreenHas("Открыть файл") && !ScreenHas(c.message);
          // The wrong name is selected, so what is typed next replaces it.
          Type("q");
        },
        [&] {
          retyped = NameText();
          Key(kbEsc);
        },
    });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(titled);
    EXPECT_TRUE(still_open);
    EXPECT_EQ(retyped.substr(0, 2), "q ");
    EXPECT_EQ(result, cmCancel);
    EXPECT_EQ(name, "*.*");
  }
}

TEST_F(FileDialogTest, TooManyFilesAreReportedWhenListedAndBeforeTheFirstShow) {
  auto dialog = std::make_unique<TFileDialog>("*.*", C("Открыть файл"), C("~И~мя"), fdOpenButton, 100);
  dialog->SetMaxEntries(3);
  TFileDialog* d = dialog.get();
  bool warned_first = false;
  bool warned_again = false;
  std::size_t listed = 0;
  const auto result = RunSteps([&] { return app->ExecuteDialog(std::move(dialog), &name); },
                               {
                                   [&] {
                                     warned_first = ScreenHas("Очень много файлов.") && ScreenHas("Предупреждение");
                                     Key(kbEnter);
                                   },
                                   [&] {
                                     listed = d->FileList()->Entries().size();
                                     Type("*.*");
                                     Key(kbEnter);
                                   },
                                   [&] {
                                     warned_again = ScreenHas("Очень много файлов.");
                                     Key(kbEnter);
                                   },
                                   [&] { Key(kbEsc); },
                               });
  EXPECT_TRUE(warned_first);
  EXPECT_EQ(listed, 4u);  // ".." and three more
  EXPECT_TRUE(warned_again);
  EXPECT_EQ(result, cmCancel);
}

TEST_F(FileDialogTest, ClearAndReplaceEndTheDialogWithTheirCommands) {
  name = "*.*";
  EXPECT_EQ(Open({[&] { Key(kbAltC); }}, fdOKButton | fdClearButton), cmFileClear);
  name = "*.*";
  EXPECT_EQ(Open({[&] {
                   Type("a.txt");
                   Key(kbAltR);
                 }},
                 fdOKButton | fdReplaceButton),
            cmFileReplace);
  EXPECT_EQ(name, work + "/a.txt");
}

}  // namespace
}  // namespace vx::ui::dialogs_test

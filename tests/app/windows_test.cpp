// Edit windows, the clipboard window and the commands that follow them.

#include <fstream>
#include <functional>

#include "app/app_commands.h"
#include "harness.h"
#include "text/cp866.h"
#include "ui/controls/dialog.h"
#include "ui/core/desktop.h"
#include "ui/editor/edit_window.h"

namespace vx::app_test {
namespace {

using namespace ui;

class WindowsTest : public WorkspaceTest {
 protected:
  void SetUp() override {
    WorkspaceTest::SetUp();
    Make();
  }
  // Every command of `set` enabled (true) or every one disabled (false).
  static void ExpectAll(const TCommandSet& set, bool enabled) {
    for (int c = 0; c < TCommandSet::kSize; ++c) {
      if (set.Has(static_cast<std::uint16_t>(c))) {
        EXPECT_EQ(TView::CommandEnabled(static_cast<std::uint16_t>(c)), enabled) << "command " << c;
      }
    }
  }
  int VisibleEditWindows() const {
    int n = 0;
    for (TView* v : app->DeskTop()->Children())
      if (dynamic_cast<TEditWindow*>(v) != nullptr && v->GetState(sfVisible)) ++n;
    return n;
  }
};

TEST_F(WindowsTest, StartsWithOneUntitledWindowAndTheHiddenClipboard) {
  EXPECT_EQ(VisibleEditWindows(), 1);
  auto* front = dynamic_cast<TEditWindow*>(app->DeskTop()->Current());
  ASSERT_NE(front, nullptr);
  EXPECT_EQ(front->GetBounds(), TRect(0, 0, 80, 23));
  EXPECT_TRUE(front->editor->FileName().empty());
  ASSERT_NE(app->ClipboardWindow, nullptr);
  EXPECT_FALSE(app->ClipboardWindow->GetState(sfVisible));
  EXPECT_EQ(Clipboard, app->ClipboardWindow->editor);
  EXPECT_FALSE(Clipboard->CanUndo());
  EXPECT_EQ(app->ClipboardWindow->GetTitle(80), "Буфер обмена");
  ExpectAll(WindowCommands(), true);
  ExpectAll(EditingCommands(), false);  // nothing to cut, copy, paste or undo yet
  EXPECT_TRUE(TView::CommandEnabled(cmNew));
}

TEST_F(WindowsTest, WindowSetFollowsTheVisibleEditWindows) {
  Key(kbAltF3);  // close the untitled window: only the hidden clipboard is left
  Run();
  IdlePass();
  EXPECT_EQ(VisibleEditWindows(), 0);
  ExpectAll(WindowCommands(), false);
  for (std::uint16_t c : {std::uint16_t{cmNew}, std::uint16_t{cmOpen}, std::uint16_t{cmChangeDir},
                          std::uint16_t{cmRunShell}, std::uint16_t{cmQuit}, std::uint16_t{cmCalculatorDialog}})
    EXPECT_TRUE(TView::CommandEnabled(c)) << c;

  // A dialog on the desktop is no edit window.
  TDialog* dialog = app->DeskTop()->Insert(std::make_unique<TDialog>(TRect(5, 5, 30, 12), "D"));
  IdlePass();
  ExpectAll(WindowCommands(), false);
  TView::Destroy(dialog);
  Run();

  // "Новый" opens an untitled window; the next idle pass enables the set.
  AltChar(U'ф');
  term->PushText("н");
  Run();
  EXPECT_EQ(VisibleEditWindows(), 1);
  IdlePass();
  ExpectAll(WindowCommands(), true);
}

TEST_F(WindowsTest, ClipboardComesToTheFrontAndClosingOnlyHidesIt) {
  app->commands.clear();
  AltChar(U'h');        // Alt+Р: "Редактирование"
  term->PushText("б");  // "~Б~уфер обмена"
  Run();
  EXPECT_EQ(app->commands, std::vector<std::uint16_t>{cmShowClipboard});
  ASSERT_NE(app->ClipboardWindow, nullptr);
  EXPECT_TRUE(app->ClipboardWindow->GetState(sfVisible));
  EXPECT_EQ(app->DeskTop()->Current(), app->ClipboardWindow);
  EXPECT_EQ(app->DeskTop()->Front(), app->ClipboardWindow);
  EXPECT_TRUE(app->ClipboardWindow->editor->GetState(sfFocused));
  EXPECT_NE(Row(1).find("Буфер обмена"), std::string::npos);

  Key(kbAltF3);
  Run();
  EXPECT_FALSE(app->ClipboardWindow->GetState(sfVisible));
  EXPECT_EQ(app->ClipboardWindow->Owner(), app->DeskTop());  // hidden, not destroyed
  EXPECT_EQ(VisibleEditWindows(), 1);
}

// F2 and "Сохранить как..." with the clipboard in front write its text to a
// file the user names; the clipboard stays the clipboard, bound to no file.
TEST_F(WindowsTest, SavingTheClipboardWritesItsTextToANamedFile) {
  app->PutEvent(TEvent::Command(cmShowClipboard));
  Run();
  Clipboard->InsertText("вырезанный текст\n", false);
  for (const bool save_as : {false, true}) {
    SCOPED_TRACE(save_as ? "Сохранить как..." : "F2");
    EXPECT_TRUE(TView::CommandEnabled(cmSave));
    EXPECT_TRUE(TView::CommandEnabled(cmSaveAs));
    const std::string file = save_as ? "as.txt" : "f2.txt";
    bool asked = false;
    const test::Steps steps = {[&] {
      for (const std::string& row : Rows(0, 0, 80, 25))
        asked = asked || row.find("Сохранить файл как") != std::string::npos;
      Type(file);
      Key(kbEnter);
    }};
    if (save_as)
      CommandThen(cmSaveAs, steps);
    else
      KeyThen(kbF2, steps);
    EXPECT_TRUE(asked);
    EXPECT_EQ(test::ReadFile(dir_ / file), "вырезанный текст\n");
    EXPECT_TRUE(app->ClipboardWindow->editor->FileName().empty());
    EXPECT_EQ(app->ClipboardWindow->GetTitle(80), "Буфер обмена");
    EXPECT_EQ(Clipboard, app->ClipboardWindow->editor);
  }
}

TEST_F(WindowsTest, VisibleClipboardAloneKeepsTheWindowSet) {
  app->PutEvent(TEvent::Command(cmShowClipboard));
  Run();
  // Close the untitled window behind the clipboard.
  TView* untitled = app->DeskTop()->FirstThat(
      [&](TView* v) { return dynamic_cast<TEditWindow*>(v) != nullptr && v != app->ClipboardWindow; });
  ASSERT_NE(untitled, nullptr);
  static_cast<TWindow*>(untitled)->Close();
  Run();
  IdlePass();
  EXPECT_EQ(VisibleEditWindows(), 1);
  ExpectAll(WindowCommands(), true);
}

TEST_F(WindowsTest, SavingTheDesktopMovesNoWindowAndNoFocus) {
  // The clipboard window leaves the desktop while it is written; it must come
  // back to its own place, not in front with the focus.
  const struct {
    const char* name;
    std::function<void()> arrange;
  } cases[] = {
      {"clipboard hidden", [] {}},
      {"clipboard shown behind a new window",
       [this] {
         app->PutEvent(TEvent::Command(cmShowClipboard));
         Run();
         app->OpenEditWindow(std::string());
       }},
      {"clipboard shown in front",
       [this] {
         app->PutEvent(TEvent::Command(cmShowClipboard));
         Run();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Make();
    c.arrange();
    Run();
    const std::vector<TView*> order = app->DeskTop()->Children();
    TView* const current = app->DeskTop()->Current();
    const bool shown = app->ClipboardWindow->GetState(sfVisible);
    app->SaveDesktop(kDesktopFileName);
    Run();
    EXPECT_EQ(app->DeskTop()->Children(), order);
    EXPECT_EQ(app->DeskTop()->Current(), current);
    EXPECT_EQ(app->ClipboardWindow->GetState(sfVisible), shown);
    EXPECT_EQ(Clipboard, app->ClipboardWindow->editor);
  }
}

// Names are the file system's bytes, of any length the system takes: a file
// in a folder whose name code page 866 cannot write, one whose name is not
// UTF-8, one whose full path passes 79 and 255 characters open, show and
// save under their exact names.
TEST_F(WindowsTest, OpenEditWindowTakesLongAndUnicodeNamesAndRefusesOnlyTooLongOnes) {
  std::filesystem::create_directory("Робочий стіл");
  const std::string long_name = "Робочий стіл/" + std::string(250, 'n');
  const std::string names[] = {"Робочий стіл/plain.txt", "Робочий стіл/bad\xFF.txt", long_name};
  Make(100, 30);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    std::ofstream(name) << "text\n";
    TWindow* w = app->OpenEditWindow(name);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetBounds(), TRect(0, 0, 80, 23));  // also on a larger screen
    TFileEditor* editor = static_cast<TEditWindow*>(w)->editor;
    EXPECT_EQ(editor->FileName(), (dir_ / name).string());
    editor->InsertText("new ", false);
    ASSERT_TRUE(editor->Save());
    EXPECT_EQ(test::ReadFile(dir_ / name), "new text\n");
    Run();
    const std::string title = Rows(0, 1, 100, 2)[0];
    // The title shows the name as it is, with the replacement mark where the
    // bytes are not UTF-8.
    const char* shown = name == names[0] ? "стіл/plain.txt" : name == names[1] ? "стіл/bad\uFFFD.txt" : "nnnnnnnn";
    EXPECT_NE(title.find(shown), std::string::npos) << title;
  }
  EXPECT_GT((dir_ / long_name).string().size(), 255u);

  // Past the system's limit on a path a name is refused, in either way of
  // treating a missing file.
  for (const MissingFile missing : {MissingFile::kReport, MissingFile::kStartNew}) {
    const std::size_t before = app->DeskTop()->Children().size();
    std::string box;
    TWindow* refused = nullptr;
    RunSteps(
        [&] {
          refused = app->OpenEditWindow(std::string(5000, 'n'), missing);
          return std::uint16_t{0};
        },
        {[&] {
          for (const auto& r : Rows(0, 1, 100, 29)) box += r;
          Key(kbEnter);
        }});
    EXPECT_EQ(refused, nullptr);
    EXPECT_EQ(app->DeskTop()->Children().size(), before);
    EXPECT_NE(box.find("Неверное имя файла."), std::string::npos) << box;
  }
}

TEST_F(WindowsTest, UnreadableFileIsReportedAndOpensNoWindow) {
  const std::size_t before = app->DeskTop()->Children().size();
  std::vector<std::string> box;
  TWindow* w = nullptr;
  RunSteps(
      [&] {
        w = app->OpenEditWindow("missing.txt");
        return std::uint16_t{0};
      },
      {[&] {
        box = Rows(0, 1, 80, 24);
        Key(kbEnter);
      }});
  EXPECT_EQ(w, nullptr);
  EXPECT_EQ(app->DeskTop()->Children().size(), before);
  std::string all;
  for (const auto& r : box) all += r;
  EXPECT_NE(all.find("Ошибка чтения файла"), std::string::npos);
  EXPECT_NE(all.find("missing.txt"), std::string::npos);
}

TEST_F(WindowsTest, OpenFileDialogStartsOnTheWildcardEveryTime) {
  std::ofstream("a.txt") << "alpha\n";
  auto screen_text = [&] {
    std::string all;
    for (const auto& r : Rows(0, 0, 80, 25)) all += r + "\n";
    return all;
  };
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    std::string shown;
    KeyThen(kbF3, {[&] {
              shown = screen_text();
              term->PushText("a.txt");
              Key(kbEnter);
            }});
    EXPECT_NE(shown.find("Открыть файл"), std::string::npos) << shown;
    EXPECT_NE(shown.find("*.*"), std::string::npos) << shown;
    auto* front = dynamic_cast<TEditWindow*>(app->DeskTop()->Current());
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->editor->FileName(), (dir_ / "a.txt").string());
    // The dialog's data keeps the full path of the file opened.
    EXPECT_EQ(OpenFileName, (dir_ / "a.txt").string());
  }
}

// A file open already is not opened a second time, under its own name or
// another name of the same file: its window comes to the front, so two
// windows' saves cannot each lose the other's edits.
TEST_F(WindowsTest, AFileAlreadyOpenComesToTheFrontInsteadOfASecondWindow) {
  std::ofstream("a.txt") << "alpha\n";
  std::ofstream("b.txt") << "bravo\n";
  std::filesystem::create_symlink("a.txt", "link.txt");
  TWindow* a = app->OpenEditWindow("a.txt");
  TWindow* b = app->OpenEditWindow("b.txt");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  const int windows = VisibleEditWindows();
  for (const char* name : {"a.txt", "./a.txt", "link.txt"}) {
    SCOPED_TRACE(name);
    app->OpenEditWindow("b.txt");
    Run();
    EXPECT_EQ(app->OpenEditWindow(name), a);
    Run();
    EXPECT_EQ(app->DeskTop()->Current(), a);
    EXPECT_EQ(VisibleEditWindows(), windows);
  }
}

// An edit window that comes to the front over a file another program has
// changed offers to read it again; Yes shows the file as it is now.
TEST_F(WindowsTest, AWindowComingToTheFrontOffersToReadItsChangedFile) {
  std::ofstream("a.txt") << "alpha\n";
  std::ofstream("b.txt") << "bravo\n";
  auto* a = static_cast<TEditWindow*>(app->OpenEditWindow("a.txt"));
  app->OpenEditWindow("b.txt");
  Run();
  IdlePass();
  std::ofstream("a.txt") << "alpha, changed elsewhere\n";
  std::string shown;
  RunSteps(
      [&] {
        a->Select();
        IdlePass();
        return std::uint16_t{0};
      },
      {[&] {
        for (const std::string& row : Rows(0, 0, 80, 25)) shown += row;
        Key(kbEnter);  // Yes
      }});
  EXPECT_NE(shown.find("изменен другой"), std::string::npos) << shown;
  EXPECT_EQ(app->DeskTop()->Current(), a);
  EXPECT_EQ(a->editor->Text(), "alpha, changed elsewhere\n");
}

// What the program writes when it must end at once: every modified text,
// named or untitled, and nothing for an unmodified one or the clipboard.
TEST_F(WindowsTest, EmergencyCopiesHoldEveryModifiedTextAndNothingElse) {
  std::ofstream("kept.txt") << "kept\n";
  std::ofstream("edited.txt") << "edited\n";
  app->OpenEditWindow("kept.txt");
  app->OpenEditWindow("edited.txt");
  Type("+");
  Run();
  app->OpenEditWindow(std::string());
  Type("fresh");
  Run();
  Clipboard->InsertText("clip", false);
  const std::vector<std::string> notes = app->WriteEmergencyCopies();
  EXPECT_EQ(test::ReadFile(dir_ / "edited.txt.SAV"), "+edited\n");
  EXPECT_EQ(test::ReadFile(dir_ / "varnelix-1.SAV"), "fresh");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "kept.txt.SAV"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "varnelix-2.SAV"));
  ASSERT_EQ(notes.size(), 2u);
  for (const std::string& note : notes) EXPECT_NE(note.find("записан в"), std::string::npos) << note;
}

}  // namespace
}  // namespace vx::app_test

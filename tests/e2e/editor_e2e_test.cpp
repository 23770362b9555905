// The notepad in the real program, in an 80 x 25 tmux pane: files named on
// the command line, the open-file and change-directory dialogs, editing and
// saving (file bytes and the .BAK), UTF-8 with Cyrillic, search and replace,
// the clipboard keys and window, the save question on closing and quitting,
// and the terminal given back after F10.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "tmux_test.h"

namespace vx::e2e {
namespace {

// The text row `line` (from 0) of the front edit window: between the frame's
// left edge and its scroll bar, trailing blanks dropped.
std::string TextLine(const Rows& rows, int line) {
  const std::size_t y = static_cast<std::size_t>(2 + line);
  if (y >= rows.size()) return {};
  std::string text = ColumnSlice(rows[y], 1, 79);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

class EditorE2E : public TmuxTest {
 protected:
  // Starts the program on `args` in the test's directory, closes the greeting
  // and waits until `ready` shows in the front window's title.
  // `env` goes before the command (e.g. "TERM=tmux-256color ").
  void Start(const std::string& args, const std::string& ready, const std::string& env = "") {
    Launch(env + std::string(VX_BINARY) + " " + args);
    if (HasFatalFailure()) return;
    CloseGreeting();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(TitleShows(ready)) << tmux_->Dump();
  }
  // Until the front window's title (row 1) holds `text`.
  bool TitleShows(const std::string& text) {
    return tmux_->WaitFor([&](const Rows& rows) { return rows.size() > 1 && Contains(rows[1], text); });
  }
  // Until text line `line` of the front window reads `text`.
  bool LineReads(int line, const std::string& text) {
    return tmux_->WaitFor([&](const Rows& rows) { return TextLine(rows, line) == text; });
  }
  // A menu by Alt and its Cyrillic letter, then an item by its hot letter.
  void Menu(const std::string& menu_letter, const std::string& item_letter, const std::string& shows) {
    tmux_->Type("\x1b" + menu_letter);
    ASSERT_TRUE(tmux_->WaitForText(shows)) << tmux_->Dump();
    tmux_->Type(item_letter);
  }
};

TEST_F(EditorE2E, CommandLineFilesOpenEachInAWindowAndAMissingOneStartsEmpty) {
  WriteFile(dir_ / "a.txt", "alpha\nbeta\n");
  WriteFile(dir_ / "b.txt", "bravo\n");
  Start("a.txt b.txt new.txt", "a.txt");
  // The first file named is in front; the others are behind it in order.
  EXPECT_TRUE(LineReads(0, "alpha")) << tmux_->Dump();
  EXPECT_TRUE(LineReads(1, "beta")) << tmux_->Dump();
  EXPECT_FALSE(Contains(tmux_->Dump(), "Новый файл"));  // no untitled window as well
  tmux_->Keys({"F6"});
  ASSERT_TRUE(TitleShows("b.txt")) << tmux_->Dump();
  EXPECT_TRUE(LineReads(0, "bravo")) << tmux_->Dump();
  tmux_->Keys({"F6"});
  ASSERT_TRUE(TitleShows("new.txt")) << tmux_->Dump();
  EXPECT_TRUE(LineReads(0, "")) << tmux_->Dump();
  EXPECT_FALSE(fs::exists(dir_ / "new.txt"));
  // The new text is saved under the name it was given.
  tmux_->Type("fresh");
  tmux_->Keys({"Enter"});
  tmux_->Keys({"F2"});
  EXPECT_TRUE(FileHolds(dir_ / "new.txt", "fresh\n"));
  EXPECT_FALSE(fs::exists(dir_ / "new.BAK"));
  QuitCleanly();
}

TEST_F(EditorE2E, EditAndSaveKeepsTheOldVersionAsBak) {
  WriteFile(dir_ / "notes.txt", "first line\r\nsecond line\r\n");
  Start("notes.txt", "notes.txt");
  EXPECT_TRUE(LineReads(1, "second line")) << tmux_->Dump();
  tmux_->Keys({"Down", "End"});
  tmux_->Type(" more");
  ASSERT_TRUE(LineReads(1, "second line more")) << tmux_->Dump();
  // The frame marks the change; F2 saves and the mark goes.
  EXPECT_TRUE(tmux_->WaitForText("╚═☼═")) << tmux_->Dump();
  tmux_->Keys({"F2"});
  // The file keeps its CR LF line ends; the old version becomes notes.BAK.
  EXPECT_TRUE(FileHolds(dir_ / "notes.txt", "first line\r\nsecond line more\r\n"));
  EXPECT_EQ(ReadFile(dir_ / "notes.BAK"), "first line\r\nsecond line\r\n");
  EXPECT_TRUE(tmux_->WaitForText("╚═☼═", false)) << tmux_->Dump();
  QuitCleanly();
}

TEST_F(EditorE2E, Utf8CyrillicRoundTripsAndAnUneditedSaveIsByteIdentical) {
  // Cyrillic, a tab, a line without its line end: nothing changes on a save.
  const std::string original = "Привет, мир!\n\tёлка Ёж\nlast line без конца";
  WriteFile(dir_ / "ru.txt", original);
  Start("ru.txt", "ru.txt");
  EXPECT_TRUE(LineReads(0, "Привет, мир!")) << tmux_->Dump();
  EXPECT_TRUE(LineReads(1, "        ёлка Ёж")) << tmux_->Dump();
  EXPECT_TRUE(LineReads(2, "last line без конца")) << tmux_->Dump();
  tmux_->Keys({"F2"});
  ASSERT_TRUE(tmux_->WaitFor([&](const Rows&) { return fs::exists(dir_ / "ru.BAK"); })) << tmux_->Dump();
  EXPECT_EQ(ReadFile(dir_ / "ru.txt"), original);
  // Cyrillic typed at the start of the text is saved as UTF-8.
  tmux_->Keys({"C-PPage"});
  tmux_->Type("Ж");
  ASSERT_TRUE(LineReads(0, "ЖПривет, мир!")) << tmux_->Dump();
  tmux_->Keys({"F2"});
  EXPECT_TRUE(FileHolds(dir_ / "ru.txt", "Ж" + original));
  QuitCleanly();
}

// A folder whose name code page 866 cannot write (і) holds files like any
// other: one opens from the command line and saves; the open dialog lists
// the folder by its name.
TEST_F(EditorE2E, AFileInAUnicodeFolderOpensAndSaves) {
  fs::create_directory(dir_ / "Робочий стіл");
  WriteFile(dir_ / "Робочий стіл" / "plain.txt", "text\n");
  Start("'Робочий стіл/plain.txt'", "plain.txt");
  EXPECT_TRUE(LineReads(0, "text")) << tmux_->Dump();
  tmux_->Type("new ");
  ASSERT_TRUE(LineReads(0, "new text")) << tmux_->Dump();
  tmux_->Keys({"F2"});
  EXPECT_TRUE(FileHolds(dir_ / "Робочий стіл" / "plain.txt", "new text\n"));
  Menu("ф", "о", "Открыть...");
  EXPECT_TRUE(tmux_->WaitForText("Робочий стіл/")) << tmux_->Dump();
  tmux_->Keys({"Escape"});
  ASSERT_TRUE(tmux_->WaitForText("Открыть файл", false)) << tmux_->Dump();
  QuitCleanly();
}

// A UTF-8 text with characters code page 866 lacks and wide characters shows
// as it is; typed Russian at a line's end saves valid UTF-8, the rest intact;
// the same on both terminal types tmux users have.
TEST_F(EditorE2E, UnicodeTextShowsAndSavesExactly) {
  const std::string first = "Цена — 5 € «ёлка» “кавычки” № 5…";
  const std::string rest = "\n中文 😀 x\ne\u0301 ok\n";
  for (const std::string term : {"xterm-256color", "tmux-256color"}) {
    SCOPED_TRACE(term);
    WriteFile(dir_ / "u8.txt", first + rest);
    Start("u8.txt", "u8.txt", "clear; TERM=" + term + " ");
    if (HasFatalFailure()) return;
    EXPECT_TRUE(LineReads(0, first)) << tmux_->Dump();
    // Rows are compared by code points here, so a line of wide characters is
    // looked for as text: each takes two columns on the screen.
    EXPECT_TRUE(tmux_->WaitForText("║中文 😀 x ")) << tmux_->Dump();
    tmux_->Keys({"End"});
    tmux_->Type(" руб");
    ASSERT_TRUE(LineReads(0, first + " руб")) << tmux_->Dump();
    tmux_->Keys({"F2"});
    EXPECT_TRUE(FileHolds(dir_ / "u8.txt", first + " руб" + rest));
    QuitCleanly();
  }
}

TEST_F(EditorE2E, OpenDialogOpensTheChosenFileAndStartsOnTheWildcard) {
  WriteFile(dir_ / "chosen.txt", "from the dialog\n");
  Start("", "Новый файл");
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Menu("ф", "о", "Открыть...");
    ASSERT_TRUE(tmux_->WaitForText("Открыть файл")) << tmux_->Dump();
    // The name line starts on "*.*" every time, and the list shows the file.
    EXPECT_TRUE(tmux_->WaitForText("*.*")) << tmux_->Dump();
    EXPECT_TRUE(tmux_->WaitForText("chosen.txt")) << tmux_->Dump();
    EXPECT_TRUE(tmux_->WaitForText("Открыть")) << tmux_->Dump();
    if (round == 0) {
      tmux_->Type("chosen.txt");
      tmux_->Keys({"Enter"});
      ASSERT_TRUE(TitleShows((dir_ / "chosen.txt").string())) << tmux_->Dump();
      EXPECT_TRUE(LineReads(0, "from the dialog")) << tmux_->Dump();
    } else {
      // A name that does not exist is reported and opens nothing.
      tmux_->Type("nothing.txt");
      tmux_->Keys({"Enter"});
      ASSERT_TRUE(tmux_->WaitForText("Ошибка чтения файла")) << tmux_->Dump();
      tmux_->Keys({"Enter"});
      ASSERT_TRUE(tmux_->WaitForText("Ошибка чтения файла", false)) << tmux_->Dump();
      EXPECT_TRUE(TitleShows("chosen.txt")) << tmux_->Dump();
    }
  }
  QuitCleanly();
}

TEST_F(EditorE2E, ChangeDirectoryMakesRelativeNamesCountFromThere) {
  fs::create_directories(dir_ / "sub");
  WriteFile(dir_ / "sub" / "inner.txt", "inside sub\n");
  Start("", "Новый файл");
  Menu("ф", "д", "Сменить диск...");
  ASSERT_TRUE(tmux_->WaitForText("Сменить каталог")) << tmux_->Dump();
  tmux_->Type((dir_ / "sub").string());
  tmux_->Keys({"Enter"});
  ASSERT_TRUE(tmux_->WaitForText("Сменить каталог", false)) << tmux_->Dump();
  // The open dialog now lists the new directory, and a bare name opens from it.
  Menu("ф", "о", "Открыть...");
  ASSERT_TRUE(tmux_->WaitForText("inner.txt")) << tmux_->Dump();
  tmux_->Type("inner.txt");
  tmux_->Keys({"Enter"});
  ASSERT_TRUE(TitleShows((dir_ / "sub" / "inner.txt").string())) << tmux_->Dump();
  EXPECT_TRUE(LineReads(0, "inside sub")) << tmux_->Dump();
  QuitCleanly();
}

TEST_F(EditorE2E, FindReportsAMissAndReplaceAsksOrReplacesAll) {
  WriteFile(dir_ / "s.txt", "one cat\ntwo cat\nthree cat\nfour dog\n");
  Start("s.txt", "s.txt");
  // Find selects the match: cutting it takes the word away.
  Menu("п", "п", "Поиск...");
  ASSERT_TRUE(tmux_->WaitForText("Текст для поиска")) << tmux_->Dump();
  tmux_->Type("dog");
  tmux_->Keys({"Enter"});
  ASSERT_TRUE(tmux_->WaitForText("Текст для поиска", false)) << tmux_->Dump();
  tmux_->Keys({"S-DC"});
  ASSERT_TRUE(LineReads(3, "four")) << tmux_->Dump();
  // Searching again finds nothing more.
  tmux_->Keys({"S-F3"});
  ASSERT_TRUE(tmux_->WaitForText("Искомая строка не найдена.")) << tmux_->Dump();
  tmux_->Keys({"Enter"});
  ASSERT_TRUE(tmux_->WaitForText("Искомая строка не найдена.", false)) << tmux_->Dump();

  // Replace with the question: Yes replaces, No skips, Cancel stops.
  tmux_->Keys({"C-PPage"});
  Menu("п", "з", "Замена...");
  ASSERT_TRUE(tmux_->WaitForText("Новый текст")) << tmux_->Dump();
  tmux_->Type("cat");
  tmux_->Keys({"Tab"});
  tmux_->Type("cow");
  tmux_->Keys({"Enter"});
  ASSERT_TRUE(tmux_->WaitForText("Заменить это?")) << tmux_->Dump();
  tmux_->Type("д");  // Yes: the first cat
  ASSERT_TRUE(LineReads(0, "one cow")) << tmux_->Dump();
  EXPECT_FALSE(tmux_->WaitForText("Заменить это?", true, std::chrono::seconds(2)));  // without replace-all it stops
  EXPECT_TRUE(LineReads(1, "two cat")) << tmux_->Dump();

  // Replace all without the question.
  Menu("п", "з", "Замена...");
  ASSERT_TRUE(tmux_->WaitForText("Новый текст")) << tmux_->Dump();
  tmux_->Keys({"Tab", "Tab"});                              // to the option boxes
  tmux_->Keys({"Down", "Down", "Space", "Down", "Space"});  // no question; replace all
  tmux_->Keys({"Enter"});
  ASSERT_TRUE(LineReads(2, "three cow")) << tmux_->Dump();
  EXPECT_TRUE(LineReads(1, "two cow")) << tmux_->Dump();
  EXPECT_FALSE(Contains(tmux_->Dump(), "Заменить это?"));
  tmux_->Keys({"F2"});
  EXPECT_TRUE(FileHolds(dir_ / "s.txt", "one cow\ntwo cow\nthree cow\nfour \n")) << ReadFile(dir_ / "s.txt");
  QuitCleanly();
}

TEST_F(EditorE2E, ClipboardKeysAndTheClipboardWindow) {
  WriteFile(dir_ / "c.txt", "copy me\ncut me\n");
  Start("c.txt", "c.txt");
  // Ctrl+Ins copies the selection, Shift+Ins pastes it at the cursor.
  for (int i = 0; i < 4; ++i) tmux_->Keys({"S-Right"});
  tmux_->Keys({"C-IC", "End", "S-IC"});
  ASSERT_TRUE(LineReads(0, "copy mecopy")) << tmux_->Dump();
  // Shift+Del cuts.
  tmux_->Keys({"Down", "Home"});
  for (int i = 0; i < 3; ++i) tmux_->Keys({"S-Right"});
  tmux_->Keys({"S-DC"});
  ASSERT_TRUE(LineReads(1, " me")) << tmux_->Dump();
  tmux_->Keys({"End", "S-IC"});
  ASSERT_TRUE(LineReads(1, " mecut")) << tmux_->Dump();
  // "Буфер обмена" brings the clipboard's window to the front with the text.
  Menu("р", "б", "Буфер обмена");
  ASSERT_TRUE(TitleShows("Буфер обмена")) << tmux_->Dump();
  EXPECT_TRUE(LineReads(0, "cut")) << tmux_->Dump();
  // Closing it only hides it; the file's window is in front again.
  tmux_->Keys({"M-F3"});
  ASSERT_TRUE(TitleShows("c.txt")) << tmux_->Dump();
  tmux_->Keys({"F2"});
  EXPECT_TRUE(FileHolds(dir_ / "c.txt", "copy mecopy\n mecut\n"));
  QuitCleanly();
}

TEST_F(EditorE2E, ClosingAModifiedWindowAsksYesNoOrCancel) {
  WriteFile(dir_ / "q.txt", "question\n");
  Start("q.txt", "q.txt");
  tmux_->Type("!");
  ASSERT_TRUE(LineReads(0, "!question")) << tmux_->Dump();
  // Cancel keeps the window and the text.
  tmux_->Keys({"M-F3"});
  ASSERT_TRUE(tmux_->WaitForText((dir_ / "q.txt").string() + " был изменен.")) << tmux_->Dump();
  EXPECT_TRUE(tmux_->WaitForText("Сохранить?")) << tmux_->Dump();
  EXPECT_TRUE(tmux_->WaitForText("Информация")) << tmux_->Dump();
  EXPECT_TRUE(tmux_->WaitForText("Да")) << tmux_->Dump();
  EXPECT_TRUE(tmux_->WaitForText("Нет")) << tmux_->Dump();
  tmux_->Keys({"Escape"});
  ASSERT_TRUE(tmux_->WaitForText("был изменен", false)) << tmux_->Dump();
  EXPECT_TRUE(LineReads(0, "!question")) << tmux_->Dump();
  // No closes without saving.
  tmux_->Keys({"M-F3"});
  ASSERT_TRUE(tmux_->WaitForText(" был изменен.")) << tmux_->Dump();
  tmux_->Type("н");
  ASSERT_TRUE(tmux_->WaitFor([](const Rows& rows) { return rows.size() > 1 && !Contains(rows[1], "q.txt"); }))
      << tmux_->Dump();
  EXPECT_EQ(ReadFile(dir_ / "q.txt"), "question\n");
  // Yes saves, here on the way out with F10.
  Menu("ф", "о", "Открыть...");
  ASSERT_TRUE(tmux_->WaitForText("Открыть файл")) << tmux_->Dump();
  tmux_->Type("q.txt");
  tmux_->Keys({"Enter"});
  ASSERT_TRUE(TitleShows("q.txt")) << tmux_->Dump();
  tmux_->Type("?");
  ASSERT_TRUE(LineReads(0, "?question")) << tmux_->Dump();
  tmux_->Keys({"F10"});
  ASSERT_TRUE(tmux_->WaitForText(" был изменен.")) << tmux_->Dump();
  tmux_->Type("д");
  ASSERT_TRUE(tmux_->WaitForText("exit=0")) << tmux_->Dump();
  EXPECT_EQ(ReadFile(dir_ / "q.txt"), "?question\n");
  EXPECT_EQ(ReadFile(dir_ / "q.BAK"), "question\n");
}

TEST_F(EditorE2E, QuitWithF10GivesTheTerminalBackAfterTheSaveQuestion) {
  WriteFile(dir_ / "z.txt", "zero\n");
  tmux_->Command("stty -g > before");
  Start("z.txt", "z.txt");
  tmux_->Type("x");
  ASSERT_TRUE(LineReads(0, "xzero")) << tmux_->Dump();
  tmux_->Keys({"F10"});
  ASSERT_TRUE(tmux_->WaitForText(" был изменен.")) << tmux_->Dump();
  tmux_->Keys({"M-y"});  // Alt+Н on the Latin layout: No
  ASSERT_TRUE(tmux_->WaitForText("exit=0")) << tmux_->Dump();
  EXPECT_EQ(ReadFile(dir_ / "z.txt"), "zero\n");
  tmux_->Command("stty -g > after; cmp -s before after && echo same-modes");
  EXPECT_TRUE(tmux_->WaitForText("same-modes")) << tmux_->Dump();
  for (const std::string& r : tmux_->Screen()) EXPECT_FALSE(Contains(r, "║")) << r;
}

}  // namespace
}  // namespace vx::e2e

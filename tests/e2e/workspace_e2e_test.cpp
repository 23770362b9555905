// The real program in an 80 x 25 tmux pane: the greeting, the menus by F8
// and by Alt in both keyboard layouts, the clock, the status line keys,
// quitting with the terminal given back, and a resize.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tmux_test.h"

namespace vx::e2e {
namespace {

class WorkspaceE2E : public TmuxTest {
 protected:
  // Sends the keys, waits for `text` to appear, then closes menus with Esc
  // until `text` is gone again.
  void ExpectOpens(const std::function<void()>& send, const std::string& text) {
    send();
    EXPECT_TRUE(tmux_->WaitForText(text)) << tmux_->Dump();
    for (int i = 0; i < 3 && tmux_->WaitForText(text, true, std::chrono::milliseconds(0)); ++i) {
      tmux_->Keys({"Escape"});
      tmux_->WaitForText(text, false, std::chrono::seconds(2));
    }
    EXPECT_TRUE(tmux_->WaitForText(text, false)) << tmux_->Dump();
  }
};

TEST_F(WorkspaceE2E, GreetingOverTheUntitledWindow) {
  Launch();
  const Rows rows = tmux_->Screen();
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(ColumnSlice(rows[0], 0, 56), "  Файл  Редактирование  Поиск  Утилиты  Настройки  Окна ");
  EXPECT_TRUE(Contains(rows[1], "Новый файл")) << rows[1];
  EXPECT_EQ(ColumnSlice(rows[8], 22, 58), "║         Добро пожаловать         ║");
  EXPECT_EQ(ColumnSlice(rows[9], 22, 58), "║            в varnelix            ║");
  EXPECT_EQ(ColumnSlice(rows[10], 22, 58), "║    (блокнот с набором утилит)    ║");
  EXPECT_TRUE(Contains(rows[15], "OK")) << rows[15];
  EXPECT_EQ(ColumnSlice(rows[24], 0, 72), " F1 Помощь  F2 Сохранить  F3 Открыть  Alt+F3 Закрыть  F8 Меню  F10 Выход");
}

TEST_F(WorkspaceE2E, ClockAdvancesWhileADialogIsOpen) {
  Launch();
  // The clock is drawn at the first idle moment, which may come just after
  // the greeting shows.
  std::string first;
  tmux_->WaitFor([&](const Rows& rows) {
    first = rows.empty() ? std::string() : ColumnSlice(rows[0], 71, 80);
    return first.size() == 9 && first[2] == ':' && first[5] == ':';
  });
  // hh:mm:ss with a blank after it.
  ASSERT_EQ(Columns(first).size(), 9u);
  EXPECT_EQ(first[2], ':');
  EXPECT_EQ(first[5], ':');
  EXPECT_EQ(first[8], ' ');
  EXPECT_TRUE(tmux_->WaitFor([&](const Rows& rows) { return !rows.empty() && ColumnSlice(rows[0], 71, 80) != first; }))
      << tmux_->Dump();
  EXPECT_TRUE(tmux_->WaitForText("Добро пожаловать", true, std::chrono::milliseconds(0)));
}

TEST_F(WorkspaceE2E, MenusOpenByF8AndByAltInBothLayouts) {
  Launch();
  CloseGreeting();
  ExpectOpens(
      [&] {
        tmux_->Keys({"F8"});
        tmux_->Keys({"Enter"});
      },
      "Сохранить как...");
  ExpectOpens([&] { tmux_->Type("\x1bф"); }, "Сохранить как...");
  ExpectOpens(
      [&] {
        tmux_->Type(
            "\x1b"
            "a");
      },
      "Сохранить как...");
  ExpectOpens([&] { tmux_->Type("\x1bу"); }, "Калькулятор...");
  ExpectOpens(
      [&] {
        tmux_->Type(
            "\x1b"
            "e");
      },
      "Калькулятор...");
  ExpectOpens([&] { tmux_->Type("\x1bо"); }, "Черепицей");
}

TEST_F(WorkspaceE2E, UtilityShortcutsInBothLayouts) {
  Launch();
  CloseGreeting();
  // Alt+K and Alt+л are the same key: the calculator.
  ExpectOpens(
      [&] {
        tmux_->Type(
            "\x1b"
            "k");
      },
      "Калькулятор");
  ExpectOpens([&] { tmux_->Type("\x1bл"); }, "Калькулятор");
}

TEST_F(WorkspaceE2E, F1ShowsTheHelpAndF10QuitsGivingTheTerminalBack) {
  tmux_->Command("stty -g > before");
  Launch();
  CloseGreeting();
  const Rows before = tmux_->Screen();
  tmux_->Keys({"F1"});
  ASSERT_TRUE(tmux_->WaitForText("МЕНЮ, ОКНА И ДИАЛОГИ")) << tmux_->Dump();
  EXPECT_TRUE(tmux_->WaitForText("═ Помощь ═")) << tmux_->Dump();
  tmux_->Keys({"Escape"});
  ASSERT_TRUE(tmux_->WaitForText("МЕНЮ, ОКНА И ДИАЛОГИ", false)) << tmux_->Dump();
  // Esc left the screen as it was but for the clock; a later key still works.
  ExpectOpens(
      [&] {
        tmux_->Keys({"F8"});
        tmux_->Keys({"Enter"});
      },
      "Сохранить как...");
  Rows after = tmux_->Screen();
  for (std::size_t y = 1; y < before.size() && y < after.size(); ++y) EXPECT_EQ(after[y], before[y]) << y;

  tmux_->Keys({"F10"});
  ASSERT_TRUE(tmux_->WaitForText("exit=0")) << tmux_->Dump();
  tmux_->Command("stty -g > after; cmp -s before after && echo same-modes");
  EXPECT_TRUE(tmux_->WaitForText("same-modes")) << tmux_->Dump();
  // Nothing of the full screen is left: the shell's lines are back.
  const Rows rows = tmux_->Screen();
  for (const std::string& r : rows) {
    EXPECT_FALSE(Contains(r, "Файл")) << r;
    EXPECT_FALSE(Contains(r, "░")) << r;
  }
  EXPECT_TRUE(Contains(rows[0], "e2e$ stty -g > before")) << tmux_->Dump();
}

TEST_F(WorkspaceE2E, DosShellLendsTheTerminalAndComesBack) {
  Launch();
  CloseGreeting();
  tmux_->Type("\x1bф");
  ASSERT_TRUE(tmux_->WaitForText("Вызов DOS")) << tmux_->Dump();
  tmux_->Type("в");
  ASSERT_TRUE(tmux_->WaitForText("Для возврата введите exit")) << tmux_->Dump();
  // The prompt starts on a line of its own.
  EXPECT_TRUE(tmux_->WaitFor([](const Rows& rows) {
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
      if (Contains(rows[i], "Для возврата введите exit") && rows[i + 1].rfind("e2e$", 0) == 0) return true;
    return false;
  })) << tmux_->Dump();
  // Ctrl+C reaches the shell's programs, not the waiting environment.
  tmux_->Command("echo sleeping-$((1 + 1)); sleep 30");
  ASSERT_TRUE(tmux_->WaitForText("sleeping-2")) << tmux_->Dump();
  tmux_->Keys({"C-c"});
  tmux_->Command("echo still-$((40 + 2))");
  ASSERT_TRUE(tmux_->WaitForText("still-42")) << tmux_->Dump();
  tmux_->Command("exit");
  EXPECT_TRUE(tmux_->WaitFor([](const Rows& rows) {
    return rows.size() == 25 && Contains(rows[0], "Файл") && Contains(rows[24], "F10 Выход");
  })) << tmux_->Dump();
  tmux_->Keys({"F10"});
  EXPECT_TRUE(tmux_->WaitForText("exit=0")) << tmux_->Dump();
}

TEST_F(WorkspaceE2E, ResizeRedrawsMenuBarAndStatusLine) {
  Launch();
  CloseGreeting();
  tmux_->Resize(100, 30);
  EXPECT_TRUE(tmux_->WaitFor([](const Rows& rows) {
    return rows.size() == 30 && Contains(rows[29], "F10 Выход") && Contains(rows[0], "Файл") &&
           ColumnSlice(rows[0], 93, 94) == ":" && ColumnSlice(rows[0], 96, 97) == ":";
  })) << tmux_->Dump();
  tmux_->Resize(80, 25);
  EXPECT_TRUE(tmux_->WaitFor([](const Rows& rows) {
    return rows.size() == 25 && Contains(rows[24], "F10 Выход") && ColumnSlice(rows[0], 73, 74) == ":";
  })) << tmux_->Dump();
  tmux_->Keys({"F10"});
  EXPECT_TRUE(tmux_->WaitForText("exit=0")) << tmux_->Dump();
}

}  // namespace
}  // namespace vx::e2e

// The mouse settings and the dictionary in the real program: double-clicks
// on the test field, Esc restoring the interval, a real english.dic and the
// bell for a word that is not in it.

#include <algorithm>
#include <fstream>
#include <iterator>

#include "utilities_e2e.h"

namespace vx::e2e {
namespace {

// The mouse dialog: its test field answers double-clicks; the bar changes
// DoubleDelay while the dialog is open and Esc restores it; the check box
// changes only on confirmation. Reopening shows both.
TEST_F(UtilitiesE2E, MouseSettingsTryEscRestoresAndConfirmKeeps) {
  Start();
  OpenSetting("м", "Настройки мыши");
  const Dialog& d = kMouse;
  Rows rows = tmux_->Screen();
  ExpectFrame(rows, d, "Настройки мыши");
  ExpectTexts(rows, d,
              {
                  {3, 2, "Двойное нажатие мыши"},
                  {3, 3, "Быстро    Средне    Медленно"},
                  {3, 4, "◄"},
                  {30, 4, "►"},
                  {3, 6, " [ ] Инверсия кнопок"},
                  {5, 9, "Установить ▄"},
              });
  const auto thumb = [&](const Rows& r) {
    return ColumnOf(r[static_cast<std::size_t>(d.Top() + 4)], U'■', d.Left() + 4, d.Left() + 30);
  };
  const int start = thumb(rows);
  ASSERT_GT(start, d.Left() + 4) << tmux_->Dump();
  EXPECT_TRUE(WaitForCursor({start, d.Top() + 4})) << "focus on the bar\n" << tmux_->Dump();

  // A double-click on the test field (the four mouse reports in one burst, as
  // a busy program reads them) switches its colour; a second one switches back.
  const int field_row = d.Top() + 3;
  const std::string plain = tmux_->StyledRow(field_row);
  const std::string press = "\x1b[<0;" + std::to_string(d.Left() + 11) + ";" + std::to_string(field_row + 1);
  const std::string click = press + "M" + press + "m";
  tmux_->Type(click + click);
  EXPECT_TRUE(tmux_->WaitFor([&](const Rows&) { return tmux_->StyledRow(field_row) != plain; }))
      << tmux_->StyledRow(field_row);
  tmux_->Type(click + click);
  EXPECT_TRUE(tmux_->WaitFor([&](const Rows&) { return tmux_->StyledRow(field_row) == plain; }))
      << tmux_->StyledRow(field_row);

  tmux_->Keys({"Left", "Left", "Left"});
  ASSERT_TRUE(tmux_->WaitFor([&](const Rows& r) { return thumb(r) < start; })) << tmux_->Dump();
  const int moved = thumb(tmux_->Screen());
  tmux_->Keys({"Tab"});
  tmux_->Keys({"Space"});  // ticks the swap box
  ASSERT_TRUE(WaitForTextAt(d.At(3, 6), " [X]")) << tmux_->Dump();
  Close("Настройки мыши");

  OpenSetting("м", "Настройки мыши");
  rows = tmux_->Screen();
  EXPECT_EQ(thumb(rows), start) << "Esc restores the interval\n" << tmux_->Dump();
  EXPECT_EQ(TextAt(rows, d.At(3, 6), " [ ]"), " [ ]") << "and leaves the buttons";

  tmux_->Keys({"Left", "Left", "Left"});
  ASSERT_TRUE(tmux_->WaitFor([&](const Rows& r) { return thumb(r) == moved; })) << tmux_->Dump();
  tmux_->Keys({"Tab"});
  tmux_->Keys({"Space"});
  ASSERT_TRUE(WaitForTextAt(d.At(3, 6), " [X]")) << tmux_->Dump();
  tmux_->Keys({"Enter"});
  ASSERT_TRUE(tmux_->WaitForText(" Настройки мыши ", false)) << tmux_->Dump();

  OpenSetting("м", "Настройки мыши");
  rows = tmux_->Screen();
  EXPECT_EQ(thumb(rows), moved) << "confirming keeps the interval\n" << tmux_->Dump();
  EXPECT_EQ(TextAt(rows, d.At(3, 6), " [X]"), " [X]") << "and the swap";
  Close("Настройки мыши");
  Quit();
}

// How many bells the program has rung into the recorded output so far.
long Bells(const fs::path& log) {
  std::ifstream in(log, std::ios::binary);
  return std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\a');
}

// A word from the real dictionary, then one that is not in it: the memo
// empties and the terminal's bell rings (a pane has no speaker).
TEST_F(UtilitiesE2E, DictionaryTranslatesFromTheRealDictionary) {
  const fs::path dictionary = VX_E2E_DICTIONARY;
  if (dictionary.empty() || !fs::exists(dictionary)) {
    GTEST_SKIP() << "no english.dic: the build makes it from Debian's mueller7-dict "
                    "(or dict-freedict-eng-rus), and neither is installed";
  }
  int status = -1;
  RunProgram({"script", "--version"}, &status, false);
  if (status != 0) GTEST_SKIP() << "script(1), which records the program's output for the bell, is not installed";
  fs::create_symlink(dictionary, dir_ / "english.dic");
  const fs::path log = dir_ / "output.log";
  Start(log.filename().string());
  Open(
      "\x1b"
      "d",
      "Словарь английских слов");
  const Dialog& d = kDictionary;
  Rows rows = tmux_->Screen();
  ExpectFrame(rows, d, "Словарь английских слов");
  ExpectTexts(rows, d,
              {
                  {3, 2, "Слово:"},
                  {53, 3, "▐↓▌"},
                  {3, 5, "Перевод:"},
                  {55, 6, "▲"},
                  {55, 10, "▼"},
                  {17, 13, "Перевести ▄"},
                  {32, 13, "Выход   ▄"},
              });
  EXPECT_TRUE(WaitForCursor(d.At(4, 3))) << "focus on the word\n" << tmux_->Dump();

  const std::string blank_memo(52, ' ');
  const auto memo = [&](const Rows& r) {
    return ColumnSlice(r[static_cast<std::size_t>(d.Top() + 6)], d.Left() + 3, d.Left() + 55);
  };
  tmux_->Type("  House ");
  tmux_->Keys({"Enter"});
  ASSERT_TRUE(tmux_->WaitFor([&](const Rows& r) { return memo(r).find("дом") != std::string::npos; })) << tmux_->Dump();
  EXPECT_EQ(TextAt(tmux_->Screen(), d.At(4, 3), "  House  "), "  House  ") << "the word stays as typed";
  const long bells = Bells(log);

  tmux_->Type("qzxwv");  // replaces the selected word
  tmux_->Keys({"Enter"});
  EXPECT_TRUE(tmux_->WaitFor([&](const Rows& r) { return memo(r) == blank_memo; })) << tmux_->Dump();
  EXPECT_TRUE(WaitForTextAt(d.At(4, 3), "qzxwv ")) << tmux_->Dump();
  EXPECT_TRUE(tmux_->WaitFor([&](const Rows&) { return Bells(log) > bells; })) << "no bell for a missing word";

  Close("Словарь английских слов");
  Quit();
}

}  // namespace
}  // namespace vx::e2e

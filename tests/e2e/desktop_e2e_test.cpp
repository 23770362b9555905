// The desktop file in the real program: a window saved with the settings
// comes back when the program starts again in the same directory.

#include <gtest/gtest.h>

#include "tmux_test.h"

namespace vx::e2e {
namespace {

class DesktopE2E : public TmuxTest {};

TEST_F(DesktopE2E, SavedWindowIsBackAtTheNextStart) {
  WriteFile(dir_ / "notes.txt", "remember the milk\n");
  Launch(std::string(VX_BINARY) + " notes.txt");
  CloseGreeting();
  ASSERT_TRUE(tmux_->WaitForText("remember the milk")) << tmux_->Dump();
  // Настройки, Сохранить, and Yes to the question.
  tmux_->Type("\x1bн");
  ASSERT_TRUE(tmux_->WaitForText("Shift+F9")) << tmux_->Dump();
  tmux_->Type("с");
  ASSERT_TRUE(tmux_->WaitForText("Сохранить настройки?")) << tmux_->Dump();
  tmux_->Keys({"Enter"});
  ASSERT_TRUE(tmux_->WaitForText("Сохранить настройки?", false)) << tmux_->Dump();
  tmux_->Keys({"F10"});
  ASSERT_TRUE(tmux_->WaitForText("exit=0")) << tmux_->Dump();
  EXPECT_TRUE(fs::exists(dir_ / "varnelix.dsk"));

  tmux_->Command("clear");
  Launch();
  CloseGreeting();
  const Rows rows = tmux_->Screen();
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_TRUE(Contains(rows[1], "notes.txt")) << tmux_->Dump();
  EXPECT_TRUE(Contains(rows[2], "remember the milk")) << tmux_->Dump();
  EXPECT_FALSE(Contains(tmux_->Dump(), "Новый файл")) << "the stored desktop replaces the untitled window";
  tmux_->Keys({"F10"});
  EXPECT_TRUE(tmux_->WaitForText("exit=0")) << tmux_->Dump();
}

}  // namespace
}  // namespace vx::e2e

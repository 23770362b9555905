// The "Вызов DOS" command: which interpreter runs, how it is started and
// that the screen is given back and taken again around it.

#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/app_commands.h"
#include "app/dos_shell.h"
#include "harness.h"

namespace vx::app_test {
namespace {

using namespace ui;
namespace fs = std::filesystem;

TEST(ShellProgram, ComspecThenShellThenBinSh) {
  EXPECT_EQ(ShellProgram("/usr/bin/zsh", "/bin/bash"), "/usr/bin/zsh");
  EXPECT_EQ(ShellProgram(nullptr, "/bin/bash"), "/bin/bash");
  EXPECT_EQ(ShellProgram("", "/bin/bash"), "/bin/bash");
  EXPECT_EQ(ShellProgram(nullptr, nullptr), "/bin/sh");
  EXPECT_EQ(ShellProgram("", ""), "/bin/sh");
}

using test::ReadFile;
using test::ScopedEnv;

class ShellTest : public WorkspaceTest {
 protected:
  // An executable script in the test directory; returns its full path.
  std::string Script(const std::string& name, const std::string& body) {
    const fs::path path = dir_ / name;
    test::WriteFile(path, "#!/bin/sh\n" + body + "\n");
    fs::permissions(path, fs::perms::owner_all);
    return path.string();
  }
};

TEST_F(ShellTest, ChildRunsWithInterruptAndQuitAtTheirDefaults) {
  // As while the terminal is lent out: this process ignores both signals.
  struct sigaction ignore {
  }, old_int{}, old_quit{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGINT, &ignore, &old_int);
  sigaction(SIGQUIT, &ignore, &old_quit);
  const std::string script = Script("probe", "grep SigIgn /proc/$$/status > ignored; echo $# > args");
  const bool started = RunProgramAndWait(script);
  sigaction(SIGINT, &old_int, nullptr);
  sigaction(SIGQUIT, &old_quit, nullptr);

  ASSERT_TRUE(started);
  // The child has ended before RunProgramAndWait returns: its files are there.
  const std::string line = ReadFile(dir_ / "ignored");
  ASSERT_EQ(line.rfind("SigIgn:", 0), 0u) << line;
  const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
  EXPECT_EQ(mask & (1ull << (SIGINT - 1)), 0u);
  EXPECT_EQ(mask & (1ull << (SIGQUIT - 1)), 0u);
  EXPECT_EQ(ReadFile(dir_ / "args"), "0\n");  // an empty command line
}

TEST_F(ShellTest, ProgramThatCannotStartReturnsAtOnce) {
  EXPECT_FALSE(RunProgramAndWait((dir_ / "no-such-shell").string()));
  const std::string not_executable = (dir_ / "plain").string();
  std::ofstream(not_executable) << "text\n";
  EXPECT_FALSE(RunProgramAndWait(not_executable));
}

TEST_F(ShellTest, CommandSuspendsRunsComspecAndRedraws) {
  Make();
  const ScopedEnv comspec("COMSPEC", Script("shell", "echo ran > ran"));
  const int presents = term->PresentCount();
  app->PutEvent(TEvent::Command(cmRunShell));
  ::testing::internal::CaptureStdout();
  EXPECT_TRUE(Run());
  // The hint names the command the shell knows, on a line of its own.
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Для возврата введите exit\n");
  EXPECT_EQ(ReadFile(dir_ / "ran"), "ran\n");
  EXPECT_EQ(term->SuspendCount(), 1);
  EXPECT_FALSE(term->Suspended());
  // The whole screen was presented again after the shell.
  EXPECT_EQ(term->PresentCount(), presents + 1);
  EXPECT_EQ(term->LastChangedCells(), 80 * 25);
  EXPECT_NE(Row(0).find("Файл"), std::string::npos);
  EXPECT_NE(Row(24).find("F10"), std::string::npos);
}

TEST_F(ShellTest, FailedStartStillGivesTheScreenBack) {
  Make();
  const ScopedEnv comspec("COMSPEC", (dir_ / "no-such-shell").string());
  app->PutEvent(TEvent::Command(cmRunShell));
  EXPECT_TRUE(Run());
  EXPECT_EQ(term->SuspendCount(), 1);
  EXPECT_FALSE(term->Suspended());
  EXPECT_NE(Row(0).find("Файл"), std::string::npos);
}

}  // namespace
}  // namespace vx::app_test

// The real program when it must end without the user's say: termination
// signals, a terminal that vanishes without one, a file size limit, a signal
// in the middle of a save. Unsaved text must survive as NAME.SAV, the
// terminal must be given back, and no temporary file may be left behind.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include "tmux_test.h"

namespace vx::e2e {
namespace {

class ReliabilityE2E : public TmuxTest {
 protected:
  // Starts the program on `args` through a shell that first notes its
  // process id (the program replaces that shell), with `prefix` before it
  // (setsid, ulimit), and closes the greeting. An outer shell that is not
  // interactive says the status, also of a program ended by SIGINT (an
  // interactive shell would drop the rest of its command line then).
  void StartNoted(const std::string& args, const std::string& prefix = "") {
    const std::string inner = "echo \\$\\$ > vx.pid; exec " + std::string(VX_BINARY) + " " + args;
    Launch("sh -c '" + prefix + "sh -c \"" + inner + "\"; echo status=$?'");
    if (HasFatalFailure()) return;
    CloseGreeting();
    if (HasFatalFailure()) return;
    pid_ = std::stoi(ReadFile(dir_ / "vx.pid"));
  }
  bool Alive() const { return pid_ > 0 && (::kill(pid_, 0) == 0 || errno != ESRCH); }
  // Polls until the program's process is gone.
  bool Ended() const {
    for (int i = 0; i < 400; ++i) {
      if (::kill(pid_, 0) != 0 && errno == ESRCH) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  void TearDown() override {
    if (pid_ > 0 && ::kill(pid_, 0) == 0) ::kill(pid_, SIGKILL);  // a hung program must not outlive the test
    TmuxTest::TearDown();
  }
  // Hidden temporaries of a save of `name` left in the directory.
  std::size_t Temporaries(const std::string& name) const {
    std::size_t n = 0;
    for (const auto& entry : fs::directory_iterator(dir_))
      if (entry.path().filename().string().rfind("." + name + ".", 0) == 0) ++n;
    return n;
  }

  pid_t pid_ = 0;
};

class SignalE2E : public ReliabilityE2E, public ::testing::WithParamInterface<int> {};

// Each request to end: the unsaved text is written beside its file as
// NAME.SAV in its own encoding, the terminal is given back with its modes,
// the copy is named on the error stream, and the status is the signal's.
TEST_P(SignalE2E, UnsavedTextIsWrittenAsSavAndTheTerminalGivenBack) {
  const int signal_number = GetParam();
  WriteFile(dir_ / "a.txt", "\xd0\xb0\xd0\xb1\r\n");  // "аб" in UTF-8 with CRLF
  tmux_->Command("stty -g > before");
  StartNoted("a.txt");
  ASSERT_FALSE(HasFatalFailure());
  tmux_->Type("new ");
  ASSERT_TRUE(tmux_->WaitForText("new аб")) << tmux_->Dump();
  ASSERT_EQ(::kill(pid_, signal_number), 0);
  ASSERT_TRUE(tmux_->WaitForText("status=" + std::to_string(128 + signal_number))) << tmux_->Dump();
  EXPECT_EQ(ReadFile(dir_ / "a.txt.SAV"), "new \xd0\xb0\xd0\xb1\r\n");
  EXPECT_EQ(ReadFile(dir_ / "a.txt"), "\xd0\xb0\xd0\xb1\r\n");
  EXPECT_TRUE(tmux_->WaitForText("записан в /")) << tmux_->Dump();
  tmux_->Command("stty -g > after; cmp -s before after && echo same-modes");
  EXPECT_TRUE(tmux_->WaitForText("same-modes")) << tmux_->Dump();
  for (const std::string& r : tmux_->Screen()) EXPECT_FALSE(Contains(r, "║")) << r;
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalE2E, ::testing::Values(SIGHUP, SIGTERM, SIGINT, SIGQUIT),
                         [](const ::testing::TestParamInfo<int>& p) { return std::string(sigabbrev_np(p.param)); });

// In a session of its own the program gets no SIGHUP when its terminal
// closes; the end of input must count as one.
TEST_F(ReliabilityE2E, AVanishedTerminalEndsTheProgramWithACopy) {
  WriteFile(dir_ / "b.txt", "bee\n");
  StartNoted("b.txt", "setsid -w ");
  ASSERT_FALSE(HasFatalFailure());
  tmux_->Type("x");
  ASSERT_TRUE(tmux_->WaitForText("xbee")) << tmux_->Dump();
  tmux_.reset();  // the terminal goes away
  EXPECT_TRUE(Ended());
  EXPECT_EQ(ReadFile(dir_ / "b.txt.SAV"), "xbee\n");
  EXPECT_EQ(ReadFile(dir_ / "b.txt"), "bee\n");
}

// Past the file size limit the write fails (no SIGXFSZ kills the program):
// the cause is reported, the file and the text are kept, nothing is left over.
TEST_F(ReliabilityE2E, AFileSizeLimitIsReportedLikeAFullDisk) {
  WriteFile(dir_ / "c.txt", std::string(400, 'c') + "\n");
  StartNoted("c.txt", "ulimit -f 1; ");
  ASSERT_FALSE(HasFatalFailure());
  tmux_->Type(std::string(200, 'd'));
  tmux_->Keys({"F2"});
  ASSERT_TRUE(tmux_->WaitForText("файл слишком")) << tmux_->Dump();
  EXPECT_TRUE(Alive());
  EXPECT_EQ(ReadFile(dir_ / "c.txt"), std::string(400, 'c') + "\n");
  EXPECT_EQ(Temporaries("c.txt"), 0u);
  tmux_->Keys({"Escape"});
  ASSERT_TRUE(tmux_->WaitForText("файл слишком", false)) << tmux_->Dump();
  tmux_->Keys({"F10"});
  ASSERT_TRUE(tmux_->WaitForText(" был изменен.")) << tmux_->Dump();
  tmux_->Keys({"M-y"});  // No
  EXPECT_TRUE(tmux_->WaitForText("exit=0")) << tmux_->Dump();
}

// A signal that arrives while a large file is being saved waits for the save:
// the file is whole (old or new), and no temporary is left behind.
TEST_F(ReliabilityE2E, ASignalDuringASaveLeavesAWholeFileAndNoTemporary) {
  const std::string old_text = std::string(20 * 1024 * 1024, 'o') + "\n";
  WriteFile(dir_ / "big.txt", old_text);
  StartNoted("big.txt");
  ASSERT_FALSE(HasFatalFailure());
  tmux_->Type("N");
  ASSERT_TRUE(tmux_->WaitForText("Nooo")) << tmux_->Dump();
  tmux_->Keys({"F2"});
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_EQ(::kill(pid_, SIGTERM), 0);
  ASSERT_TRUE(tmux_->WaitForText("status=143")) << tmux_->Dump();
  const std::string now = ReadFile(dir_ / "big.txt");
  EXPECT_TRUE(now == old_text || now == "N" + old_text) << now.size();
  EXPECT_EQ(Temporaries("big.txt"), 0u);
  // What the save did not get to is in the copy; a finished save leaves none.
  if (now == old_text) {
    EXPECT_EQ(ReadFile(dir_ / "big.txt.SAV"), "N" + old_text);
  }
}

// A terminal that cannot place the cursor, or a type with no description, is
// refused at the start with its cause, instead of a screen of garbage.
TEST_F(ReliabilityE2E, TerminalsThatCannotShowTheScreenAreRefusedWithTheirCause) {
  tmux_->Command("TERM=dumb " + std::string(VX_BINARY) + "; echo status=$?");
  EXPECT_TRUE(tmux_->WaitForText("«dumb» (TERM) не умеет перемещать курсор")) << tmux_->Dump();
  EXPECT_TRUE(tmux_->WaitForText("status=1")) << tmux_->Dump();
  tmux_->Command("clear; TERM=no-such-type " + std::string(VX_BINARY) + "; echo status=$?");
  EXPECT_TRUE(tmux_->WaitForText("неизвестный тип терминала «no-such-type»")) << tmux_->Dump();
  EXPECT_TRUE(tmux_->WaitForText("status=1")) << tmux_->Dump();
}

}  // namespace
}  // namespace vx::e2e

// The batch commands of the utilities as a user's shell runs them: --cal
// highlights the weekend only on a terminal, --dict translates with the real
// english.dic, UTF-8 in and out.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tmux_test.h"

namespace vx::e2e {
namespace {

class UtilitiesCliE2E : public TmuxTest {
 protected:
  // Runs a shell command line and waits until it has finished.
  void Shell(const std::string& line) {
    tmux_->Command(line + "; echo done-$((n=n+1))");
    ++commands_;
    ASSERT_TRUE(tmux_->WaitForText("done-" + std::to_string(commands_))) << tmux_->Dump();
  }

  int commands_ = 0;
};

TEST_F(UtilitiesCliE2E, CalendarHighlightsTheWeekendOnlyOnATerminal) {
  Shell("clear; " + std::string(VX_BINARY) + " --cal 2 2024");
  const Rows rows = tmux_->Screen();
  ASSERT_GE(rows.size(), 8u);
  EXPECT_EQ(rows[0], "    Февраль 2024");
  EXPECT_EQ(rows[1], "пн вт ср чт пт сб вс");
  EXPECT_EQ(rows[2], "          1  2  3  4");
  EXPECT_EQ(rows[6], "26 27 28 29");
  // Saturday 3 and Sunday 4 are set off by colour; Thursday 1 is not.
  const std::string styled = tmux_->StyledRow(2);
  EXPECT_NE(styled.find("\x1b["), std::string::npos) << styled;
  EXPECT_EQ(styled.substr(0, styled.find('1')).find("\x1b["), std::string::npos) << styled;

  int status = -1;
  const std::string piped = RunProgram({VX_BINARY, "--cal", "2", "2024"}, &status, true);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(piped.find('\x1b'), std::string::npos);
  EXPECT_NE(piped.find("\n12 13 14 15 16 17 18\n"), std::string::npos) << piped;
}

TEST_F(UtilitiesCliE2E, DictionaryTranslatesWithTheRealDictionary) {
  const fs::path dictionary = VX_E2E_DICTIONARY;
  if (dictionary.empty() || !fs::exists(dictionary)) {
    GTEST_SKIP() << "no english.dic: the build makes it from Debian's mueller7-dict "
                    "(or dict-freedict-eng-rus), and neither is installed";
  }
  fs::create_symlink(dictionary, dir_ / "english.dic");
  Shell(std::string(VX_BINARY) + " --dict ' House' cat >out 2>err; echo \"status=$?\"");
  EXPECT_TRUE(tmux_->WaitForText("status=0")) << tmux_->Dump();
  const std::string out = ReadFile(dir_ / "out");
  ASSERT_EQ(std::count(out.begin(), out.end(), '\n'), 2) << out;
  EXPECT_NE(out.substr(0, out.find('\n')).find("дом"), std::string::npos) << out;
  EXPECT_NE(out.substr(out.find('\n')).find("кот"), std::string::npos) << out;
  EXPECT_EQ(ReadFile(dir_ / "err"), "");

  // A Russian word is typed in UTF-8 and named so in the message.
  Shell(std::string(VX_BINARY) + " --dict дом >out 2>err; echo \"status=$?\"");
  EXPECT_TRUE(tmux_->WaitForText("status=1")) << tmux_->Dump();
  EXPECT_EQ(ReadFile(dir_ / "out"), "");
  EXPECT_EQ(ReadFile(dir_ / "err"), "varnelix: слово «дом» не найдено в словаре\n");
}

}  // namespace
}  // namespace vx::e2e

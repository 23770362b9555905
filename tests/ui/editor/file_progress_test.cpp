// The box an edit window shows while it reads or writes a long file: it
// appears only after half a second, names the file and the percentage, goes
// when the work is done; Esc stops a reading and other input waits for after.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "harness.h"
#include "ui/editor/file_editor.h"

namespace vx::ui::editor_test {
namespace {

namespace fs = std::filesystem;

// The headless terminal with a clock that moves on by `tick_ms` each time it
// is read (so that work of a few chunks lasts long enough for the box), and
// the text of every frame presented.
class TickingTerminal : public Backend {
 public:
  explicit TickingTerminal(std::unique_ptr<HeadlessBackend> inner) : inner_(std::move(inner)) {}
  int Width() const override { return inner_->Width(); }
  int Height() const override { return inner_->Height(); }
  bool HasColors() const override { return inner_->HasColors(); }
  void Present(const ScreenBuffer& frame, const CursorState& cursor) override {
    inner_->Present(frame, cursor);
    std::string text;
    for (const std::string& line : inner_->LinesUtf8()) text += line + "\n";
    frames.push_back(text);
  }
  std::optional<TerminalEvent> ReadEvent(int timeout_ms) override { return inner_->ReadEvent(timeout_ms); }
  std::int64_t NowMs() const override { return now_ms_ += tick_ms; }
  void LocalTime(int& hour, int& minute, int& second) const override { inner_->LocalTime(hour, minute, second); }
  void LocalDate(int& year, int& month, int& day) const override { inner_->LocalDate(year, month, day); }
  void Suspend() override {}
  void Resume() override {}
  void Tone(int, int) override {}
  void SetClipboard(std::string_view) override {}

  int tick_ms = 0;
  std::vector<std::string> frames;

 private:
  std::unique_ptr<HeadlessBackend> inner_;
  mutable std::int64_t now_ms_ = 0;
};

class FileProgressTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    auto ticking = std::make_unique<TickingTerminal>(NewTerminal(80, 25));
    clock_ = ticking.get();
    app = std::make_unique<test::TestApplication>(std::move(ticking));
    app->InitViews();
    Run();
    dir_ = fs::path(::testing::TempDir()) / ("vx_progress_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    EditorTest::TearDown();
    fs::remove_all(dir_);
  }
  // A file of `mib` MiB of numbered Latin lines.
  std::string MakeFile(const std::string& name, std::size_t mib) {
    const std::string path = (dir_ / name).string();
    std::ofstream out(path, std::ios::binary);
    std::string line;
    for (std::size_t written = 0, n = 0; written < (mib << 20); written += line.size(), ++n) {
      line = "line " + std::to_string(n) + " of a long file for the progress box\n";
      out << line;
    }
    return path;
  }
  TEditWindow* OpenSlowly(const std::string& path) {
    clock_->frames.clear();
    clock_->tick_ms = 200;
    TEditWindow* window = app->InsertWindow(std::make_unique<TEditWindow>(TRect(0, 0, 80, 23), path, wnNoNumber));
    clock_->tick_ms = 0;
    return window;
  }
  // The frames presented while the box was up.
  std::vector<std::string> FramesWith(const std::string& text) const {
    std::vector<std::string> found;
    for (const std::string& frame : clock_->frames)
      if (frame.find(text) != std::string::npos) found.push_back(frame);
    return found;
  }
  bool ScreenHas(const std::string& text) const {
    for (const std::string& line : term->LinesUtf8())
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  TickingTerminal* clock_ = nullptr;
  fs::path dir_;
};

TEST_F(FileProgressTest, LongReadShowsTheFileAndPercentageUntilItIsDone) {
  const std::string path = MakeFile("big.txt", 24);
  TEditWindow* window = OpenSlowly(path);
  ASSERT_NE(window, nullptr);
  const std::vector<std::string> frames = FramesWith("Чтение файла");
  ASSERT_FALSE(frames.empty());
  int last = -1;
  for (const std::string& frame : frames) {
    EXPECT_NE(frame.find("big.txt"), std::string::npos);
    EXPECT_NE(frame.find("Esc - прервать чтение"), std::string::npos);
    const std::size_t at = frame.find("Прочитано: ");
    ASSERT_NE(at, std::string::npos);
    const int percent = std::stoi(frame.substr(at + std::string("Прочитано: ").size()));
    EXPECT_GT(percent, last);
    EXPECT_LE(percent, 100);
    last = percent;
  }
  EXPECT_GT(frames.size(), 1u);  // it moved while shown
  Run();
  EXPECT_FALSE(ScreenHas("Чтение файла"));
  EXPECT_TRUE(ScreenHas("line 0 of a long file"));
}

TEST_F(FileProgressTest, ShortWorkShowsNoBox) {
  const std::string path = MakeFile("small.txt", 1);
  ASSERT_NE(OpenSlowly(path), nullptr);
  EXPECT_TRUE(FramesWith("Чтение файла").empty());
}

TEST_F(FileProgressTest, EscStopsTheReadingQuietlyAndOtherKeysWaitForAfter) {
  TEditWindow* first = Open("|");
  const std::string path = MakeFile("big.txt", 24);
  Type("ab");
  Key(kbEsc);
  Type("c");
  EXPECT_EQ(OpenSlowly(path), nullptr);
  EXPECT_FALSE(FramesWith("Чтение файла").empty());
  Run();
  EXPECT_FALSE(ScreenHas("Чтение файла"));
  EXPECT_FALSE(ScreenHas("Ошибка"));  // stopping is not a failure to report
  window_ = first;
  EXPECT_EQ(Text(), "abc");
}

TEST_F(FileProgressTest, LongWriteShowsItsBoxAndEscDoesNotStopIt) {
  const std::string path = MakeFile("big.txt", 24);
  TEditWindow* window = app->InsertWindow(std::make_unique<TEditWindow>(TRect(0, 0, 80, 23), path, wnNoNumber));
  ASSERT_NE(window, nullptr);
  window_ = window;
  Type("new ");
  Run();
  Key(kbEsc);
  clock_->frames.clear();
  clock_->tick_ms = 200;
  EXPECT_TRUE(static_cast<TFileEditor*>(window->editor)->Save());
  clock_->tick_ms = 0;
  const std::vector<std::string> frames = FramesWith("Запись файла");
  ASSERT_FALSE(frames.empty());
  EXPECT_NE(frames.back().find("Записано: "), std::string::npos);
  EXPECT_EQ(frames.back().find("Esc"), std::string::npos);
  std::ifstream saved(path, std::ios::binary);
  std::string head(9, '\0');
  saved.read(head.data(), 9);
  EXPECT_EQ(head, "new line ");
}

}  // namespace
}  // namespace vx::ui::editor_test

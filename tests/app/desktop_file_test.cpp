// The desktop file: saved by the save-settings command, read at start; a
// file that gives no usable desktop leaves one new untitled window.

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "harness.h"
#include "text/cp866.h"
#include "ui/core/desktop.h"
#include "ui/editor/edit_window.h"
#include "ui/editor/editor_dialog.h"
#include "ui/streams/memory_stream.h"
#include "ui/streams/streamable.h"
#include "ui/terminal/keys.h"

namespace vx::app_test {
namespace {

using namespace ui;
namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

Bytes ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& file, const Bytes& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class DesktopFileTest : public WorkspaceTest {
 protected:
  void SetUp() override {
    WorkspaceTest::SetUp();
    std::ofstream("a.txt") << "first line\nsecond line\nthird\n";
    std::ofstream("b.txt") << "0123456789\n";
    Make();
  }

  // The desktop's edit windows back to front, without the clipboard's.
  std::vector<TEditWindow*> EditWindows() const {
    std::vector<TEditWindow*> out;
    for (TView* v : app->DeskTop()->Children())
      if (auto* w = dynamic_cast<TEditWindow*>(v); w != nullptr && w != app->ClipboardWindow) out.push_back(w);
    return out;
  }
  TEditWindow* Open(const std::string& name) { return dynamic_cast<TEditWindow*>(app->OpenEditWindow(name)); }
  static std::string Title(const TEditWindow* w) { return w->GetTitle(200); }
  static std::string Full(const std::string& name) { return (fs::current_path() / name).string(); }

  // Starts the program again in the same directory; `input` is waiting
  // before it starts (to answer a box that comes up during the start).
  void Restart(std::uint16_t input = 0) {
    app.reset();
    auto backend = std::make_unique<HeadlessBackend>(80, 25, true);
    term = backend.get();
    if (input != 0) term->PushKey(input);
    app = std::make_unique<TestWorkspace>(std::move(backend), WorkspaceStartOptions{false});
    IdlePass();
  }

  // The framework's desktop after an unusable file: one new untitled window
  // and the hidden clipboard window.
  void ExpectFallback() {
    const std::vector<TEditWindow*> windows = EditWindows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(Title(windows[0]), "Новый файл");
    EXPECT_EQ(windows[0]->GetBounds(), TRect(0, 0, 80, 23));
    EXPECT_EQ(app->DeskTop()->Current(), windows[0]);
    ASSERT_NE(app->ClipboardWindow, nullptr);
    EXPECT_FALSE(app->ClipboardWindow->GetState(sfVisible));
  }

  Bytes SavedDesktopWithFileA() {
    TEditWindow* a = Open("a.txt");
    a->Locate(TRect(3, 2, 60, 18));
    app->SaveDesktop(kDesktopFileName);
    return ReadBytes(kDesktopFileName);
  }
};

TEST_F(DesktopFileTest, WindowsComeBackWithTheirPlacesFilesAndCursors) {
  TEditWindow* untitled = EditWindows().at(0);
  untitled->editor->InsertText("scratch text", false);
  TEditWindow* a = Open("a.txt");
  a->Locate(TRect(2, 1, 50, 15));
  a->editor->SetSelect(3, 14);
  TEditWindow* b = Open("b.txt");
  b->Locate(TRect(10, 3, 70, 20));
  b->editor->SetSelect(5, 5);
  a->Select();
  // The clipboard window is shown and in front while the desktop is saved.
  app->ClipboardWindow->Select();
  app->ClipboardWindow->Show();
  app->SaveDesktop(kDesktopFileName);
  EXPECT_TRUE(app->ClipboardWindow->GetState(sfVisible)) << "the clipboard window stays as it was";
  EXPECT_EQ(app->DeskTop()->Front(), app->ClipboardWindow);

  Restart();
  const std::vector<TEditWindow*> windows = EditWindows();
  ASSERT_EQ(windows.size(), 3u);
  const struct {
    std::string title;
    TRect bounds;
    Selection selection;
  } expected[] = {
      {"Новый файл", TRect(0, 0, 80, 23), Selection::At(0)},
      {Full("b.txt"), TRect(10, 3, 70, 20), Selection::At(5)},
      {Full("a.txt"), TRect(2, 1, 50, 15), Selection{3, 14}},
  };
  for (std::size_t i = 0; i < windows.size(); ++i) {
    SCOPED_TRACE(expected[i].title);
    EXPECT_EQ(Title(windows[i]), expected[i].title);
    EXPECT_EQ(windows[i]->GetBounds(), expected[i].bounds);
    EXPECT_EQ(windows[i]->editor->Doc().CurrentSelection(), expected[i].selection);
  }
  EXPECT_EQ(windows[0]->editor->Text(), "") << "a window's text is never stored";
  EXPECT_EQ(windows[2]->editor->Text(), "first line\nsecond line\nthird\n");
  EXPECT_EQ(app->DeskTop()->Current(), windows[2]);
  EXPECT_TRUE(windows[2]->editor->GetState(sfFocused));
  // The clipboard window is the program's own again, hidden, and only once.
  ASSERT_NE(app->ClipboardWindow, nullptr);
  EXPECT_FALSE(app->ClipboardWindow->GetState(sfVisible));
  EXPECT_EQ(Clipboard, app->ClipboardWindow->editor);
  // The front window is drawn with its indicator linked again: the cursor
  // at offset 14 stands on line 2, column 4.
  EXPECT_NE(term->RowUtf8(2).find("a.txt"), std::string::npos) << term->RowUtf8(2);
  EXPECT_NE(term->RowUtf8(15).find(" 2:4 "), std::string::npos) << term->RowUtf8(15);
}

// A file's name is stored as its exact bytes, of any length: a path past
// 255 characters in a folder whose name code page 866 cannot write comes
// back as it was.
TEST_F(DesktopFileTest, ALongUnicodeNameComesBackExactly) {
  const std::string name = "Робочий стіл/" + std::string(240, 'n') + "-ї.txt";
  fs::create_directory("Робочий стіл");
  std::ofstream(name) << "long\n";
  ASSERT_NE(Open(name), nullptr);
  app->SaveDesktop(kDesktopFileName);
  const Bytes saved = ReadBytes(kDesktopFileName);
  const std::string full = Full(name);
  ASSERT_GT(full.size(), 255u);
  EXPECT_NE(std::string(saved.begin(), saved.end()).find(full), std::string::npos);

  Restart();
  const std::vector<TEditWindow*> windows = EditWindows();
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_EQ(windows[1]->editor->FileName(), full);
  EXPECT_EQ(windows[1]->editor->Text(), "long\n");
}

// Desktop files written before names were stored as their bytes hold them
// in code page 866; such a file still opens its windows.
TEST_F(DesktopFileTest, AnOldDesktopWithACp866NameStillLoads) {
  fs::create_directory("Документы");
  std::ofstream("Документы/отчёт.txt") << "old\n";
  ASSERT_NE(Open("Документы/отчёт.txt"), nullptr);
  app->SaveDesktop(kDesktopFileName);
  Bytes bytes = ReadBytes(kDesktopFileName);
  const std::string full = Full("Документы/отчёт.txt");
  const std::string old_name = C(full);
  // The stored name: a 16-bit length, then the bytes; written as before.
  const std::size_t found = std::string(bytes.begin(), bytes.end()).find(full);
  ASSERT_NE(found, std::string::npos);
  const auto at = bytes.begin() + static_cast<std::ptrdiff_t>(found);
  const auto length_at = at - 2;
  EXPECT_EQ(*length_at | (*(length_at + 1) << 8), static_cast<int>(full.size()));
  *length_at = static_cast<std::uint8_t>(old_name.size());
  *(length_at + 1) = static_cast<std::uint8_t>(old_name.size() >> 8);
  bytes.erase(at, at + static_cast<std::ptrdiff_t>(full.size()));
  bytes.insert(length_at + 2, old_name.begin(), old_name.end());
  WriteBytes(kDesktopFileName, bytes);

  Restart();
  const std::vector<TEditWindow*> windows = EditWindows();
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_EQ(windows[1]->editor->FileName(), full);
  EXPECT_EQ(windows[1]->editor->Text(), "old\n");
}

// tests/app/golden/varnelix.dsk: the desktop of a first start (one untitled
// window) with a second untitled window moved and in front. A change of the
// stored format shows here; old files must still load after it.
TEST_F(DesktopFileTest, GoldenFileWriteAndReadBack) {
  TEditWindow* second = Open("");
  second->Locate(TRect(5, 3, 60, 18));
  app->SaveDesktop(kDesktopFileName);
  const Bytes golden = ReadBytes(VX_DESKTOP_GOLDEN);
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(ReadBytes(kDesktopFileName), golden);
  EXPECT_EQ(golden[0] | (golden[1] << 8), 31) << "the desktop's registration number";

  fs::remove(kDesktopFileName);
  fs::copy_file(VX_DESKTOP_GOLDEN, kDesktopFileName);
  Restart();
  const std::vector<TEditWindow*> windows = EditWindows();
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_EQ(windows[0]->GetBounds(), TRect(0, 0, 80, 23));
  EXPECT_EQ(windows[1]->GetBounds(), TRect(5, 3, 60, 18));
  EXPECT_EQ(app->DeskTop()->Current(), windows[1]);
  for (const TEditWindow* w : windows) EXPECT_EQ(Title(w), "Новый файл");
}

TEST_F(DesktopFileTest, LoadedDesktopFollowsTheTerminalSize) {
  app->SaveDesktop(kDesktopFileName);
  app.reset();
  Make(100, 30);
  EXPECT_EQ(app->DeskTop()->GetBounds(), TRect(0, 1, 100, 29));
  term->PushResize(120, 40);
  Run();
  EXPECT_EQ(app->DeskTop()->GetBounds(), TRect(0, 1, 120, 39));
  ASSERT_EQ(EditWindows().size(), 1u);
  EXPECT_EQ(EditWindows()[0]->Owner(), app->DeskTop());
}

TEST_F(DesktopFileTest, ADesktopWhoseFileIsGoneIsDiscarded) {
  SavedDesktopWithFileA();
  fs::remove("a.txt");
  // The editor's report comes up during the start; Enter closes it.
  Restart(kbEnter);
  EXPECT_EQ(term->PendingInput(), 0u) << "the report took the key";
  ExpectFallback();

  // The report names the file.
  std::string screen;
  RunSteps(
      [&] {
        app->LoadDesktop(kDesktopFileName);
        return std::uint16_t{0};
      },
      {[&] {
        screen = term->TextUtf8();
        Key(kbEnter);
      }});
  EXPECT_NE(screen.find("Ошибка чтения файла"), std::string::npos) << screen;
  EXPECT_NE(screen.find("a.txt"), std::string::npos) << screen;
}

TEST_F(DesktopFileTest, UnusableFilesLeaveOneUntitledWindow) {
  const Bytes saved = SavedDesktopWithFileA();
  TMemoryStream view_only;
  TView plain(TRect(0, 0, 5, 5));
  Put(view_only, &plain);
  Bytes huge_count = saved;
  huge_count[2 + 22] = 0xFF;  // the desktop's count of views, after its view data
  huge_count[2 + 23] = 0xFF;
  const struct {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"empty", {}},
      {"garbage", {0x55, 0xAA, 0x13, 0x37, 0xFF, 0x00, 0x42}},
      {"unregistered type", {0x39, 0x30, 1, 2, 3, 4}},
      {"null object", {0, 0}},
      {"a view that is no desktop", view_only.Bytes()},
      {"first half of a saved desktop", Bytes(saved.begin(), saved.begin() + saved.size() / 2)},
      {"saved desktop without its last byte", Bytes(saved.begin(), saved.end() - 1)},
      {"huge count of views", huge_count},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(kDesktopFileName, c.bytes);
    Restart();
    ExpectFallback();
  }
  // The unchanged file still loads: the cases above fail for their damage.
  WriteBytes(kDesktopFileName, saved);
  Restart();
  ASSERT_EQ(EditWindows().size(), 2u);
  EXPECT_EQ(Title(EditWindows()[1]), Full("a.txt"));
}

// Every shortened file fails, and every file with one byte changed either
// fails or gives a desktop that can be shown and used: never a crash.
TEST_F(DesktopFileTest, DamagedStreamsNeverCrash) {
  const Bytes saved = SavedDesktopWithFileA();
  // Changed names may name files that do not exist: no boxes in between.
  const TEditorDialog previous = EditorDialog;
  EditorDialog = DefEditorDialog;
  for (std::size_t n = 0; n < saved.size(); ++n) {
    TMemoryStream in(std::span<const std::uint8_t>(saved).first(n));
    ASSERT_EQ(GetAs<TDeskTop>(in), nullptr) << n;
  }
  for (std::size_t i = 0; i < saved.size(); ++i) {
    Bytes damaged = saved;
    damaged[i] ^= static_cast<std::uint8_t>(i % 2 == 0 ? 0xFF : 0x01);
    TMemoryStream in(damaged);
    std::unique_ptr<TView> loaded = app->ValidView(GetAs<TDeskTop>(in));
    if (loaded == nullptr) continue;
    app->SetDeskTop(std::unique_ptr<TDeskTop>(static_cast<TDeskTop*>(loaded.release())));
    Key(kbTab);
    Key(kbDown);
    Run();
  }
  EditorDialog = previous;
}

TEST_F(DesktopFileTest, AFailedSaveKeepsThePreviousFile) {
  const Bytes saved = SavedDesktopWithFileA();
  ASSERT_GE(saved.size(), 2u);
  EXPECT_EQ(saved[0] | (saved[1] << 8), 31) << "the desktop's registration number";

  // A view of a type the stream does not know cannot be stored.
  TGroup* stranger = app->DeskTop()->Insert(std::make_unique<TGroup>(TRect(0, 0, 4, 4)));
  stranger->Insert(std::make_unique<CommandProbe>(app->commands));
  app->SaveDesktop(kDesktopFileName);
  EXPECT_EQ(ReadBytes(kDesktopFileName), saved);
  TView::Destroy(stranger);
  Run();

  // A read-only file is left alone.
  fs::permissions(kDesktopFileName, fs::perms::owner_read);
  Open("b.txt");
  app->SaveDesktop(kDesktopFileName);
  EXPECT_EQ(ReadBytes(kDesktopFileName), saved);
}

}  // namespace
}  // namespace vx::app_test

// Files: loading, saving with backups, save as, the failures reported, the
// questions before closing and quitting, and the texts of every editor
// message box.

#include <gtest/gtest.h>

#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"
#include "ui/editor/editor_dialog.h"

namespace vx::ui::editor_test {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// A hook that records what the editors ask and answers from a script.
struct Recorded {
  int code;
  std::string name;  // the file name argument, when the code has one
};
std::vector<Recorded> Calls;
std::deque<std::uint16_t> Answers;
std::string SaveAsName;

std::uint16_t RecordingDialog(int code, void* info) {
  Recorded r{code, {}};
  const bool named = (code >= edReadError && code <= edSaveModify) || (code >= edFileExists && code != edEncoding);
  if (named && info != nullptr) r.name = *static_cast<const std::string*>(info);
  if (code == edSaveAs) *static_cast<std::string*>(info) = SaveAsName;
  Calls.push_back(r);
  if (Answers.empty()) return cmCancel;
  const std::uint16_t a = Answers.front();
  Answers.pop_front();
  return a;
}

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary);
  out << bytes;
}

class FileEditorTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    dir_ = fs::path(::testing::TempDir()) / ("vx_editor_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    Calls.clear();
    Answers.clear();
    SaveAsName.clear();
  }
  void TearDown() override {
    EditorTest::TearDown();
    fs::remove_all(dir_);
  }
  void UseRecorder() { EditorDialog = RecordingDialog; }
  // An edit window for `name` on the whole desktop, or nullptr when refused.
  TEditWindow* OpenFile(const std::string& name) {
    window_ = app->InsertWindow(std::make_unique<TEditWindow>(TRect(0, 0, 80, 23), name, wnNoNumber));
    Run();
    return window_;
  }
  // The window still on the desktop?
  bool StillOpen(const TEditWindow* w) const {
    for (TView* v : app->DeskTop()->Children())
      if (v == w) return true;
    return false;
  }
  fs::path dir_;
};

TEST_F(FileEditorTest, LoadsAFileAndShowsItsName) {
  const fs::path file = dir_ / "notes.txt";
  WriteFile(file, "first\r\nsecond\r\n");
  ASSERT_NE(OpenFile(file.string()), nullptr);
  EXPECT_EQ(window_->editor->FileName(), file.string());
  EXPECT_EQ(Text(), "first\nsecond\n");
  EXPECT_FALSE(window_->editor->Modified());
  EXPECT_NE(Row(1).find(file.string()), std::string::npos);
  EXPECT_EQ(Row(2, 1, 7), "first ");
}

TEST_F(FileEditorTest, RelativeNamesBecomeAbsolute) {
  const fs::path cwd = fs::current_path();
  fs::current_path(dir_);
  WriteFile(dir_ / "rel.txt", "x");
  const std::string expanded = ExpandFileName("./sub/../rel.txt");
  fs::current_path(cwd);
  EXPECT_EQ(expanded, (dir_ / "rel.txt").string());
  EXPECT_EQ(ExpandFileName(""), "");
}

TEST_F(FileEditorTest, UnreadableFilesAreReportedAndRefused) {
  UseRecorder();
  const fs::path missing = dir_ / "missing.txt";
  EXPECT_EQ(OpenFile(missing.string()), nullptr);
  fs::create_directories(dir_ / "folder");
  EXPECT_EQ(OpenFile((dir_ / "folder").string()), nullptr);
  ASSERT_EQ(Calls.size(), 2u);
  EXPECT_EQ(Calls[0].code, edReadError);
  EXPECT_EQ(Calls[0].name, missing.string());
  EXPECT_EQ(Calls[1].code, edReadError);
  EXPECT_EQ(app->DeskTop()->TileableWindows().size(), 0u);
}

TEST_F(FileEditorTest, AMissingFileNamedOnTheCommandLineStartsANewText) {
  UseRecorder();
  const fs::path missing = dir_ / "new.txt";
  window_ = app->InsertWindow(
      std::make_unique<TEditWindow>(TRect(0, 0, 80, 23), missing.string(), wnNoNumber, MissingFile::kStartNew));
  Run();
  ASSERT_NE(window_, nullptr);
  EXPECT_TRUE(Calls.empty());
  EXPECT_EQ(window_->editor->FileName(), missing.string());
  EXPECT_NE(Row(1).find("new.txt"), std::string::npos);
  EXPECT_FALSE(fs::exists(missing));  // nothing is written until it is saved
  Type("hello");
  Command(cmSave);
  EXPECT_EQ(ReadFile(missing), "hello");
  EXPECT_FALSE(fs::exists(dir_ / "new.BAK"));
  // Other failures are still reported: a directory is no text.
  fs::create_directories(dir_ / "folder");
  EXPECT_EQ(app->InsertWindow(std::make_unique<TEditWindow>(TRect(0, 0, 80, 23), (dir_ / "folder").string(), wnNoNumber,
                                                            MissingFile::kStartNew)),
            nullptr);
  ASSERT_EQ(Calls.size(), 1u);
  EXPECT_EQ(Calls[0].code, edReadError);
}

TEST_F(FileEditorTest, SaveKeepsTheOldVersionAsBak) {
  const fs::path file = dir_ / "doc.txt";
  WriteFile(file, "old\n");
  OpenFile(file.string());
  Type("new ");
  Run();
  EXPECT_EQ(Row(23, 0, 4), "╚═☼═");
  Command(cmSave);
  EXPECT_EQ(ReadFile(file), "new old\n");
  EXPECT_EQ(ReadFile(dir_ / "doc.BAK"), "old\n");
  EXPECT_FALSE(window_->editor->Modified());
  EXPECT_EQ(Row(23, 0, 4), "╚═══");
  // Without backups the .BAK file stays as it was.
  TEditor::editorFlags = efPromptOnReplace;
  Type("x");
  Command(cmSave);
  EXPECT_EQ(ReadFile(file), "new xold\n");
  EXPECT_EQ(ReadFile(dir_ / "doc.BAK"), "old\n");
}

TEST_F(FileEditorTest, SaveUntitledAsksForANameThroughTheSaveAsDialog) {
  Open("|");
  Type("hello");
  Run();
  const fs::path file = dir_ / "named.txt";
  std::string screen;
  OnDialog([&] {
    screen = term->TextUtf8();
    Type(file.string());
    Key(kbEnter);
  });
  Command(cmSave);
  EXPECT_NE(screen.find(" Сохранить файл как "), std::string::npos) << screen;
  EXPECT_NE(screen.find("Имя"), std::string::npos) << screen;
  EXPECT_EQ(ReadFile(file), "hello");
  EXPECT_EQ(window_->editor->FileName(), file.string());
  EXPECT_NE(Row(1).find("named.txt"), std::string::npos);
}

TEST_F(FileEditorTest, FailedSaveAsKeepsTheOldName) {
  UseRecorder();
  Open("|text");
  Type("!");
  SaveAsName = (dir_ / "no_such_dir" / "x.txt").string();
  Answers = {cmOK, cmOK};
  Command(cmSaveAs);
  ASSERT_EQ(Calls.size(), 2u);
  EXPECT_EQ(Calls[1].code, edCreateError);
  EXPECT_EQ(Calls[1].name, SaveAsName + ": нет такого каталога");  // the name with the cause
  EXPECT_EQ(window_->editor->FileName(), "");
  EXPECT_NE(Row(1).find(U(C("Новый файл"))), std::string::npos);
  EXPECT_TRUE(window_->editor->Modified());
}

TEST_F(FileEditorTest, ClosingAModifiedFileAsks) {
  const fs::path file = dir_ / "a.txt";
  struct Case {
    const char* name;
    std::uint16_t answer;
    bool closed;
    const char* on_disk;
  };
  const std::vector<Case> cases = {
      {"yes saves", cmYes, true, "+a"},
      {"no drops the changes", cmNo, true, "a"},
      {"cancel keeps the window", cmCancel, false, "a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseRecorder();
    Calls.clear();
    WriteFile(file, "a");
    TEditWindow* w = OpenFile(file.string());
    Type("+");
    Answers = {c.answer};
    Command(cmClose);
    ASSERT_EQ(Calls.size(), 1u);
    EXPECT_EQ(Calls[0].code, edSaveModify);
    EXPECT_EQ(Calls[0].name, file.string());
    EXPECT_EQ(StillOpen(w), !c.closed);
    EXPECT_EQ(ReadFile(file), c.on_disk);
    if (StillOpen(w)) TView::Destroy(w);
    Run();
  }
}

TEST_F(FileEditorTest, UnmodifiedAndUntitledWindows) {
  UseRecorder();
  const fs::path file = dir_ / "same.txt";
  WriteFile(file, "same");
  TEditWindow* w = OpenFile(file.string());
  Type("x");
  Key(kbAltBack);  // back to the saved text
  Command(cmClose);
  EXPECT_TRUE(Calls.empty());
  EXPECT_FALSE(StillOpen(w));
  // An untitled text asks its own question; Yes leads to "save as".
  Open("|");
  Type("new");
  SaveAsName = (dir_ / "fresh.txt").string();
  Answers = {cmYes, cmOK};
  Command(cmClose);
  ASSERT_EQ(Calls.size(), 2u);
  EXPECT_EQ(Calls[0].code, edSaveUntitled);
  EXPECT_EQ(Calls[1].code, edSaveAs);
  EXPECT_EQ(ReadFile(dir_ / "fresh.txt"), "new");
  EXPECT_FALSE(StillOpen(window_));
}

TEST_F(FileEditorTest, QuitAsksEveryModifiedWindow) {
  UseRecorder();
  Open("|");
  Type("one");
  Run();
  Open("|");
  Type("two");
  Run();
  Answers = {cmNo, cmCancel};  // the front window would drop, the other one keeps
  Run();
  app->PutEvent(TEvent::Command(cmQuit));
  EXPECT_TRUE(app->RunPending());  // the program goes on
  EXPECT_EQ(Calls.size(), 2u);
  // The quit was cancelled, so the window answered No still holds its text
  // unsaved and is asked again: no answer to an abandoned quit loses work.
  Calls.clear();
  Answers = {cmNo, cmNo};
  app->PutEvent(TEvent::Command(cmQuit));
  EXPECT_FALSE(app->RunPending());  // now it ends
  EXPECT_EQ(Calls.size(), 2u);
}

// Another program changed the file after it was read: a save asks before
// overwriting that change (No keeps it; the user may save elsewhere), and
// after an own save the next one does not ask again.
TEST_F(FileEditorTest, ASaveDoesNotSilentlyOverwriteAnOutsideChange) {
  UseRecorder();
  const fs::path file = dir_ / "shared.txt";
  WriteFile(file, "mine\n");
  OpenFile(file.string());
  Type("+");
  WriteFile(file, "theirs, longer\n");
  Answers = {cmNo};
  Command(cmSave);
  ASSERT_EQ(Calls.size(), 1u);
  EXPECT_EQ(Calls[0].code, edChangedOnDisk);
  EXPECT_EQ(Calls[0].name, file.string());
  EXPECT_EQ(ReadFile(file), "theirs, longer\n");
  EXPECT_TRUE(window_->editor->Modified());
  Calls.clear();
  Answers = {cmYes};
  Command(cmSave);
  ASSERT_EQ(Calls.size(), 1u);
  EXPECT_EQ(ReadFile(file), "+mine\n");
  Calls.clear();
  Type("!");
  Command(cmSave);  // our own last save is no outside change
  EXPECT_TRUE(Calls.empty());
  EXPECT_EQ(ReadFile(file), "+!mine\n");
  // The same content written again by someone else still counts: the
  // modification time moved although the size did not.
  ::usleep(20000);
  WriteFile(file, "+!mine\n");
  Type("?");
  Answers = {cmNo};
  Command(cmSave);
  ASSERT_EQ(Calls.size(), 1u);
  EXPECT_EQ(Calls[0].code, edChangedOnDisk);
}

// Gaining the focus while the file has changed on disk offers to read it
// again, once for each outside change.
TEST_F(FileEditorTest, AnOutsideChangeIsOfferedForReadingOnce) {
  UseRecorder();
  const fs::path file = dir_ / "watched.txt";
  WriteFile(file, "one\n");
  OpenFile(file.string());
  window_->editor->CheckDiskChange();
  EXPECT_TRUE(Calls.empty());  // unchanged: nothing to offer
  WriteFile(file, "two, from outside\n");
  Answers = {cmNo};
  window_->editor->CheckDiskChange();
  ASSERT_EQ(Calls.size(), 1u);
  EXPECT_EQ(Calls[0].code, edReloadChanged);
  EXPECT_EQ(Text(), "one\n");
  window_->editor->CheckDiskChange();
  EXPECT_EQ(Calls.size(), 1u);  // the same change is not offered again
  ::usleep(20000);
  WriteFile(file, "three\n");
  Answers = {cmYes};
  window_->editor->CheckDiskChange();
  EXPECT_EQ(Calls.size(), 2u);
  EXPECT_EQ(Text(), "three\n");
  EXPECT_FALSE(window_->editor->Modified());
  // Read again, the file is this editor's own version: saving asks nothing.
  Type("+");
  Command(cmSave);
  EXPECT_EQ(Calls.size(), 2u);
  EXPECT_EQ(ReadFile(file), "+three\n");
}

// Save As onto another file that exists asks first; No keeps both files and
// the old name, Yes replaces it.
TEST_F(FileEditorTest, SaveAsOntoAnExistingFileAsks) {
  UseRecorder();
  const fs::path other = dir_ / "other.txt";
  struct Case {
    std::uint16_t answer;
    const char* on_disk;
    bool renamed;
  };
  for (const Case& c : {Case{cmNo, "precious\n", false}, Case{cmYes, "draft", true}}) {
    SCOPED_TRACE(c.answer);
    Calls.clear();
    WriteFile(other, "precious\n");
    Open("|draft");
    SaveAsName = other.string();
    Answers = {cmOK, c.answer};
    Command(cmSaveAs);
    ASSERT_EQ(Calls.size(), 2u);
    EXPECT_EQ(Calls[1].code, edFileExists);
    EXPECT_EQ(Calls[1].name, other.string());
    EXPECT_EQ(ReadFile(other), c.on_disk);
    EXPECT_EQ(window_->editor->FileName(), c.renamed ? other.string() : "");
  }
}

// Every message of the standard editor dialogs: text, title and buttons; the
// file name shows as it is, also with characters code page 866 lacks.
TEST_F(FileEditorTest, StandardMessageBoxes) {
  struct Case {
    int code;
    const char* message;
    const char* title;
    const char* buttons;
  };
  const char* k_ok = "║                      OK   ▄                   ║";
  const char* k_yes_no_cancel = "║          Да   ▄     Нет   ▄    Отмена ▄       ║";
  const char* k_yes_no = "║                Да   ▄     Нет   ▄             ║";
  const std::vector<Case> cases = {
      {edOutOfMemory, "Нет памяти для этой операции.", "Ошибка", k_ok},
      {edReadError, "Ошибка чтения файла і€.txt.", "Ошибка", k_ok},
      {edWriteError, "Ошибка записи файла і€.txt.", "Ошибка", k_ok},
      {edCreateError, "Ошибка создания файла і€.txt.", "Ошибка", k_ok},
      {edSaveModify, "і€.txt был изменен. Сохранить?", "Информация", k_yes_no_cancel},
      {edSaveUntitled, "Сохранить новый файл?", "Информация", k_yes_no_cancel},
      {edSearchFailed, "Искомая строка не найдена.", "Ошибка", k_ok},
      {edFileExists, "Файл і€.txt уже существует. Заменить?", "Предупреждение", k_yes_no},
      {edChangedOnDisk, "Файл і€.txt изменен другой программой.", "Предупреждение", k_yes_no},
      {edReloadChanged, "Файл і€.txt изменен другой программой.", "Предупреждение", k_yes_no},
  };
  const std::string name = "і€.txt";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    Lines box;
    OnDialog([&] {
      box = Rows(15, 8, 64, 17);
      Key(kbEnter);
    });
    const std::uint16_t result = StdEditorDialog(c.code, const_cast<std::string*>(&name));
    EXPECT_EQ(result, c.buttons == k_ok ? cmOK : cmYes);  // the first button
    ASSERT_EQ(box.size(), 9u);
    EXPECT_NE(box[0].find(std::string(" ") + c.title + " "), std::string::npos) << box[0];
    EXPECT_NE(box[2].find(std::string("║  ") + c.message), std::string::npos) << box[2];
    EXPECT_EQ(box[6], c.buttons);
  }
}

TEST_F(FileEditorTest, DefaultHookAnswersCancel) {
  EditorDialog = DefEditorDialog;
  Open("|");
  Type("kept");
  Command(cmClose);
  EXPECT_TRUE(StillOpen(window_));
  EXPECT_EQ(DialogsSeen(), 0);
}

}  // namespace
}  // namespace vx::ui::editor_test

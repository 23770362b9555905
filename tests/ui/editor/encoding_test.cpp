// The file's encoding in the file editor: reading in the encoding the bytes
// show, the encoding dialog (reading again, or saving in another), and the
// question before a save that the encoding cannot hold.

#include <gtest/gtest.h>

#include <unistd.h>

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

// Russian prose in KOI8-R and the same bytes read as Windows-1251 (each
// letter another one, case swapped).
constexpr std::string_view kKoi8Prose =
    "\xf7\xc5\xde\xc5\xd2\xcf\xcd \xcd\xd9 \xd0\xcf\xdb\xcc\xc9 \xc7\xd5\xcc\xd1\xd4\xd8 \xd0\xcf "
    "\xce\xc1\xc2\xc5\xd2\xc5\xd6\xce\xcf\xca.\n";
constexpr std::string_view kProse = "Вечером мы пошли гулять по набережной.\n";
constexpr std::string_view kProseAs1251 = "чЕЮЕТПН НЩ РПЫМЙ ЗХМСФШ РП ОБВЕТЕЦОПК.\n";

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const fs::path& p, std::string_view bytes) {
  std::ofstream out(p, std::ios::binary);
  out << bytes;
}

class EncodingTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    dir_ = fs::path(::testing::TempDir()) / ("vx_encoding_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    EditorTest::TearDown();
    fs::remove_all(dir_);
  }
  TEditWindow* OpenFile(const fs::path& file) {
    window_ = app->InsertWindow(std::make_unique<TEditWindow>(TRect(0, 0, 80, 23), file.string(), wnNoNumber));
    Run();
    return window_;
  }
  TextEncoding Encoding() const { return Editor()->Doc().Format().encoding; }
  // Runs "Кодировка..." and, in its dialog, presses the hot letter, then Enter.
  Lines ChooseEncoding(std::string_view hot_letter) {
    Lines dialog;
    OnDialog([&, letter = std::string(hot_letter)] {
      dialog = Rows(20, 6, 60, 19);
      Type(letter);
      Key(kbEnter);
    });
    Command(cmEncoding);
    return dialog;
  }
  fs::path dir_;
};

TEST_F(EncodingTest, TheDialogShowsTheEncodingAndReadsAnUnmodifiedFileAgainInTheChosenOne) {
  const fs::path file = dir_ / "prose.txt";
  WriteFile(file, kKoi8Prose);
  ASSERT_NE(OpenFile(file), nullptr);
  EXPECT_EQ(Text(), kProse);
  EXPECT_EQ(Encoding(), TextEncoding::kKoi8r);

  const Lines dialog = ChooseEncoding("w");
  const Lines expected = {
      "╔═[■]═════════ Кодировка ══════════════╗",  //
      "║                                      ║",  //
      "║  Кодировка текста                    ║",  //
      "║   ( ) UTF-8                          ║",  //
      "║   ( ) CP866 (DOS)                    ║",  //
      "║   ( ) Windows-1251                   ║",  //
      "║   (•) KOI8-R                         ║",  //
      "║                                      ║",  //
      "║  Файл будет прочитан заново в        ║",  //
      "║  выбранной кодировке.                ║",  //
      "║            OK   ▄    Отмена ▄        ║",  //
      "║          ▀▀▀▀▀▀▀▀    ▀▀▀▀▀▀▀▀        ║",  //
      "╚══════════════════════════════════════╝",  //
  };
  EXPECT_EQ(dialog, expected);
  EXPECT_EQ(Encoding(), TextEncoding::kWindows1251);
  EXPECT_EQ(Text(), kProseAs1251);
  EXPECT_FALSE(Editor()->Modified());
  // Saved unedited, the file keeps its bytes.
  Command(cmSave);
  EXPECT_EQ(ReadFile(file), kKoi8Prose);
  // Back to KOI8-R.
  ChooseEncoding("r");
  EXPECT_EQ(Text(), kProse);
}

TEST_F(EncodingTest, AModifiedTextIsSavedInTheChosenEncoding) {
  const fs::path file = dir_ / "note.txt";
  WriteFile(file, "Привет\n");
  OpenFile(file);
  EXPECT_EQ(Encoding(), TextEncoding::kUtf8);
  Type("Ёж, ");
  const Lines dialog = ChooseEncoding("c");
  ASSERT_GE(dialog.size(), 10u);
  EXPECT_NE(dialog[8].find("Текст будет сохранен в"), std::string::npos) << dialog[8];
  EXPECT_NE(dialog[3].find("(•) UTF-8"), std::string::npos) << dialog[3];
  EXPECT_EQ(Encoding(), TextEncoding::kCp866);
  EXPECT_EQ(Text(), "Ёж, Привет\n");  // the text stays as it is
  Command(cmSave);
  EXPECT_EQ(ReadFile(file), "\xF0\xA6, \x8F\xE0\xA8\xA2\xA5\xE2\n");
  EXPECT_EQ(ReadFile(dir_ / "note.BAK"), "Привет\n");
}

// A character the file's encoding lacks: the save asks, Cancel writes
// nothing, Yes writes the text in UTF-8.
TEST_F(EncodingTest, ASaveTheEncodingCannotHoldAsksToSaveInUtf8) {
  const fs::path file = dir_ / "win.txt";
  const std::string original = "\xCF\xF0\xE8\xE2\xE5\xF2 \xEC\xE8\xF0\n";  // "Привет мир" in Windows-1251
  WriteFile(file, original);
  OpenFile(file);
  EXPECT_EQ(Encoding(), TextEncoding::kWindows1251);
  Type("═");  // box drawing: code page 866 has it, Windows-1251 does not
  Lines box;
  OnDialog([&] {
    box = Rows(15, 8, 64, 17);
    Key(kbEsc);
  });
  Command(cmSave);
  ASSERT_EQ(box.size(), 9u);
  EXPECT_NE(box[0].find(" Предупреждение "), std::string::npos) << box[0];
  EXPECT_EQ(box[2], "║  Текст содержит символы, которых нет в        ║");
  EXPECT_EQ(box[3], "║  кодировке Windows-1251. Сохранить его в      ║");
  EXPECT_EQ(box[4], "║  UTF-8?                                       ║");
  EXPECT_EQ(box[6], "║                Да   ▄    Отмена ▄             ║");
  EXPECT_EQ(ReadFile(file), original);
  EXPECT_TRUE(Editor()->Modified());
  EXPECT_EQ(Encoding(), TextEncoding::kWindows1251);

  OnDialog([&] { Key(kbEnter); });
  Command(cmSave);
  EXPECT_EQ(ReadFile(file), "═Привет мир\n");
  EXPECT_EQ(Encoding(), TextEncoding::kUtf8);
  EXPECT_FALSE(Editor()->Modified());
}

}  // namespace
}  // namespace vx::ui::editor_test

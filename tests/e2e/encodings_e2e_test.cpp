// Files in the four encodings in the real program, in an 80 x 25 tmux pane:
// Windows-1251, KOI8-R and CP866 files of Russian prose show as Russian, an
// unedited save keeps their bytes and an edit is saved in their own
// encoding; --encoding reads a file in the encoding named, and the
// "Кодировка..." dialog reads it again in another.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "text/single_byte.h"
#include "text/utf8.h"
#include "tmux_test.h"

namespace vx::e2e {
namespace {

// `utf8` in a single-byte encoding (the samples hold only characters it has).
std::string Encoded(std::string_view utf8, SingleByteEncoding encoding) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();)
    out.push_back(static_cast<char>(UnicodeToSingleByte(encoding, DecodeUtf8Lenient(utf8, i)).value_or('?')));
  return out;
}

const std::string kShort = "Съешь же ещё этих мягких французских булок, да выпей чаю.\n";
const std::string kLong =
    "Осенью в нашем городе рано темнеет. К пяти часам фонари уже горят\n"
    "вдоль набережной, и река под ними кажется чёрной и неподвижной.\n"
    "Студенты выходят из библиотеки, поднимают воротники и торопятся к\n"
    "остановке, где трамвай всегда приходит на минуту позже.\n";

class EncodingsE2E : public TmuxTest {
 protected:
  void Start(const std::string& args, const std::string& ready) {
    Launch(std::string(VX_BINARY) + " " + args);
    if (HasFatalFailure()) return;
    CloseGreeting();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(tmux_->WaitFor([&](const Rows& rows) { return rows.size() > 1 && Contains(rows[1], ready); }))
        << tmux_->Dump();
  }
  bool Shows(const std::string& text) { return tmux_->WaitForText(text); }
};

TEST_F(EncodingsE2E, SingleByteFilesShowAsRussianAndSaveBackInTheirEncoding) {
  struct File {
    const char* name;
    SingleByteEncoding encoding;
    const std::string& text;
  };
  const File files[] = {{"w1251.txt", SingleByteEncoding::kWindows1251, kShort},
                        {"koi8.txt", SingleByteEncoding::kKoi8r, kLong},
                        {"dos.txt", SingleByteEncoding::kCp866, kShort}};
  for (const File& f : files) WriteFile(dir_ / f.name, Encoded(f.text, f.encoding));
  Start("w1251.txt koi8.txt dos.txt", "w1251.txt");
  for (const File& f : files) {
    SCOPED_TRACE(f.name);
    ASSERT_TRUE(tmux_->WaitFor([&](const Rows& rows) { return rows.size() > 1 && Contains(rows[1], f.name); }))
        << tmux_->Dump();
    const std::string first_line = f.text.substr(0, f.text.find('\n'));
    EXPECT_TRUE(Shows(first_line)) << tmux_->Dump();
    // Unedited, F2 keeps the bytes; an edit is written in the file's encoding.
    tmux_->Keys({"F2"});
    const fs::path backup = dir_ / (std::string(f.name).substr(0, std::string(f.name).find('.')) + ".BAK");
    ASSERT_TRUE(tmux_->WaitFor([&](const Rows&) { return fs::exists(backup); })) << tmux_->Dump();
    EXPECT_EQ(ReadFile(dir_ / f.name), Encoded(f.text, f.encoding));
    tmux_->Type("Ёж ");
    EXPECT_TRUE(Shows("Ёж " + first_line.substr(0, 40))) << tmux_->Dump();
    tmux_->Keys({"F2"});
    EXPECT_TRUE(FileHolds(dir_ / f.name, Encoded("Ёж " + f.text, f.encoding))) << tmux_->Dump();
    tmux_->Keys({"F6"});
  }
  QuitCleanly();
}

TEST_F(EncodingsE2E, EncodingOptionAndTheEncodingDialogChooseHowAFileIsRead) {
  const std::string bytes = Encoded(kShort, SingleByteEncoding::kWindows1251);
  WriteFile(dir_ / "menu.txt", bytes);
  // Read as KOI8-R, the Windows-1251 letters come out wrong, in the other case.
  Start("--encoding KOI8-R menu.txt", "menu.txt");
  EXPECT_TRUE(Shows("яЗЕЬЭ")) << tmux_->Dump();
  // Файл > Кодировка... > Windows-1251 reads the file again.
  tmux_->Type("\x1bф");
  ASSERT_TRUE(Shows("Кодировка...")) << tmux_->Dump();
  tmux_->Type("и");
  ASSERT_TRUE(Shows("Кодировка текста")) << tmux_->Dump();
  EXPECT_TRUE(Shows("(•) KOI8-R")) << tmux_->Dump();
  tmux_->Type("w");
  tmux_->Keys({"Enter"});
  EXPECT_TRUE(Shows(kShort.substr(0, kShort.find(',')))) << tmux_->Dump();
  tmux_->Keys({"F2"});
  ASSERT_TRUE(tmux_->WaitFor([&](const Rows&) { return fs::exists(dir_ / "menu.BAK"); })) << tmux_->Dump();
  EXPECT_EQ(ReadFile(dir_ / "menu.txt"), bytes);
  QuitCleanly();
}

}  // namespace
}  // namespace vx::e2e

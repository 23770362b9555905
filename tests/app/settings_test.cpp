// The save-settings command and the settings file at start.

#include <filesystem>
#include <fstream>

#include "app/app_commands.h"
#include "harness.h"
#include "numeric/calc_options.h"
#include "settings/settings_file.h"
#include "text/cp866.h"
#include "ui/controls/history_store.h"
#include "ui/core/mouse_input.h"

namespace vx::app_test {
namespace {

using namespace ui;
namespace fs = std::filesystem;

// Each save-settings test starts from a freshly made program.
class SaveSettingsTest : public WorkspaceTest {
 protected:
  void SetUp() override {
    WorkspaceTest::SetUp();
    Make();
  }
  // Shift+F9, then `answer` once the box is drawn; the box's rows are kept.
  void AskAndAnswer(const std::function<void()>& answer) {
    // The saved area runs from column 25 to 55 and from row 8 to 16, which is 30 cells by 8 rows:
    // the area where the confirmation box is expected.
    KeyThen(kbShiftF9, {[&] {
              box_ = Rows(25, 8, 55, 16);
              answer();
            }});
  }
  std::vector<std::string> box_;
};

TEST_F(SaveSettingsTest, AsksInTheFixedBoxCentredOnTheDesktop) {
  AskAndAnswer([&] { Key(kbEsc); });
  const std::vector<std::string> expected = {
      "╔═[■]════ Информация ════════╗", "║                            ║", "║  Сохранить настройки?      ║",
      "║                            ║", "║                            ║", "║       Да   ▄     Нет   ▄   ║",
      "║     ▀▀▀▀▀▀▀▀    ▀▀▀▀▀▀▀▀   ║", "╚════════════════════════════╝",
  };
  EXPECT_EQ(box_, expected);
  // The first command the application receives is the one Shift+F9 sends.
  EXPECT_EQ(app->commands.front(), cmSaveSettings);
}

// Before each answer the settings file is removed, so whether it exists afterwards shows whether
// that answer saved. Esc counts as saving; only the No answers skip it.
TEST_F(SaveSettingsTest, OnlyNoSkipsTheSaving) {
  const struct {
    const char* name;
    std::function<void()> answer;
    bool saves;
  } cases[] = {
      {"Esc", [this] { Key(kbEsc); }, true},
      {"Enter on Yes", [this] { Key(kbEnter); }, true},
      {"Alt+Д", [this] { AltChar(U'д'); }, true},
      {"н", [this] { term->PushText("н"); }, false},
      {"Alt+y (the key of Н)", [this] { AltChar(U'y'); }, false},
      {"Tab, Enter on No",
       [this] {
         // Tab moves the focus from Да to Нет before Enter presses it.
         Key(kbTab);
         Key(kbEnter);
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(kSettingsFileName);
    AskAndAnswer(c.answer);
    EXPECT_EQ(fs::exists(kSettingsFileName), c.saves);
    EXPECT_EQ(app->ModalTop(), app.get());
  }
}

// A settings file that cannot be written is reported, so that nobody
// believes the settings saved; the desktop file is written all the same.
TEST_F(SaveSettingsTest, AFileThatCannotBeWrittenIsReported) {
  // A directory under the settings file's name makes writing that file fail.
  fs::create_directory(kSettingsFileName);  // a directory in its place
  std::string shown;
  // The first step answers Yes. The second step runs while the error box is up, collects the whole
  // screen and closes the box.
  KeyThen(kbShiftF9, {[&] { Key(kbEnter); },
                      [&] {
                        for (const std::string& row : Rows(0, 0, 80, 25)) shown += row;
                        Key(kbEnter);
                      }});
  EXPECT_NE(shown.find("Ошибка записи файла varnelix.ini."), std::string::npos) << shown;
  EXPECT_TRUE(fs::is_regular_file(kDesktopFileName));
  EXPECT_EQ(app->ModalTop(), app.get());
}

TEST_F(SaveSettingsTest, WritesTheStateOfTheRun) {
  // Untouched state: the colour palette, no selection, an empty history.
  AskAndAnswer([&] { Key(kbEnter); });
  // 127 standard palette entries and the three marked-day colours.
  EXPECT_EQ(fs::file_size(kSettingsFileName), 143u);

  // Application palette index 2 is stored as Palette[1]: the palette counts from 1, the saved
  // entries from 0.
  app->AppPalette()[2] = 0x4E;
  app->ColorDialogSelection = ColorSelection{1, {0, 2, 3, 4}};
  HistoryLists().Add(100, "readme.txt");
  DoubleDelay = 3;
  MouseReverse = true;
  CalcOptions.Radix = 16;
  CalcOptions.SignificantDigits = 9;
  CalcOptions.CalcFlags = ErrorInfo | CorrectExpression;
  AskAndAnswer([&] { Key(kbEnter); });

  // The file is read back through the settings reader, and each saved field is checked against
  // what was set above.
  const std::optional<SettingsRecord> saved = ReadSettingsFile(kSettingsFileName);
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->Palette, app->AppPalette().Entries());
  EXPECT_EQ(saved->Palette[1], 0x4E);
  EXPECT_EQ(saved->Selection, (ColorSelection{1, {0, 2, 3, 4}}));
  // The saved history area must load into a fresh store before its entries are read.
  EXPECT_EQ(HistoryStore().LoadArea(saved->History), true);
  HistoryStore read;
  read.LoadArea(saved->History);
  EXPECT_EQ(read.Entries(100), std::vector<std::string>{"readme.txt"});
  EXPECT_EQ(saved->DoubleDelay, 3);
  EXPECT_EQ(saved->MouseReverse, 1);
  // The calculator settings are compared as a whole, with radix 16 second, the flags fourth and 9
  // digits last.
  EXPECT_EQ(saved->Calc, (CalcSettings{0, 16, 0, ErrorInfo | CorrectExpression, 9}));
}

TEST_F(SaveSettingsTest, NextStartRestoresWhatWasSaved) {
  app->AppPalette()[2] = 0x4E;
  app->ColorDialogSelection = ColorSelection{2, {1, 1, 0, 5}};
  HistoryLists().Add(0, "2*(3+4)");
  HistoryLists().Add(1, "word");
  DoubleDelay = 12;
  MouseReverse = true;
  CalcOptions.NumberSystem = 1;  // Roman numerals: WorkRadix 1
  CalcOptions.AngleUnit = 1;
  AskAndAnswer([&] { Key(kbEnter); });

  // Everything back to the built-in values, then a new start.
  app.reset();
  HistoryLists().Clear();
  DoubleDelay = 8;
  MouseReverse = false;
  CalcOptions = CalcOptionsRecord{};
  Make();
  EXPECT_EQ(app->AppPalette()[2], 0x4E);
  // The cell at (0, 0) of the menu line is drawn with palette entry 2.
  EXPECT_EQ(AttrAt(0, 0), 0x4E);  // the menu line is drawn in the restored colour
  EXPECT_EQ(app->ColorDialogSelection, (ColorSelection{2, {1, 1, 0, 5}}));
  EXPECT_EQ(HistoryLists().Entries(0), std::vector<std::string>{"2*(3+4)"});
  EXPECT_EQ(HistoryLists().Entries(1), std::vector<std::string>{"word"});
  EXPECT_EQ(DoubleDelay, 12);
  EXPECT_TRUE(MouseReverse);
  EXPECT_EQ(CalcOptions.NumberSystem, 1);
  EXPECT_EQ(CalcOptions.AngleUnit, 1);
  // WorkRadix was never set before saving; the start derives it from NumberSystem.
  EXPECT_EQ(CalcOptions.WorkRadix, 1);
}

TEST_F(SaveSettingsTest, ConfirmedColourDialogChoiceIsSavedWithTheFourGroups) {
  auto run_colour_dialog = [&](std::uint16_t key) {
    CommandThen(cmColorSettings, {[&] {
                  EXPECT_NE(app->ModalTop(), app.get());
                  Key(key);
                }});
  };
  run_colour_dialog(kbEsc);  // cancelled: nothing is recorded
  EXPECT_FALSE(app->ColorDialogSelection.has_value());
  run_colour_dialog(kbAltE);  // "~У~становить" (the key of У)
  ASSERT_TRUE(app->ColorDialogSelection.has_value());
  EXPECT_EQ(app->ColorDialogSelection->Items.size(), 4u);
  AskAndAnswer([&] { Key(kbEnter); });
  // Recording the confirmed selection grows the file by 6 bytes over the 143 of the untouched
  // state.
  EXPECT_EQ(fs::file_size(kSettingsFileName), 143u + 6u);
}

// This fixture does not call Make, so each test can prepare the settings file before the program
// starts.
class LoadSettingsTest : public WorkspaceTest {};

TEST_F(LoadSettingsTest, MissingOrEmptyFileKeepsTheDefaultsAndDerivesWorkRadix) {
  // The first round starts with no settings file; the second first writes an empty one. Both must
  // leave the defaults in place.
  for (const bool empty_file : {false, true}) {
    SCOPED_TRACE(empty_file);
    // The temporary stream creates an empty file, which is closed at the end of the statement.
    if (empty_file) std::ofstream(kSettingsFileName, std::ios::binary);
    CalcOptions = CalcOptionsRecord{};
    CalcOptions.Radix = 16;
    // The stale 77 must become 16, the value of Radix.
    CalcOptions.WorkRadix = 77;  // stale: the start derives it again
    Make();
    EXPECT_EQ(app->AppPalette(), DefaultAppPalette(PaletteKind::kColor));
    EXPECT_EQ(DoubleDelay, 8);
    EXPECT_FALSE(MouseReverse);
    EXPECT_FALSE(app->ColorDialogSelection.has_value());
    EXPECT_EQ(CalcOptions.WorkRadix, 16);
  }
}

TEST_F(LoadSettingsTest, ShortFileGivesZerosAfterItsEnd) {
  SettingsRecord record;
  record.Palette = DefaultAppPalette(PaletteKind::kColor).Entries();
  std::vector<std::uint8_t> bytes = WriteSettings(record);
  // 127 + 1 + 1 + 2 + 1 gives 132 bytes, short of the 143 of a full file. Every field after the
  // cut reads as zero, as the checks below expect.
  bytes.resize(127 + 1 + 1 + 2 + 1);  // cut after the history area
  std::ofstream(kSettingsFileName, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  Make();
  EXPECT_EQ(DoubleDelay, 0);
  EXPECT_FALSE(MouseReverse);
  EXPECT_EQ(CalcOptions.Radix, 0);
  EXPECT_EQ(CalcOptions.SignificantDigits, 0);
  EXPECT_EQ(CalcOptions.WorkRadix, 10);  // a radix of 0 is worked in as 10
}

// A file written before the marked-day colours were added holds 127 entries:
// they are loaded, and the new entries keep their built-in colours.
TEST_F(LoadSettingsTest, OlderPaletteOf127EntriesLeavesTheNewEntriesAtTheirDefaults) {
  SettingsRecord record;
  // 127 entries of 0x1E, three fewer than the program's 130.
  record.Palette.assign(127, 0x1E);
  record.Calc.Radix = 8;
  ASSERT_TRUE(WriteSettingsFile(kSettingsFileName, record));
  Make();
  const TPalette defaults = DefaultAppPalette(PaletteKind::kColor);
  ASSERT_EQ(app->AppPalette().Size(), 130u);
  // Entries 1 to 127 come from the file, and entries 128 to 130 keep their defaults.
  for (std::size_t i = 1; i <= 127; ++i) EXPECT_EQ(app->AppPalette()[i], 0x1E) << i;
  for (std::size_t i = 128; i <= 130; ++i) EXPECT_EQ(app->AppPalette()[i], defaults[i]) << i;
  EXPECT_EQ(CalcOptions.WorkRadix, 8) << "the items after the palette are read as before";
}

TEST_F(LoadSettingsTest, LongerStoredPaletteFillsOnlyTheApplicationPalette) {
  SettingsRecord record;
  // There are 200 stored entries, but only the program's 130 are filled. Radix 8 being read shows
  // the fields after the longer palette are still found.
  record.Palette.assign(200, 0x1E);
  record.Calc.Radix = 8;
  ASSERT_TRUE(WriteSettingsFile(kSettingsFileName, record));
  Make();
  EXPECT_EQ(app->AppPalette().Size(), 130u);
  EXPECT_EQ(app->AppPalette()[130], 0x1E);
  EXPECT_EQ(CalcOptions.WorkRadix, 8);
}

}  // namespace
}  // namespace vx::app_test

/*
 * Checks WriteSettings and ReadSettings, which turn a SettingsRecord into settings-file bytes and
 * back, against a golden file. The tests rely on this layout: a length-prefixed palette, a
 * length-prefixed colour selection, a history area with a two-byte length, a two-byte double-click
 * delay stored low byte first, one mouse byte and five calculator bytes. Reading yields an empty
 * optional when no palette is read, and items past the end of a short file read as zeros.
 * ApplyCalcSettings passes the calculator bytes into CalcOptions and derives the work radix.
 */
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "numeric/calc_options.h"
#include "settings/settings_file.h"

namespace vx {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The record that tests/settings/golden/varnelix.ini holds; that file was
// made byte by byte from the documented layout, not by this code.
SettingsRecord GoldenRecord() {
  SettingsRecord record;
  // The 127 palette bytes follow a length byte, so the palette fills bytes 0 to 127 and the
  // selection's length byte is at 128.
  for (int i = 0; i < 127; ++i) record.Palette.push_back(static_cast<std::uint8_t>(0x10 + 7 * i));
  record.Selection = ColorSelection{2, {1, 0, 3, 2}};
  record.History = {0, 0, 0, 3, '1', '+', '2', 0, 100, 8, 'T', 'E', 'S', 'T', '.', 'T', 'X', 'T'};
  record.DoubleDelay = 0x0112;
  record.MouseReverse = 1;
  record.Calc = {1, 16, 1, 5, 8};
  return record;
}

Bytes ReadGolden() {
  std::ifstream file(VX_SETTINGS_GOLDEN, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(file), {});
}

TEST(SettingsFile, GoldenFileWriteAndReadBack) {
  const Bytes golden = ReadGolden();
  ASSERT_EQ(golden.size(), 163u);  // N + L + H + 12 = 127 + 6 + 18 + 12
  EXPECT_EQ(WriteSettings(GoldenRecord()), golden);
  EXPECT_EQ(ReadSettings(golden), GoldenRecord());
}

TEST(SettingsFile, FirstSaveWithTheColourPaletteIs140Bytes) {
  SettingsRecord record;
  record.Palette.assign(127, 0x1F);
  const Bytes bytes = WriteSettings(record);
  // 140 = 1 + 127 for the palette, 1 for the empty selection, 2 + 1 for the history, 2 for the
  // delay, 1 mouse byte and 5 calculator bytes.
  ASSERT_EQ(bytes.size(), 140u);
  EXPECT_EQ(bytes[128], 0);  // no selection recorded
  EXPECT_EQ(bytes[129], 1);  // history length 1: the area's leading zero byte
  EXPECT_EQ(bytes[130], 0);
  EXPECT_EQ(bytes[131], 0);
  EXPECT_EQ(bytes[132], 8);  // double-click delay, low byte first
  EXPECT_EQ(bytes[133], 0);
  // The default calculator bytes match the initial CalcOptionsRecord values, including radix 10
  // and significant digits 5.
  EXPECT_EQ((Bytes{bytes.end() - 5, bytes.end()}), (Bytes{0, 10, 0, 0, 5}));
  EXPECT_EQ(ReadSettings(bytes), record);
}

TEST(SettingsFile, FilesThatGiveNothing) {
  Bytes cut_in_palette = ReadGolden();
  cut_in_palette.resize(100);
  Bytes zero_palette = ReadGolden();
  // Removing the 127 palette bytes and zeroing the length byte leaves a file that declares an
  // empty palette.
  zero_palette.erase(zero_palette.begin() + 1, zero_palette.begin() + 128);
  zero_palette[0] = 0;  // the other items are all there, but none is read
  for (const Bytes& bytes : {Bytes{}, Bytes{0}, zero_palette, cut_in_palette}) {
    SCOPED_TRACE(bytes.size());
    EXPECT_FALSE(ReadSettings(bytes).has_value());
  }
}

TEST(SettingsFile, ItemsPastTheEndOfAShortFileReadAsZeros) {
  const Bytes golden = ReadGolden();
  // The last 8 bytes are the delay, the mouse byte and the calculator bytes, so this cut ends
  // right after the history.
  const std::size_t after_history = 163 - 8;
  const auto cut = ReadSettings(std::span(golden).first(after_history));
  ASSERT_TRUE(cut.has_value());
  EXPECT_EQ(cut->History, GoldenRecord().History);
  EXPECT_EQ(cut->DoubleDelay, 0);
  EXPECT_EQ(cut->MouseReverse, 0);
  EXPECT_EQ(cut->Calc, (CalcSettings{0, 0, 0, 0, 0}));

  // Dropping the last 2 bytes keeps three of the five calculator bytes, and the missing two read
  // as 0.
  const auto cut_in_calc = ReadSettings(std::span(golden).first(163 - 2));
  ASSERT_TRUE(cut_in_calc.has_value());
  EXPECT_EQ(cut_in_calc->Calc, (CalcSettings{1, 16, 1, 0, 0}));

  // Cut inside the history: the bytes present are kept for the history store
  // to check, and everything after reads as zeros.
  const auto cut_in_history = ReadSettings(std::span(golden).first(128 + 7 + 2 + 5));
  ASSERT_TRUE(cut_in_history.has_value());
  EXPECT_EQ(cut_in_history->History, (Bytes{0, 0, 0, 3, '1'}));
  EXPECT_EQ(cut_in_history->Calc, (CalcSettings{0, 0, 0, 0, 0}));

  // Bytes after the last item are ignored.
  const auto bytes_after_the_end = [&] {
    Bytes longer = golden;
    longer.insert(longer.end(), {9, 9, 9});
    return ReadSettings(longer);
  }();
  EXPECT_EQ(bytes_after_the_end, GoldenRecord());
}

TEST(SettingsFile, OddSelectionsAndHistoryLengthsKeepTheItemsInStep) {
  // Each case replaces the selection and history of the golden file; the
  // items after them must still be read from their own places.
  struct Case {
    const char* name;
    Bytes selection_and_history;
    std::optional<ColorSelection> selection;
    Bytes history;
  };
  // Selection bytes are a length, then a group byte, a count and the entries. Only as many bytes
  // as the length gives are read. Length 5 with count 2 reads 7 and 8 and skips the 9. Length 3
  // with count 9 stops after one entry. A zero history length reads as the single byte 0.
  const Case cases[] = {
      {"no selection", {0, 1, 0, 0}, std::nullopt, {0}},
      {"fewer groups than the length holds", {5, 1, 2, 7, 8, 9, 1, 0, 0}, ColorSelection{1, {7, 8}}, {0}},
      {"more groups than the length holds", {3, 1, 9, 7, 1, 0, 0}, ColorSelection{1, {7}}, {0}},
      {"group byte only", {1, 3, 1, 0, 0}, ColorSelection{3, {}}, {0}},
      {"history length 0", {0, 0, 0}, std::nullopt, {0}},
      {"history as stored", {0, 4, 0, 7, 7, 7, 7}, std::nullopt, {7, 7, 7, 7}},
  };
  const Bytes golden = ReadGolden();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each file keeps the golden palette, inserts the case's bytes, and ends with the golden
    // file's last 8 bytes.
    Bytes bytes(golden.begin(), golden.begin() + 128);
    bytes.insert(bytes.end(), c.selection_and_history.begin(), c.selection_and_history.end());
    bytes.insert(bytes.end(), golden.end() - 8, golden.end());
    const auto record = ReadSettings(bytes);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->Selection, c.selection);
    EXPECT_EQ(record->History, c.history);
    EXPECT_EQ(record->DoubleDelay, 0x0112);
    EXPECT_EQ(record->Calc, GoldenRecord().Calc);
  }
}

TEST(SettingsFile, LongPaletteAndEmptyHistoryAreWrittenWithinTheFormat) {
  SettingsRecord record;
  // A 300-byte palette is cut to 255, the most its one length byte can count, and an empty history
  // is written as one zero byte.
  record.Palette.assign(300, 0x07);
  record.History.clear();
  const auto read = ReadSettings(WriteSettings(record));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->Palette.size(), 255u);
  EXPECT_EQ(read->History, Bytes{0});
}

TEST(SettingsFile, CalcSettingsReachTheCalculatorWithTheWorkRadixDerived) {
  struct Case {
    CalcSettings settings;
    int work_radix;
  };
  // The first two bytes act as number system and radix in the same derivation as
  // WorkRadixDerivation. An all-zero record gives 10, number system 1 gives 1, and systems 0 and 2
  // with radix 16 give 16. CurrentCalcSettings must hand back the same five bytes.
  const Case cases[] = {
      {{}, 10}, {{1, 16, 0, 0, 5}, 1}, {{0, 16, 1, 7, 9}, 16}, {{2, 16, 0, 0, 5}, 16}, {{0, 1, 0, 0, 5}, 1},
  };
  // CalcOptions is global and this test does not use KernelTest. It is therefore saved, restored
  // and re-derived afterwards, so the next test is not affected.
  const CalcOptionsRecord saved = CalcOptions;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.work_radix);
    ApplyCalcSettings(c.settings);
    EXPECT_EQ(CalcOptions.WorkRadix, c.work_radix);
    EXPECT_EQ(CurrentCalcSettings(), c.settings);
  }
  CalcOptions = saved;
  DeriveWorkRadix();
}

}  // namespace
}  // namespace vx

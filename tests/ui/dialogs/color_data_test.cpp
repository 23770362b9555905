/*
 * These tests cover the record of the colour dialog's last choice and the fixed tables of colour
 * groups. StoreIndexes and LoadIndexes write and read the shared ColorIndexes() value as a
 * length-prefixed byte record. The fixture resets process state before and after each test because
 * that value outlives a single test. The group tests pin each item's palette index and its display
 * name; names are held in code page 866 and compared after conversion to UTF-8.
 */
#include <gtest/gtest.h>

#include "support/process_state.h"
#include "text/cp866.h"
#include "ui/core/app_palette.h"
#include "ui/dialogs/color_indexes.h"
#include "ui/dialogs/color_items.h"

namespace vx::ui {
namespace {

using Bytes = std::vector<std::uint8_t>;

class ColorIndexesTest : public ::testing::Test {
 public:
  void SetUp() override { test::ResetProcessState(); }
  void TearDown() override { test::ResetProcessState(); }
};

TEST_F(ColorIndexesTest, StoresNothingAsOneZeroByteAndARecordWithItsLength) {
  Bytes out;
  StoreIndexes(out);
  // With nothing recorded, a single zero length byte is written.
  EXPECT_EQ(out, Bytes{0});

  ColorIndexes() = TColorIndexes{2, {0, 5, 28, 3}};
  out.clear();
  StoreIndexes(out);
  // A length byte of 6 counts the bytes after it: the group 2, the item count 4, and the four item
  // indexes.
  EXPECT_EQ(out, (Bytes{6, 2, 4, 0, 5, 28, 3}));

  ColorIndexes().reset();
  const Bytes file = {6, 2, 4, 0, 5, 28, 3, 0xAA};
  // Reading consumes the length byte and its 6 bytes and stops before the trailing 0xAA.
  EXPECT_EQ(LoadIndexes(file), 7u);
  EXPECT_EQ(ColorIndexes(), (TColorIndexes{2, {0, 5, 28, 3}}));
}

TEST_F(ColorIndexesTest, OddRecordsAreReadWithinTheirOwnLength) {
  struct Case {
    Bytes in;
    std::size_t used;
    std::optional<TColorIndexes> result;
  };
  // Each case gives the bytes consumed and the value loaded. For {4,1,9,7,8,99}, length 4 limits
  // reading to 1,9,7,8, so the count of 9 yields only 7 and 8. For {5,0,2,1,2,3}, the spare 3 is
  // still skipped as part of the record, so 6 bytes are used.
  const Case cases[] = {
      {{}, 0, std::nullopt},
      {{0, 9, 9}, 1, std::nullopt},                        // nothing recorded
      {{1, 3}, 2, std::nullopt},                           // too short for group and count
      {{4, 1, 9, 7, 8, 99}, 5, TColorIndexes{1, {7, 8}}},  // count beyond the record
      {{6, 1, 2, 7}, 4, TColorIndexes{1, {7}}},            // the file ends inside it
      {{5, 0, 2, 1, 2, 3}, 6, TColorIndexes{0, {1, 2}}},   // fewer items than the length holds
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.in));
    ColorIndexes().reset();
    EXPECT_EQ(LoadIndexes(c.in), c.used);
    EXPECT_EQ(ColorIndexes(), c.result);
  }
}

TEST(ColorItemsTest, GroupsEditTheirPaletteEntries) {
  const std::vector<TColorGroup> groups = StandardColorGroups();
  ASSERT_EQ(groups.size(), 4u);
  const char* names[] = {"Панель экрана", "Меню", "Диалоговые окна", "Редактор"};
  // Item i of group g edits palette entry first[g] + i.
  const std::size_t counts[] = {1, 6, 30, 6};
  const int first[] = {1, 2, 33, 8};
  for (std::size_t g = 0; g < groups.size(); ++g) {
    SCOPED_TRACE(names[g]);
    EXPECT_EQ(Cp866ToUtf8(groups[g].name), names[g]);
    ASSERT_EQ(groups[g].items.size(), counts[g]);
    // A dialog group's last item is its marked-day colour, after the palette.
    const std::size_t consecutive = g == 2 ? counts[g] - 1 : counts[g];
    for (std::size_t i = 0; i < consecutive; ++i) EXPECT_EQ(groups[g].items[i].index, first[g] + static_cast<int>(i));
  }
  EXPECT_EQ(Cp866ToUtf8(groups[0].items[0].name), "Цвет");
  EXPECT_EQ(Cp866ToUtf8(groups[1].items[5].name), "Первая буква выбранного");
  EXPECT_EQ(Cp866ToUtf8(groups[2].items[0].name), "Рамка/фон");
  EXPECT_EQ(Cp866ToUtf8(groups[2].items[28].name), "Информационная панель");
  EXPECT_EQ(Cp866ToUtf8(groups[2].items[29].name), "Сегодня в календаре");
  EXPECT_EQ(groups[2].items[29].index, 128);
  // Each dialog palette has its own marked-day entry after 128: 129 for blue and 130 for cyan.
  EXPECT_EQ(DialogColorItems(dpBlueDialog).back().index, 129);
  EXPECT_EQ(Cp866ToUtf8(groups[3].items[5].name), "Обычный текст");
  // The other dialog and window palettes count from their own bases.
  EXPECT_EQ(DialogColorItems(dpBlueDialog).front().index, 65);
  // The cyan dialog's items start at 97, so its 29th item, at index 28, is 97 + 28 = 125.
  EXPECT_EQ(DialogColorItems(dpCyanDialog)[28].index, 125);
  EXPECT_EQ(DialogColorItems(dpCyanDialog).back().index, 130);
  EXPECT_EQ(WindowColorItems(wpCyanWindow).front().index, 16);
  EXPECT_EQ(WindowColorItems(wpGrayWindow).back().index, 29);
}

}  // namespace
}  // namespace vx::ui

#include "ui/controls/history.h"

#include <gtest/gtest.h>

#include "harness.h"
#include "ui/controls/button.h"
#include "ui/controls/history_store.h"
#include "ui/core/commands.h"

namespace vx::ui::controls_test {
namespace {

using Lines = std::vector<std::string>;

// The find dialog's top row: an input line (3, 3, 34, 4) with its history
// button (34, 3, 37, 4) for list 10, in a 40 x 12 dialog at the desktop's
// corner (screen row = dialog row + 1), and a second line and a button.
class HistoryTest : public ControlsTest {
 public:
  void SetUp() override {
    ControlsTest::SetUp();
    HistoryLists().Add(10, "first");
    HistoryLists().Add(10, "second");
    HistoryLists().Add(11, "other list");
    auto d = std::make_unique<TDialog>(TRect(0, 0, 40, 12), "");
    line = d->Insert(std::make_unique<TInputLine>(TRect(3, 3, 34, 4), 5));
    history = d->Insert(std::make_unique<THistory>(TRect(34, 3, 37, 4), line, 10));
    other = d->Insert(std::make_unique<TInputLine>(TRect(3, 6, 34, 7), 80));
    d->Insert(std::make_unique<TButton>(TRect(3, 8, 13, 10), "O~K~", cmOK, bfDefault));
    dialog = Show(std::move(d));
  }
  TDialog* dialog = nullptr;
  TInputLine* line = nullptr;
  THistory* history = nullptr;
  TInputLine* other = nullptr;
};

TEST_F(HistoryTest, TheButtonShowsADownArrowBetweenHalfBlocks) {
  EXPECT_EQ(Row(4, 34, 37), "▐↓▌");
  EXPECT_EQ(Entries(4, 34, 37), "23x1 22x1 23x1");
}

TEST_F(HistoryTest, DownOpensTheListWithThePreviousEntryFocusedAndEnterTakesIt) {
  Lines window;
  std::string focused_colors;
  Type("now");
  RunModal(
      [&] {
        Key(kbDown);
        Run();
        return std::uint16_t{0};
      },
      [&] {
        window = Rows(2, 3, 35, 11);
        focused_colors = Entries(5, 3, 34);
        Key(kbEnter);
      });
  // The window covers the line, one column more on each side, from the row
  // above it down to at most seven entries.
  const Lines expected = {
      "╔═[■]═══════════════════════════╗", "║ now                           ▲", "║ second                        ▒",
      "║ first                         ▒", "║                               ■", "║                               ▒",
      "║                               ▼", "╚═◄▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒►═╝",
  };
  EXPECT_EQ(window, expected);
  EXPECT_EQ(focused_colors, "20x31") << "the focused entry in the input line's selected colour";
  EXPECT_EQ(line->Text(), "secon") << "cut to the line's maximum length";
  EXPECT_EQ(line->Editor().SelEnd(), 5) << "and selected";
  EXPECT_EQ(HistoryLists().Entries(10), (Lines{"now", "second", "first"}));
}

TEST_F(HistoryTest, EscLeavesTheLineAndAClickOnTheIconOpensTheList) {
  other->Focus();
  Type("typed");
  Run();
  RunModal(
      [&] {
        Click(35, 4);
        Run();
        return std::uint16_t{0};
      },
      [&] { Key(kbEsc); });
  EXPECT_EQ(dialog->Current(), line) << "the click focused the line";
  EXPECT_EQ(line->Text(), "");
  EXPECT_EQ(HistoryLists().Entries(10), (Lines{"second", "first"}));
}

TEST_F(HistoryTest, DoubleClickOnAnEntryTakesIt) {
  RunModal(
      [&] {
        Key(kbDown);
        Run();
        return std::uint16_t{0};
      },
      [&] { DoubleClick(5, 5); });
  EXPECT_EQ(line->Text(), "first");
}

TEST_F(HistoryTest, TheTextIsRecordedWhenTheLineLosesTheFocusAndWhenAButtonIsPressed) {
  Type("abc");
  Key(kbTab);
  Run();
  EXPECT_EQ(HistoryLists().Entry(10, 0), "abc");
  line->Focus();
  Type("xyz");
  Key(kbAltK);  // the OK button records before it sends its command
  Run();
  EXPECT_EQ(HistoryLists().Entries(10), (Lines{"xyz", "abc", "second", "first"}));
  EXPECT_EQ(HistoryLists().Entries(11), (Lines{"other list"}));
}

// The list of a UTF-8 line holds its texts as they are in memory; those
// code page 866 can hold also go to the area the settings file keeps.
TEST_F(HistoryTest, AUtf8LinesListKeepsAnyText) {
  auto* u = dialog->Insert(std::make_unique<TInputLine>(TRect(3, 1, 34, 2), 80, LineData::kUtf8));
  dialog->Insert(std::make_unique<THistory>(TRect(34, 1, 37, 2), u, 12));
  u->Focus();
  Type("«ёлка»");
  Key(kbTab);
  Run();
  u->Focus();
  Type("ёлка");
  Key(kbTab);
  Run();
  EXPECT_EQ(HistoryLists().Utf8Entries(12), (Lines{"ёлка", "«ёлка»"}));
  EXPECT_EQ(HistoryLists().Entries(12), (Lines{"\xf1\xab\xaa\xa0"})) << "only ёлка, in code page 866";
  u->Focus();
  RunModal(
      [&] {
        Key(kbDown);
        Run();
        return std::uint16_t{0};
      },
      [&] {
        EXPECT_EQ(Row(2, 2, 10), "║ ёлка  ");
        EXPECT_EQ(Row(3, 2, 10), "║ «ёлка»");
        Key(kbEnter);
      });
  EXPECT_EQ(u->Utf8Text(), "«ёлка»");
}

}  // namespace
}  // namespace vx::ui::controls_test

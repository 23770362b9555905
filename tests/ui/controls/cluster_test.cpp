#include "ui/controls/cluster.h"

#include <gtest/gtest.h>

#include "harness.h"
#include "ui/controls/input_line.h"

namespace vx::ui::controls_test {
namespace {

using Lines = std::vector<std::string>;

// Check boxes in two columns at screen (3, 3)..(33, 5) and radio buttons at
// (3, 6)..(20, 9) in a dialog at the desktop's corner, after an input line.
class ClusterTest : public ControlsTest {
 public:
  void SetUp() override {
    ControlsTest::SetUp();
    auto d = std::make_unique<TDialog>(TRect(0, 0, 40, 12), "");
    line = d->Insert(std::make_unique<TInputLine>(TRect(22, 6, 30, 7), 5));
    boxes = d->Insert(std::make_unique<TCheckBoxes>(
        TRect(3, 2, 35, 4), Lines{C("~Р~егистр"), C("~С~лово"), C("~П~одтверждение"), C("~В~се")}));
    radios = d->Insert(
        std::make_unique<TRadioButtons>(TRect(3, 5, 20, 8), Lines{C("~Г~радусы"), C("Ра~д~ианы"), C("Определить")}));
    dialog = Show(std::move(d));
  }
  TDialog* dialog = nullptr;
  TInputLine* line = nullptr;
  TCheckBoxes* boxes = nullptr;
  TRadioButtons* radios = nullptr;
};

TEST_F(ClusterTest, ItemsRunDownColumnsWithTheirMarkers) {
  const std::uint16_t marks = 0b0101;
  boxes->SetData(&marks);
  const std::uint16_t second = 1;
  radios->SetData(&second);
  Run();
  const Lines expected = {
      " [X] Регистр  [X] Подтверждение ",
      " [ ] Слово    [ ] Все           ",
      "",
      " ( ) Градусы      ",
      " (•) Радианы      ",
      " ( ) Определить   ",
  };
  EXPECT_EQ(Rows(3, 3, 35, 5), Lines(expected.begin(), expected.begin() + 2));
  // Each item's columns: " [X] " then the text, one blank after the longest.
  EXPECT_EQ(Rows(3, 6, 21, 9), Lines(expected.begin() + 3, expected.end()));
  EXPECT_EQ(Entries(3, 3, 35), "16x5 18x1 16x12 18x1 16x13");
}

TEST_F(ClusterTest, KeysMoveTheCursorAndSpaceMarks) {
  boxes->Focus();
  Key(kbSpace);  // item 0
  Key(kbRight);  // item 2, in the next column
  Key(kbSpace);
  Key(kbDown);  // item 3
  Key(kbDown);  // wraps to item 0
  Key(kbSpace);
  Run();
  EXPECT_EQ(boxes->Value(), 0b0100);
  EXPECT_EQ(boxes->Sel(), 0);
  EXPECT_EQ(Entries(3, 3, 35), "17x5 18x1 17x7 16x5 18x1 16x13") << "the focused item is lit";
  EXPECT_EQ(Cursor().x, 3 + 2);
  radios->Focus();
  Key(kbDown);
  Key(kbDown);
  Run();
  EXPECT_EQ(radios->Value(), 2) << "radio buttons choose as the cursor moves";
  Key(kbUp);
  Key(kbUp);
  Key(kbUp);
  Run();
  EXPECT_EQ(radios->Value(), 2) << "Up wraps from the first to the last";
}

TEST_F(ClusterTest, HotLettersFocusTheClusterAndMarkTheirItem) {
  Key(kbAltG);  // П is on the G key
  Run();
  EXPECT_EQ(dialog->Current(), boxes);
  EXPECT_EQ(boxes->Value(), 0b0100);
  Type("c");  // the key of с in the other layout: not the letter shown
  Run();
  EXPECT_EQ(boxes->Value(), 0b0100);
  Type("С");  // the shown letter, plain, while the cluster has the focus
  Run();
  EXPECT_EQ(boxes->Value(), 0b0110);
  Key(kbAltL);  // Д of "Ра~д~ианы"
  Run();
  EXPECT_EQ(dialog->Current(), radios);
  EXPECT_EQ(radios->Value(), 1);
  line->Focus();
  Type("u");  // the key of г goes into the input line
  Run();
  EXPECT_EQ(radios->Value(), 1);
  EXPECT_EQ(line->Text(), "u");
}

TEST_F(ClusterTest, AClickMarksTheItemReleasedOn) {
  Click(20, 3);  // "Подтверждение", item 2
  Run();
  EXPECT_EQ(boxes->Value(), 0b0100);
  EXPECT_EQ(dialog->Current(), boxes);
  Press(6, 3);
  Release(6, 4);  // released on another item: nothing
  Run();
  EXPECT_EQ(boxes->Value(), 0b0100);
  Click(8, 8);
  Run();
  EXPECT_EQ(radios->Value(), 2);
  std::uint16_t data = 0;
  radios->GetData(&data);
  EXPECT_EQ(data, 2);
}

}  // namespace
}  // namespace vx::ui::controls_test

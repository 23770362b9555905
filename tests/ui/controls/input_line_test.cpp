#include "ui/controls/input_line.h"

#include <gtest/gtest.h>

#include "harness.h"
#include "ui/controls/button.h"
#include "ui/core/commands.h"

namespace vx::ui::controls_test {
namespace {

// An input line of 8 text columns (screen columns 3..12 of row 3) in a
// dialog at the desktop's corner, followed by a button to move the focus to.
class InputLineTest : public ControlsTest {
 public:
  void SetUp() override {
    ControlsTest::SetUp();
    auto d = std::make_unique<TDialog>(TRect(0, 0, 30, 8), "");
    line = d->Insert(std::make_unique<TInputLine>(TRect(3, 2, 13, 3), 20));
    d->Insert(std::make_unique<TButton>(TRect(3, 4, 13, 6), "O~K~", cmOK, bfDefault));
    dialog = Show(std::move(d));
  }
  std::string Shown() const { return Row(3, 3, 13); }
  int CursorColumn() const { return Cursor().x - 3; }
  TDialog* dialog = nullptr;
  TInputLine* line = nullptr;
};

TEST_F(InputLineTest, LongTextScrollsWithArrowsAtTheHiddenSides) {
  Type("hello world!");
  Run();
  EXPECT_EQ(Shown(), "◄o world! ");
  EXPECT_EQ(CursorColumn(), 9);
  EXPECT_EQ(Entries(3, 3, 13), "21x1 19x9");
  Key(kbHome);
  Run();
  EXPECT_EQ(Shown(), " hello wo►");
  EXPECT_EQ(CursorColumn(), 1);
  for (int i = 0; i < 9; ++i) Key(kbRight);
  Run();
  EXPECT_EQ(Shown(), "◄ello wor►");
  EXPECT_EQ(CursorColumn(), 9);
}

TEST_F(InputLineTest, EditingKeys) {
  struct Case {
    const char* name;
    std::vector<std::uint16_t> keys;
    std::string typed_after;
    std::string text;
    int cursor;
  };
  // Each case starts from "abcdef" with the cursor at the end and no selection.
  const Case cases[] = {
      {"Backspace", {kbBack}, "", "abcde", 5},
      {"Left, Left, Del", {kbLeft, kbLeft, kbDel}, "", "abcdf", 4},
      {"Home then typing inserts", {kbHome}, "xy", "xyabcdef", 2},
      {"Ins then typing overwrites", {kbHome, kbIns}, "XY", "XYcdef", 2},
      {"Shift+Left twice selects, typing replaces", {kbLeft, kbLeft}, "Z", "abcdZ", 5},
      {"Ctrl+Left to the word start", {kbCtrlLeft}, "", "abcdef", 0},
      {"Ctrl+Y clears", {kbCtrlY}, "", "", 0},
      {"End after Home", {kbHome, kbEnd}, "", "abcdef", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    line->SetText("abcdef");
    if (!line->Editor().InsertMode()) Key(kbIns);
    const bool shift = std::string(c.name).starts_with("Shift");
    for (std::uint16_t k : c.keys) Key(k, shift ? kShiftLeft : 0);
    Type(c.typed_after);
    Run();
    EXPECT_EQ(line->Text(), c.text);
    EXPECT_EQ(line->CurPos(), c.cursor);
  }
}

TEST_F(InputLineTest, ShiftArrowsSelectAndOverwriteShowsABlockCursor) {
  Type("abcdef");
  Key(kbHome);
  Key(kbRight, kShiftLeft);
  Key(kbRight, kShiftLeft);
  Run();
  EXPECT_EQ(Entries(3, 3, 13), "19x1 20x2 19x7");
  EXPECT_FALSE(Cursor().block);
  Key(kbIns);
  Run();
  EXPECT_TRUE(Cursor().block);
}

TEST_F(InputLineTest, TheWholeTextIsSelectedWhenTheLineGetsTheFocus) {
  Type("abc");
  Key(kbTab);
  Key(kbShiftTab);
  Run();
  EXPECT_EQ(Entries(3, 3, 13), "19x1 20x3 19x6");
  Type("z");
  Run();
  EXPECT_EQ(line->Text(), "z");
}

TEST_F(InputLineTest, TypingStopsAtTheMaximumLength) {
  Type("0123456789abcdefghijKLMN");
  Run();
  EXPECT_EQ(line->Text(), "0123456789abcdefghij");
}

TEST_F(InputLineTest, MouseClickPlacesTheCursorAndDraggingSelects) {
  Type("abcdef");
  Click(6, 3);  // on "c"
  Run();
  EXPECT_EQ(line->CurPos(), 2);
  EXPECT_FALSE(line->Editor().HasSelection());
  Press(5, 3);
  Drag(7, 3);
  Drag(8, 3);
  Release(8, 3);
  Run();
  EXPECT_EQ(line->Editor().SelStart(), 1);
  EXPECT_EQ(line->Editor().SelEnd(), 4);
  Click(12, 3);  // beyond the text: the end
  Run();
  EXPECT_EQ(line->CurPos(), 6);
  DoubleClick(5, 3);
  Run();
  EXPECT_EQ(line->Editor().SelStart(), 0);
  EXPECT_EQ(line->Editor().SelEnd(), 6);
}

TEST_F(InputLineTest, DraggingBeyondTheLeftEdgeScrollsBack) {
  Type("0123456789abc");
  Run();
  EXPECT_EQ(line->Editor().FirstPos(), 5);
  Press(4, 3);
  Drag(2, 3);
  Drag(1, 3);
  Drag(0, 3);
  Release(0, 3);
  Run();
  EXPECT_EQ(line->Editor().FirstPos(), 2);
  EXPECT_EQ(line->CurPos(), 2);
  EXPECT_EQ(line->Editor().SelEnd(), 5);
}

TEST_F(InputLineTest, SetCurPosDropsTheSelection) {
  const ShortString data("2+2");
  line->SetData(&data);
  EXPECT_TRUE(line->Editor().HasSelection());
  line->SetCurPos(1);
  EXPECT_FALSE(line->Editor().HasSelection());
  EXPECT_EQ(line->CurPos(), 1);
}

// A line holding UTF-8 takes every character, moves and deletes by
// characters and scrolls by cells: 8 text columns at screen columns 15..24.
TEST_F(InputLineTest, Utf8LineTakesAnyCharacterAndScrollsByCells) {
  auto* u = dialog->Insert(std::make_unique<TInputLine>(TRect(15, 2, 25, 3), 40, LineData::kUtf8));
  u->Focus();
  Type("ёлка€中😀");
  Run();
  EXPECT_EQ(u->Utf8Text(), "ёлка€中😀");
  EXPECT_EQ(Row(3, 15, 25), "◄лка€中😀 ");
  EXPECT_EQ(Cursor().x - 15, 9);
  Key(kbHome);
  Run();
  EXPECT_EQ(Row(3, 15, 25), " ёлка€中 ►") << "the emoji cut by the arrow's cell is a blank";
  for (int i = 0; i < 6; ++i) Key(kbRight);
  Run();
  EXPECT_EQ(Cursor().x - 15, 8) << "after the wide 中";
  Key(kbBack);
  Key(kbLeft);
  Key(kbDel);
  Run();
  EXPECT_EQ(u->Utf8Text(), "ёлка😀");
  EXPECT_EQ(u->CurPos(), 4);
  EXPECT_EQ(u->DataSize(), sizeof(std::string));
  std::string data;
  u->GetData(&data);
  EXPECT_EQ(data, "ёлка😀");
  const std::string given = "«Ёлка» — 5 €";
  u->SetData(&given);
  EXPECT_EQ(u->Text(), given);
  EXPECT_TRUE(term->Tones().empty());
}

// A combining mark moves and is deleted with its character; the maximum of
// a UTF-8 line counts bytes and never cuts a character.
TEST_F(InputLineTest, Utf8LineKeepsMarksWithTheirCharacterAndCountsBytes) {
  auto* u = dialog->Insert(std::make_unique<TInputLine>(TRect(15, 2, 25, 3), 5, LineData::kUtf8));
  u->Focus();
  Type("e\u0301x");
  Key(kbLeft);
  Key(kbLeft);
  Run();
  EXPECT_EQ(u->CurPos(), 0);
  EXPECT_EQ(Row(3, 15, 18), " e\u0301x");
  Key(kbDel);
  Key(kbEnd);
  Type("ёёё");
  Run();
  EXPECT_EQ(u->Utf8Text(), "xёё");
}

// A code page 866 line exchanges ShortStrings; a character the code page
// lacks is refused with the short bell, never dropped silently.
TEST_F(InputLineTest, Cp866LineRefusesCharactersTheCodePageLacks) {
  Type("ё€Ж");
  Run();
  EXPECT_EQ(line->Utf8Text(), "ёЖ");
  EXPECT_EQ(term->Tones(), (std::vector<HeadlessBackend::ToneRecord>{{1000, 100}}));
  ShortString data;
  line->GetData(&data);
  EXPECT_EQ(data.view(), "\xf1\x86");                   // ёЖ in code page 866
  const ShortString given("\x8f\xe0\xa8\xa2\xa5\xe2");  // Привет
  line->SetData(&given);
  Run();
  EXPECT_EQ(line->Utf8Text(), "Привет");
  EXPECT_EQ(line->Text(), given.view());
  EXPECT_EQ(Shown(), " Привет   ");
}

}  // namespace
}  // namespace vx::ui::controls_test

// What the edit window shows: tabs and columns, sideways scrolling, the
// selection's colour, the indicator, the title and the scroll bars.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "ui/controls/scroll_bar.h"
#include "ui/editor/indicator.h"

namespace vx::ui::editor_test {
namespace {

using Lines = std::vector<std::string>;

class EditorDrawTest : public EditorTest {
 protected:
  // Every palette entry is its own number, so a cell's attribute names its entry.
  void UseIndexPalette() {
    for (int i = 1; i <= kAppPaletteSize; ++i)
      app->AppPalette()[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    app->Invalidate();
    Run();
  }
  // Row y of the editor's interior (screen columns 1..38) of the 40 x 12 window.
  std::string Line(int y) const { return Row(2 + y, 1, 39); }
};

TEST_F(EditorDrawTest, WindowWithTabsIndicatorAndScrollBars) {
  Open("a\tb\n\tc|\nЖук");
  const Lines expected = {
      "╔═[■]═════════ Новый файл ═════════[↑]═╗", "║a       b                             ▲",
      "║        c                             ▒", "║Жук                                   ▒",
      "║                                      ▒",
  };
  EXPECT_EQ(Rows(0, 1, 40, 6), expected);
  EXPECT_EQ(Row(12, 0, 40), "╚═══════ 2:10 ════◄■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒►─┘");
  // The cursor stands after the "c", in insert mode (not a block).
  EXPECT_TRUE(term->Cursor().visible);
  EXPECT_EQ(term->Cursor().x, 10);
  EXPECT_EQ(term->Cursor().y, 3);
  EXPECT_FALSE(term->Cursor().block);
  Key(kbIns);
  Run();
  EXPECT_TRUE(term->Cursor().block);
}

TEST_F(EditorDrawTest, IndicatorMarksAModifiedText) {
  Open("|");
  Type("x");
  Run();
  EXPECT_EQ(Row(12, 0, 18), "╚═☼═════ 1:2 ═════");
  Key(kbAltBack);
  Run();
  EXPECT_EQ(Row(12, 0, 18), "╚═══════ 1:1 ═════");
  EXPECT_EQ(IndicatorText(TPoint{122, 12344}), " 12345:123 ");
}

TEST_F(EditorDrawTest, IndicatorShowsAColumnOfSevenDigitsWhole) {
  // The colon keeps its column while the text fits; a longer text moves left
  // rather than losing the last digits of the column.
  Open(std::string(1200000, 'x') + "|");
  EXPECT_EQ(Row(12, 0, 18), "╚════ 1:1200001 ══");
}

// Wide characters take two cells with the cursor and the indicator after
// them, a combining mark sits on its base, an invalid byte shows as the
// replacement mark, and a wide character the view's edge cuts shows as blanks.
TEST_F(EditorDrawTest, WideCharactersMarksAndInvalidBytes) {
  Open("中文 😀|x\ne\u0301\xFF€\n" + std::string(37, '-') + "中");
  EXPECT_EQ(Line(0), "中文 😀x" + std::string(30, ' '));
  EXPECT_EQ(Line(1), "e\u0301�€" + std::string(35, ' '));
  EXPECT_EQ(Line(2), std::string(37, '-') + " ");  // never half of 中
  EXPECT_EQ(term->Cursor().x, 1 + 7);
  EXPECT_EQ(term->Cursor().y, 2);
  EXPECT_EQ(Row(12, 0, 18), "╚═══════ 1:8 ═════");
  Key(kbRight);
  Key(kbDown);
  Run();
  EXPECT_EQ(Row(12, 0, 18), "╚═══════ 2:4 ═════");
  EXPECT_EQ(FormatMarked(*Editor()), "中文 😀x\ne\u0301\xFF€|\n" + std::string(37, '-') + "中");
}

TEST_F(EditorDrawTest, ColumnsFollowTabStops) {
  Open("|x\ty\n1234567\tz\n12345678\tw\n\t\tq");
  EXPECT_EQ(Line(0), "x       y                             ");
  EXPECT_EQ(Line(1), "1234567 z                             ");
  EXPECT_EQ(Line(2), "12345678        w                     ");
  EXPECT_EQ(Line(3), "                q                     ");
  // Down from the end of "x<tab>y" (column 9) keeps that screen column; inside
  // a tab the cursor stands before the tab.
  Key(kbEnd);
  Key(kbDown);
  Run();
  EXPECT_EQ(Editor()->CursorLocation(), (TPoint{9, 1}));
  Key(kbDown);
  Key(kbDown);
  Run();
  EXPECT_EQ(Editor()->CursorLocation(), (TPoint{8, 3}));
  EXPECT_EQ(FormatMarked(*Editor()), "x\ty\n1234567\tz\n12345678\tw\n\t|\tq");
}

TEST_F(EditorDrawTest, LongLinesScrollSideways) {
  std::string line;
  for (int i = 0; i < 60; ++i) line += static_cast<char>('0' + i % 10);
  Open(line + "|\nshort");
  // The cursor after column 60 went past the right edge: the view jumps a
  // quarter of its width (9 columns) further than needed.
  EXPECT_EQ(Editor()->Delta().x, 23 + 9);
  EXPECT_EQ(Line(0), line.substr(32) + std::string(10, ' '));
  EXPECT_EQ(Line(1), std::string(38, ' '));
  EXPECT_EQ(term->Cursor().x, 1 + 60 - 32);
  // Typing on stays inside the view without scrolling.
  Type("abcdefghi");
  Run();
  EXPECT_EQ(Editor()->Delta().x, 32);
  Type("j");
  Run();
  EXPECT_EQ(Editor()->Delta().x, 32 + 10);
  Key(kbHome);
  Run();
  EXPECT_EQ(Editor()->Delta().x, 0);
  EXPECT_EQ(Line(0), line.substr(0, 38));
  EXPECT_EQ(Line(1), "short" + std::string(33, ' '));
}

TEST_F(EditorDrawTest, LeavingTheViewUpOrDownJumpsThreeQuartersOfItsHeight) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += "line " + std::to_string(i) + "\n";
  Open("|" + text);
  const int rows = Editor()->size.y;
  const int jump = rows * 3 / 4;
  for (int i = 0; i < rows - 1; ++i) Key(kbDown);
  Run();
  EXPECT_EQ(Editor()->Delta().y, 0);  // the bottom line, still in view
  Key(kbDown);
  Run();
  // One line past the bottom: the view moves three quarters of its height
  // further, so the cursor's line is a quarter of the way down.
  EXPECT_EQ(Editor()->Delta().y, 1 + jump);
  EXPECT_EQ(term->Cursor().y - Editor()->MakeGlobal(TPoint{0, 0}).y, rows - 1 - jump);
  EXPECT_EQ(Line(0).substr(0, 7), "line " + std::to_string(1 + jump) + (1 + jump < 10 ? " " : ""));
  // Back up past the top: the same jump the other way, never before line 0.
  for (int i = 0; i <= rows - 1 - jump; ++i) Key(kbUp);
  Run();
  EXPECT_EQ(Editor()->CursorLocation().y, jump);
  EXPECT_EQ(Editor()->Delta().y, 0);  // three quarters above the cursor's line
}

TEST_F(EditorDrawTest, SelectionInItsOwnColour) {
  UseIndexPalette();
  Open("ab^cd\nef|gh");
  // Normal text is window entry 6 (application entry 13), selected 7 (14);
  // the selected line break shows as one selected cell.
  EXPECT_EQ(term->AttrRow(2).substr(2, 14), "0D0D0E0E0E0D0D");
  EXPECT_EQ(term->AttrRow(3).substr(2, 10), "0E0E0D0D0D");
}

TEST_F(EditorDrawTest, ScrollBarsFollowTheCursorAndMoveTheView) {
  std::string text;
  for (int i = 0; i < 50; ++i) text += "line " + std::to_string(i) + "\n";
  Open("|" + text);
  TScrollBar* v_bar = nullptr;
  for (TView* v : window_->Children())
    if (auto* bar = dynamic_cast<TScrollBar*>(v); bar != nullptr && bar->Vertical()) v_bar = bar;
  ASSERT_NE(v_bar, nullptr);
  EXPECT_EQ(v_bar->Max(), 41);  // 51 lines, 10 shown
  Key(kbCtrlPgDn);
  Run();
  EXPECT_EQ(v_bar->Value(), 41);
  // Dragging the bar's value scrolls the view but leaves the cursor.
  v_bar->SetValue(5);
  Run();
  EXPECT_EQ(Editor()->Delta().y, 5);
  EXPECT_EQ(Line(0).substr(0, 6), "line 5");
  EXPECT_EQ(Editor()->CursorLocation().y, 50);
  EXPECT_FALSE(term->Cursor().visible);  // out of view
}

TEST_F(EditorDrawTest, InactiveWindowHidesItsFrameParts) {
  Open("|abc");
  auto second = std::make_unique<TEditWindow>(TRect(40, 0, 80, 12), "", wnNoNumber);
  app->InsertWindow(std::move(second));
  Run();
  // The first window is passive: single frame line, no indicator, no bars.
  EXPECT_EQ(Row(12, 0, 40), "└──────────────────────────────────────┘");
  EXPECT_EQ(Row(2, 39, 40), "│");
  EXPECT_EQ(Row(12, 40, 80), "╚═══════ 1:1 ═════◄■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒►─┘");
}

}  // namespace
}  // namespace vx::ui::editor_test

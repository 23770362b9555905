// The menu bar and its boxes, by keyboard (both layouts) and by mouse.
// Bar items: " Файл " at columns 1..6, " Правка " at 7..14, " Test " at 15..20.

#include "test_app.h"

namespace vx::ui::testing {
namespace {

using Commands = std::vector<std::uint16_t>;

class MenuTest : public AppTest {
 protected:
  // The screen rows 0..rows-1 at the first idle pass (inside the menu loop),
  // after which `then` keys are posted.
  void SnapshotAtIdle(int rows, std::vector<std::uint16_t> then) {
    app->on_idle = [this, rows, then] {
      snapshot_.clear();
      for (int y = 0; y < rows; ++y) snapshot_.push_back(Row(y));
      app->on_idle = nullptr;
      for (std::uint16_t k : then) term->PushKey(k);
    };
  }
  std::vector<std::string> snapshot_;
};

TEST_F(MenuTest, F8HighlightsTheBarAndEnterDropsTheMenu) {
  UseIndexPalette();
  Key(kbF8);
  SnapshotAtIdle(2, {kbRight, kbEnter, kbDown, kbEnter});
  Run();
  ASSERT_EQ(snapshot_.size(), 2u);
  EXPECT_EQ(snapshot_[1].find("┌"), std::string::npos) << "highlighted, not dropped";
  EXPECT_EQ(app->commands, (Commands{cmCopy}));
  EXPECT_EQ(Colors(0, 0, 8), "2x2 4x1 2x5") << "the bar is plain again afterwards";
}

TEST_F(MenuTest, TheOpenMenuShowsItsItemsShortcutsAndHighlight) {
  Key(kbAltG);  // Alt on the key of П: "Правка"
  std::vector<std::string> colours;
  app->on_idle = [&] {
    for (int y = 0; y < 6; ++y) snapshot_.push_back(Row(y, 0, 33));
    UseIndexPalette();
    colours = {Colors(0, 7, 15), Colors(2, 8, 31), Colors(3, 8, 31)};
    app->on_idle = nullptr;
    term->PushKey(kbEsc);
    term->PushKey(kbEsc);
  };
  Run();
  EXPECT_EQ(snapshot_, (std::vector<std::string>{
                           "  Файл  Правка  Test             ",
                           "░░░░░░░┌───────────────────────┐░",
                           "░░░░░░░│ Вырезать    Shift+Del │░",
                           "░░░░░░░│ Копировать   Ctrl+Ins │░",
                           "░░░░░░░│ Ещё                 ► │░",
                           "░░░░░░░└───────────────────────┘░",
                       }));
  EXPECT_EQ(colours[0], "5x1 7x1 5x6") << "selected bar item, its hot letter";
  EXPECT_EQ(colours[1], "5x1 7x1 5x21") << "the first item is highlighted";
  EXPECT_EQ(colours[2], "2x1 4x1 2x21");
  EXPECT_TRUE(app->commands.empty());
}

TEST_F(MenuTest, HotLettersWorkInBothKeyboardLayouts) {
  struct Case {
    const char* typed_bar;   // picks "Правка"
    const char* typed_item;  // picks "Копировать"
  };
  for (const Case& c : {Case{"п", "к"}, Case{"П", "К"}, Case{"g", "r"}, Case{"G", "R"}}) {
    SCOPED_TRACE(c.typed_bar);
    app->commands.clear();
    Key(kbF8);
    Type(c.typed_bar);
    Type(c.typed_item);
    Run();
    EXPECT_EQ(app->commands, (Commands{cmCopy}));
  }
}

TEST_F(MenuTest, AltLettersOpenMenusFromAnywhereAndSwitchBetweenThem) {
  Key(kbAltA);  // Ф is on A
  Key(kbAltT);  // switches to "Test" while "Файл" is open
  Key(kbDown);
  Key(kbEnter);
  Run();
  EXPECT_EQ(app->commands, (Commands{cmTestB}));
}

TEST_F(MenuTest, ABarItemWithoutASubmenuIssuesItsCommandAtOnce) {
  app->MenuBar()->Menu()->items.push_back(TMenuItem("~Z~ap", cmTestA, kbNoKey));
  Key(kbAltZ);
  Run();
  EXPECT_EQ(app->commands, (Commands{cmTestA}));
  Key(kbF8);
  Key(kbLeft);  // wraps to "Zap"
  Key(kbEnter);
  Click(23, 0);
  Run();
  EXPECT_EQ(app->commands, (Commands{cmTestA, cmTestA, cmTestA}));
}

TEST_F(MenuTest, ArrowsWalkTheBarAndTheBoxesAndEscClosesOneLevelAtATime) {
  Key(kbF8);
  Key(kbEnter);  // Файл dropped
  Key(kbRight);  // Правка dropped
  Key(kbRight);  // Test
  Key(kbRight);  // wraps to Файл
  Key(kbLeft);   // back to Test
  Key(kbEsc);    // box closed, bar still active
  SnapshotAtIdle(3, {kbLeft, kbEnter, kbDown, kbDown, kbRight, kbEnter});
  Run();
  ASSERT_EQ(snapshot_.size(), 3u);
  EXPECT_EQ(snapshot_[1].find("┌"), std::string::npos) << "no box after Esc";
  EXPECT_EQ(app->commands, (Commands{cmTestC})) << "Правка > Ещё > Command C";
}

TEST_F(MenuTest, LeftInANestedBoxReturnsToItsParent) {
  Key(kbAltG);
  Key(kbUp);     // wraps to "Ещё"
  Key(kbEnter);  // nested box
  Key(kbLeft);   // back in Правка
  Key(kbUp);     // Копировать
  Key(kbEnter);
  Run();
  EXPECT_EQ(app->commands, (Commands{cmCopy}));
}

TEST_F(MenuTest, ShortcutKeysIssueEnabledCommandsWithoutOpeningTheMenu) {
  Key(kbAltB);
  Key(kbF3);
  Key(kbShiftDel);
  Run();
  EXPECT_EQ(app->commands, (Commands{cmTestB, cmOpen, cmCut}));
  app->commands.clear();
  TView::DisableCommand(cmCut);
  Key(kbShiftDel);
  Run();
  EXPECT_TRUE(app->commands.empty());
}

TEST_F(MenuTest, DisabledItemsAreGreyedAndCannotBeChosen) {
  TView::DisableCommand(cmCut);
  Key(kbAltG);
  std::string first_item;
  app->on_idle = [&] {
    UseIndexPalette();
    first_item = Colors(2, 8, 31);
    app->on_idle = nullptr;
    term->PushKey(kbEnter);  // on the disabled item: nothing
    term->PushText("в");     // its hot letter: nothing either
    term->PushKey(kbDown);
    term->PushKey(kbEnter);
  };
  Run();
  EXPECT_EQ(first_item, "6x23") << "selected and disabled";
  EXPECT_EQ(app->commands, (Commands{cmCopy}));
}

TEST_F(MenuTest, ClickingOpensAMenuAndClickingAnItemChoosesIt) {
  Click(17, 0);  // "Test": pressed and released on the bar, the box stays open
  Click(10, 0);  // "Правка" instead
  Click(10, 3);  // "Копировать"
  Run();
  EXPECT_EQ(app->commands, (Commands{cmCopy}));
}

TEST_F(MenuTest, PressDragAndReleaseChoosesTheItemUnderTheMouse) {
  Press(3, 0);  // Файл
  Drag(10, 0);  // over Правка: its box replaces Файл's
  Drag(10, 2);
  Drag(10, 3);
  Release(10, 3);
  Run();
  EXPECT_EQ(app->commands, (Commands{cmCopy}));
}

TEST_F(MenuTest, AClickOutsideClosesTheMenus) {
  Click(3, 0);
  Click(60, 15);
  Run();
  EXPECT_EQ(Row(1, 0, 4), "░░░░");
  EXPECT_TRUE(app->commands.empty());
  Key(kbF3);
  Run();
  EXPECT_EQ(app->commands, (Commands{cmOpen})) << "the loop is back to normal";
}

TEST_F(MenuTest, AStatusLineCommandClosesTheMenusAndRuns) {
  Key(kbAltA);
  Key(kbF2);
  Run();
  EXPECT_EQ(app->commands, (Commands{cmSave}));
  EXPECT_EQ(Row(1, 0, 4), "░░░░");
}

}  // namespace
}  // namespace vx::ui::testing

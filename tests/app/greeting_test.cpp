// The greeting dialog and the box-centring routine.

#include "app/greeting.h"
#include "harness.h"
#include "ui/core/desktop.h"

namespace vx::app_test {
namespace {

using namespace ui;

// Make starts the application without the greeting, so each test here opens it itself through
// Greet or builds it alone.
class GreetingTest : public WorkspaceTest {
 protected:
  void SetUp() override {
    WorkspaceTest::SetUp();
    Make();
  }
  // Shows the greeting, runs `while_open` once it is drawn, then presses `key`.
  void Greet(std::uint16_t key, const std::function<void()>& while_open = {}) {
    // The first callable blocks in ShowGreeting's modal loop; the single step runs while that loop
    // waits, then its key closes the dialog so ShowGreeting returns.
    RunSteps(
        [&] {
          app->ShowGreeting();
          return std::uint16_t{0};
        },
        {[&] {
          if (while_open) while_open();
          Key(key);
        }});
  }
};

TEST_F(GreetingTest, CentredWithThreeCentredLinesAndAnOkButton) {
  std::vector<std::string> rows;
  Greet(kbEsc, [&] {
    // Screen rows 6 to 17 hold the dialog: the desktop begins at screen row 1, so desktop rows 5
    // to 17 move down by one.
    rows = Rows(22, 6, 58, 18);
    EXPECT_NE(app->GreetingDialog, nullptr);
    EXPECT_EQ(app->ModalTop(), app->GreetingDialog);
    // 36 by 12 on the 80 by 23 desktop: x = 40 − 36/2 = 22 and y = 11 − 12/2 = 5.
    EXPECT_EQ(app->GreetingDialog->GetBounds(), TRect(22, 5, 58, 17));  // desktop coordinates
  });
  // The OK row and the ▀ row below it are dialog rows 9 and 10, the button's bounds in
  // ButtonIsTheOnlySelectableView; ▄ and ▀ draw its shadow.
  const std::vector<std::string> expected = {
      "╔═[■]══════════════════════════════╗", "║                                  ║",
      "║         Добро пожаловать         ║", "║            в varnelix            ║",
      "║    (блокнот с набором утилит)    ║", "║                                  ║",
      "║                                  ║", "║                                  ║",
      "║                                  ║", "║               OK   ▄             ║",
      "║             ▀▀▀▀▀▀▀▀             ║", "╚══════════════════════════════════╝",
  };
  EXPECT_EQ(rows, expected);
}

TEST_F(GreetingTest, EveryWayOfClosingItEndsTheDialog) {
  // Taken before any greeting, so a dialog left inserted after closing would show as an extra
  // child.
  const std::vector<TView*> before = app->DeskTop()->Children();
  const std::uint16_t keys[] = {kbEsc, kbEnter, kbSpace, kbAltO};
  for (std::uint16_t key : keys) {
    SCOPED_TRACE(key);
    Greet(key);
    EXPECT_EQ(app->GreetingDialog, nullptr);
    EXPECT_EQ(app->ModalTop(), app.get());
    // Nothing of the dialog is left on the desktop.
    EXPECT_EQ(app->DeskTop()->Children(), before);
  }
}

TEST_F(GreetingTest, ButtonIsTheOnlySelectableView) {
  // Built without being shown, so size, options and children can be checked before any centring
  // runs.
  auto dialog = MakeGreetingDialog();
  EXPECT_EQ(dialog->size, (TPoint{36, 12}));
  EXPECT_TRUE(dialog->title.empty());
  EXPECT_EQ(dialog->options & ofCentered, ofCentered);
  int selectable = 0;
  for (TView* v : dialog->Children())
    if (v->options & ofSelectable) {
      ++selectable;
      EXPECT_EQ(v->GetBounds(), TRect(12, 9, 22, 11));
    }
  EXPECT_EQ(selectable, 1);
}

// 80 by 23 is the desktop of the 80 by 25 screen, without the menu and status lines. Every case
// fits origin = (40 − w/2, 11 − h/2) with halves truncated: 31 by 9 gives (40 − 15, 11 − 4) = (25,
// 7).
TEST(CenterOnDesktop, CentresOnAnEightyByTwentyThreeDesktop) {
  const struct {
    int w, h;
    TRect r;
  } cases[] = {
      {30, 8, TRect(25, 7, 55, 15)}, {80, 22, TRect(0, 0, 80, 22)}, {36, 12, TRect(22, 5, 58, 17)},
      {1, 1, TRect(40, 11, 41, 12)}, {31, 9, TRect(25, 7, 56, 16)},  // odd sizes round the origin up
  };
  for (const auto& c : cases) {
    // Labels each case by its size, 31 by 9 as 3109.
    SCOPED_TRACE(c.w * 100 + c.h);
    EXPECT_EQ(CenterOnDesktop(static_cast<std::uint8_t>(c.w), static_cast<std::uint8_t>(c.h)), c.r);
  }
}

TEST_F(GreetingTest, ShownAtTheEndOfConstructionByDefault) {
  auto backend = std::make_unique<HeadlessBackend>(80, 25, true);
  HeadlessBackend* t = backend.get();
  // Pushed before the constructor runs, since the constructor does not return until the greeting
  // it shows is closed; PendingInput of 0 afterwards shows the greeting took it.
  t->PushKey(kbEnter);  // answers the greeting the constructor runs
  app.reset();
  TestWorkspace started(std::move(backend), WorkspaceStartOptions{});
  EXPECT_EQ(t->PendingInput(), 0u);
  EXPECT_EQ(started.GreetingDialog, nullptr);
  EXPECT_EQ(started.ModalTop(), &started);
  started.UpdateScreen();
  // The menu bar's "Файл" on row 0 shows the constructor finished and the screen composes
  // normally.
  EXPECT_NE(t->RowUtf8(0).find("Файл"), std::string::npos);
}

}  // namespace
}  // namespace vx::app_test

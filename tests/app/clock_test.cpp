// TMenuClock: the text, when it redraws, where it stands, and that it runs
// in every idle pass, also inside a modal dialog.

#include <algorithm>
#include <set>

#include "app/menu_clock.h"
#include "harness.h"

namespace vx::app_test {
namespace {

using namespace ui;

TEST(MenuClockFormat, TwoDigitsAtLeastJoinedByColons) {
  const TMenuClock clock(TRect(0, 0, 9, 1));
  const struct {
    int h, m, s;
    const char* text;
  } cases[] = {
      {9, 5, 7, "09:05:07"},  {0, 0, 0, "00:00:00"},    {23, 59, 59, "23:59:59"},
      {10, 0, 9, "10:00:09"}, {100, 5, 7, "100:05:07"},  // three digits are written whole
  };
  for (const auto& c : cases) EXPECT_EQ(clock.FormatTime(c.h, c.m, c.s), c.text);
}

TEST(MenuClockFields, StartNeverDrawn) {
  const TMenuClock clock(MenuClockBounds(TRect(0, 0, 80, 25)));
  EXPECT_EQ(clock.GetBounds(), TRect(71, 0, 80, 1));
  EXPECT_EQ(clock.MinChange, 1);
  for (std::uint16_t w : clock.ShownTime) EXPECT_EQ(w, 0xFFFF);
  EXPECT_TRUE(clock.TimeText.empty());
}

class ClockTest : public WorkspaceTest {};

TEST_F(ClockTest, ShowsTheTimeInColumns71To78AndFollowsTheSecond) {
  Make();
  EXPECT_EQ(Row(0, 71, 80), "09:05:07 ");
  EXPECT_EQ(app->MenuClock->ShownTime[3], 9);
  EXPECT_EQ(app->MenuClock->ShownTime[4], 5);
  EXPECT_EQ(app->MenuClock->ShownTime[5], 7);
  EXPECT_EQ(app->MenuClock->ShownTime[0], 0xFFFF);  // the date is never written
  // The clock takes the colour of normal menu text, blank column 79 included.
  for (int x = 71; x < 80; ++x) EXPECT_EQ(AttrAt(x, 0), app->AppPalette()[2]) << x;

  term->AdvanceClock(400);
  IdlePass();
  EXPECT_EQ(Row(0, 71, 80), "09:05:07 ");
  term->AdvanceClock(600);
  IdlePass();
  EXPECT_EQ(Row(0, 71, 80), "09:05:08 ");
  term->SetLocalTime(23, 59, 59);
  IdlePass();
  EXPECT_EQ(Row(0, 71, 80), "23:59:59 ");
  term->AdvanceClock(1000);
  IdlePass();
  EXPECT_EQ(Row(0, 71, 80), "00:00:00 ");
}

TEST_F(ClockTest, RedrawsOnlyWhenTheSecondChangesByMinChange) {
  Make();
  TMenuClock& clock = *app->MenuClock;
  clock.MinChange = 2;
  term->AdvanceClock(1000);  // 09:05:08: one second is less than MinChange
  clock.Tick();
  EXPECT_EQ(clock.TimeText, "09:05:07");
  term->AdvanceClock(1000);  // 09:05:09
  clock.Tick();
  EXPECT_EQ(clock.TimeText, "09:05:09");
  // The difference is taken modulo 65536: from second 59 back to 0 is 1.
  clock.MinChange = 1;
  term->SetLocalTime(9, 5, 59);
  clock.Tick();
  term->SetLocalTime(9, 6, 0);
  clock.Tick();
  EXPECT_EQ(clock.TimeText, "09:06:00");
  // The same second again: nothing is drawn anew.
  app->UpdateScreen();
  const int presents = term->PresentCount();
  clock.Tick();
  app->UpdateScreen();
  EXPECT_EQ(term->PresentCount(), presents);
}

TEST_F(ClockTest, StaysOverTheLastNineColumnsOfWiderScreensAndResizes) {
  Make(100, 30);
  EXPECT_EQ(Row(0, 91, 100), "09:05:07 ");
  EXPECT_EQ(app->MenuClock->GetBounds(), TRect(91, 0, 100, 1));
  term->PushResize(132, 43);
  Run();
  IdlePass();
  EXPECT_EQ(app->MenuClock->GetBounds(), TRect(123, 0, 132, 1));
  EXPECT_EQ(Row(0, 123, 132), "09:05:07 ");
  EXPECT_EQ(Row(42, 0, 10), " F1 Помощь");
  term->PushResize(80, 25);
  Run();
  EXPECT_EQ(Row(0, 71, 80), "09:05:07 ");
  EXPECT_EQ(Row(24, 0, 10), " F1 Помощь");
  // Narrower than the clock and back: the clock is whole again.
  term->PushResize(1, 25);
  Run();
  IdlePass();
  term->PushResize(80, 25);
  Run();
  IdlePass();
  EXPECT_EQ(app->MenuClock->GetBounds(), TRect(71, 0, 80, 1));
  EXPECT_EQ(Row(0, 71, 80), "09:05:07 ");
}

TEST_F(ClockTest, AdvancesWhileTheGreetingDialogWaits) {
  Make();
  std::vector<std::string> shown;
  int idles = 0;
  app->on_idle = [&] {
    EXPECT_EQ(app->ModalTop(), app->GreetingDialog);
    // The screen as composed after the previous pass.
    shown.push_back(Row(0, 71, 80));
    if (++idles == 6) term->PushKey(kbEsc);
  };
  app->ShowGreeting();
  app->on_idle = nullptr;
  // Each idle wait lets about a second pass on the fake clock while the
  // dialog waits, and the clock shows each new second.
  ASSERT_EQ(shown.size(), 6u);
  EXPECT_EQ(shown[1], "09:05:07 ");
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  const std::set<std::string> distinct(shown.begin() + 1, shown.end());
  EXPECT_EQ(distinct.size(), 3u);
  EXPECT_TRUE(distinct.count("09:05:08 ")) << "every second is shown";
}

}  // namespace
}  // namespace vx::app_test

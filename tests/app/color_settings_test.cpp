// The colour dialog from the Settings menu: a confirmed change reaches the
// application palette and every view is drawn again in it; cancelling
// changes nothing.

#include <gtest/gtest.h>

#include "app/app_commands.h"
#include "harness.h"
#include "ui/core/event.h"

namespace vx::app_test {
namespace {

using namespace vx::ui;

class ColorSettingsTest : public WorkspaceTest {
 protected:
  // Opens the dialog, moves to the menu group's first item ("Обычный",
  // entry 2), steps its foreground colour on by one and ends with `finish`.
  void ChangeMenuColour(std::uint16_t finish) {
    CommandThen(cmColorSettings, {[&] {
                                    EXPECT_NE(Row(3).find(" Цвета "), std::string::npos) << Row(3);
                                    Key(kbDown);  // the group "Меню"
                                    Key(kbTab);   // its items, "Обычный" first
                                    Key(kbTab);   // the foreground colours
                                    Key(kbRight);
                                  },
                                  [&] { Key(finish); }});
  }
};

TEST_F(ColorSettingsTest, ConfirmedColoursRedrawEverythingCancelledOnesNothing) {
  Make();
  const std::uint8_t before = app->AppPalette()[2];
  ASSERT_EQ(AttrAt(4, 0), before);  // the menu bar's normal text
  ChangeMenuColour(kbEsc);
  EXPECT_EQ(app->AppPalette()[2], before);
  EXPECT_EQ(AttrAt(4, 0), before);

  ChangeMenuColour(kbAltE);  // "~У~становить"
  const std::uint8_t after = app->AppPalette()[2];
  EXPECT_NE(after, before);
  EXPECT_EQ(after & 0xF0, before & 0xF0);  // only the foreground moved on
  EXPECT_EQ(AttrAt(4, 0), after);
  // The clock, drawn in the same palette entry, follows as well.
  EXPECT_EQ(AttrAt(72, 0), after);
  ASSERT_TRUE(app->ColorDialogSelection.has_value());
  EXPECT_EQ(app->ColorDialogSelection->Group, 1);
}

}  // namespace
}  // namespace vx::app_test

/*
 * Drives the mouse settings dialog through RunSteps(RunMouseSettings, ...) and checks it against
 * the globals it edits, ui::DoubleDelay and ui::MouseReverse. The delay bar writes DoubleDelay at
 * once while the dialog is open, and the tests show which ways of leaving keep that value and
 * which put back the one from before the dialog opened. Other tests read the double-click test
 * field by the palette entry colouring it, and check that the button-exchange check box only takes
 * effect on confirmation.
 */
#include "utilities/mouse_settings_dialog.h"

#include <functional>
#include <string>
#include <vector>

#include "harness.h"
#include "ui/core/mouse_input.h"
#include "utilities/utilities.h"

namespace vx::utilities_test {
namespace {

using Lines = std::vector<std::string>;

// The dialog is centred on the 80 x 23 desktop: its (0, 0) is screen (23, 6).
constexpr int kLeft = 23;
constexpr int kTop = 6;

class MouseSettingsTest : public UtilitiesTest {
 public:
  TMouseSettingsDialog* Dialog() const { return dynamic_cast<TMouseSettingsDialog*>(Modal()); }
  // The test field's colours: palette entry 7 when off, 8 when on.
  std::string FieldEntries() const { return Entries(kTop + 3, kLeft + 3, kLeft + 31); }
  // Finds the test field among the dialog's children by its type; also false when there is none.
  bool FieldToggled() const {
    for (ui::TView* v : Dialog()->Children()) {
      if (auto* field = dynamic_cast<TDoubleClickTest*>(v)) return field->Toggled;
    }
    return false;
  }
};

TEST_F(MouseSettingsTest, ShowsTheBarAtTheIntervalWithTheFocusOnIt) {
  const Lines expected = {
      "╔═[■]════ Настройки мыши ════════╗", "║                                ║", "║  Двойное нажатие мыши          ║",
      "║  Быстро    Средне    Медленно  ║", "║  ◄▒▒▒▒▒▒▒▒▒■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒►  ║", "║                                ║",
      "║   [ ] Инверсия кнопок          ║", "║                                ║", "║                                ║",
      "║    Установить ▄    Отмена   ▄  ║", "║    ▀▀▀▀▀▀▀▀▀▀▀▀  ▀▀▀▀▀▀▀▀▀▀▀▀  ║", "╚════════════════════════════════╝",
  };
  RunSteps(RunMouseSettings, {[&] {
             // Rows is half-open here: 34 columns and the 12 rows of the frame.
             EXPECT_EQ(Rows(kLeft, kTop, kLeft + 34, kTop + 12), expected);
             // The bar opens at the current DoubleDelay, 8 in a fresh test, and holds the focus.
             EXPECT_EQ(Dialog()->DelayBar->Value(), 8);
             EXPECT_EQ(Dialog()->Current(), Dialog()->DelayBar);
             // The label is lit by the focused bar; the field in the label colour.
             EXPECT_EQ(Entries(kTop + 2, kLeft, kLeft + 34), "2x2 8x1 9x1 8x19 2x11");
             // 7x28 is all 28 cells of the field in entry 7, the off colour.
             EXPECT_EQ(FieldEntries(), "7x28");
             Key(ui::kbEsc);
           }});
}

// Keys given to the bar (or a click on its right arrow for kbNoKey), how the
// dialog is left, and DoubleDelay while it is open and after it closed.
struct BarCase {
  const char* name;
  std::vector<std::uint16_t> keys;
  std::function<void(MouseSettingsTest&)> leave;
  // while_open is DoubleDelay read in the second step, after the keys; after is its value once
  // RunSteps has returned.
  int while_open;
  int after;
};

TEST_F(MouseSettingsTest, TheBarSetsDoubleDelayAtOnceAndCancelRestoresIt) {
  auto esc = [](MouseSettingsTest& t) { t.Key(ui::kbEsc); };
  auto enter = [](MouseSettingsTest& t) { t.Key(ui::kbEnter); };
  // The clicks land on the button labels on row 9 and on the ■ of the close icon on row 0.
  auto cancel_button = [](MouseSettingsTest& t) { t.Click(kLeft + 22, kTop + 9); };
  auto ok_button = [](MouseSettingsTest& t) { t.Click(kLeft + 8, kTop + 9); };
  auto close_icon = [](MouseSettingsTest& t) { t.Click(kLeft + 3, kTop); };
  // Every case starts at 8: Right gives 9, Left twice 6, Home 1 and End 20, so the bar spans 1 to
  // 20 in steps of one; Esc, Cancel and the close icon restore 8, while Enter and OK keep the new
  // value.
  const BarCase cases[] = {
      {"right, Esc", {ui::kbRight}, esc, 9, 8},
      {"right, Enter", {ui::kbRight}, enter, 9, 9},
      {"home, Esc", {ui::kbHome}, esc, 1, 8},
      {"home, Enter", {ui::kbHome}, enter, 1, 1},
      {"end, OK", {ui::kbEnd}, ok_button, 20, 20},
      {"left twice, Cancel", {ui::kbLeft, ui::kbLeft}, cancel_button, 6, 8},
      {"end, close icon", {ui::kbEnd}, close_icon, 20, 8},
      {"right arrow clicked, OK", {ui::kbNoKey}, ok_button, 9, 9},
      {"right arrow clicked, Esc", {ui::kbNoKey}, esc, 9, 8},
  };
  for (const BarCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset for each case, since the cases that keep a new value would otherwise carry it into the
    // next one.
    ui::DoubleDelay = 8;
    // Stays -1 if the second step never ran, so that expectation then fails.
    int seen = -1;
    RunSteps(RunMouseSettings, {[&] {
                                  for (std::uint16_t key : c.keys) {
                                    // kbNoKey stands for a click on the ► at column 30 of the
                                    // bar's row, which moves the bar up by one like Right.
                                    if (key == ui::kbNoKey)
                                      Click(kLeft + 30, kTop + 4);
                                    else
                                      Key(key);
                                  }
                                },
                                [&] {
                                  seen = ui::DoubleDelay;
                                  c.leave(*this);
                                }});
    EXPECT_EQ(seen, c.while_open);
    EXPECT_EQ(ui::DoubleDelay, c.after);
  }
}

TEST_F(MouseSettingsTest, AnIntervalOutsideTheBarShowsAtTheNearerEndAndStaysUntilMoved) {
  for (const int delay : {0, 30}) {
    SCOPED_TRACE(delay);
    ui::DoubleDelay = static_cast<std::uint16_t>(delay);
    RunSteps(RunMouseSettings, {[&] {
               // 0 is shown at the low end 1 and 30 at the high end 20.
               EXPECT_EQ(Dialog()->DelayBar->Value(), delay == 0 ? 1 : 20);
               // Enter without moving the bar keeps the out-of-range value rather than the one
               // shown.
               Key(ui::kbEnter);
             }});
    EXPECT_EQ(ui::DoubleDelay, delay);
  }
}

TEST_F(MouseSettingsTest, ADoubleClickOnTheFieldSwitchesItsColour) {
  const int x = kLeft + 12;
  const int y = kTop + 3;
  RunSteps(RunMouseSettings, {[&] {
                                // Two clicks in quick succession form a double click and switch
                                // the field to entry 8.
                                Click(x, y);
                                Click(x, y);
                              },
                              [&] {
                                EXPECT_TRUE(FieldToggled());
                                EXPECT_EQ(FieldEntries(), "8x28");
                                // The clock jump puts the next press beyond the double-click
                                // interval, so it pairs with no earlier press.
                                term->AdvanceClock(5000);
                                Click(x, y);  // a single click does nothing
                              },
                              [&] {
                                EXPECT_EQ(FieldEntries(), "8x28");
                                term->AdvanceClock(5000);
                                // After another jump, a fresh pair toggles the field back to entry
                                // 7.
                                Click(x, y);
                                Click(x, y);
                              },
                              [&] {
                                EXPECT_EQ(FieldEntries(), "7x28");
                                Key(ui::kbEsc);
                              }});
}

TEST_F(MouseSettingsTest, WithDoubleDelayZeroNoPressIsADoubleClick) {
  ui::DoubleDelay = 0;
  RunSteps(RunMouseSettings, {[&] {
                                Click(kLeft + 12, kTop + 3);
                                Click(kLeft + 12, kTop + 3);
                              },
                              [&] {
                                // With a zero interval the second press is no double click, so the
                                // field stays in entry 7, and closing with Esc leaves DoubleDelay
                                // at 0.
                                EXPECT_EQ(FieldEntries(), "7x28");
                                Key(ui::kbEsc);
                              }});
  EXPECT_EQ(ui::DoubleDelay, 0);
}

TEST_F(MouseSettingsTest, TheCheckBoxExchangesTheButtonsOnlyOnConfirmation) {
  RunSteps(RunMouseSettings, {[&] {
                                // Tab moves the focus from the bar to the check box and Space
                                // marks it.
                                Key(ui::kbTab);
                                Key(ui::kbSpace);
                              },
                              [&] {
                                EXPECT_EQ(Row(kTop + 6, kLeft + 3, kLeft + 8), " [X] ");
                                // The mark alone leaves MouseReverse unchanged while the dialog is
                                // open and after it is left with Esc.
                                EXPECT_FALSE(ui::MouseReverse);
                                Key(ui::kbEsc);
                              }});
  EXPECT_FALSE(ui::MouseReverse);
  RunSteps(RunMouseSettings, {[&] {
             Key(ui::kbTab);
             Key(ui::kbSpace);
             // Enter confirms, and only then is the exchange applied.
             Key(ui::kbEnter);
           }});
  EXPECT_TRUE(ui::MouseReverse);
  // Opened again, the box shows the exchange; clearing it and confirming undoes it.
  RunSteps(RunMouseSettings, {[&] {
             // The box opens marked according to the current MouseReverse.
             EXPECT_EQ(Row(kTop + 6, kLeft + 3, kLeft + 8), " [X] ");
             Key(ui::kbTab);
             Key(ui::kbSpace);
             Key(ui::kbEnter);
           }});
  EXPECT_FALSE(ui::MouseReverse);
}

}  // namespace
}  // namespace vx::utilities_test

/*
 * Builds dialogs with AddLabeledLine and AddButtonRow and checks the children they append after
 * the frame, in order. Each labelled line adds its input line, its label and, when a history list
 * number is given, a history button. Each button spec then adds one button, checked by bounds,
 * command, title and default flag.
 */
#include "ui/controls/dialog_layout.h"

#include <gtest/gtest.h>

#include "harness.h"
#include "ui/controls/button.h"
#include "ui/controls/history.h"
#include "ui/controls/label.h"
#include "ui/core/commands.h"

namespace vx::ui::controls_test {
namespace {

// The calculator dialog built with the helpers gives the documented bounds.
TEST(DialogHelpers, CalculatorLayout) {
  TDialog d(TRect(0, 0, 51, 13), C("Калькулятор"));
  // The label is one row above and one column left of the line, as wide as its text with tildes
  // ("Выр~а~жения:" is 12, so 2..14). The line of 40 takes 42 screen columns (3..45), and the
  // history button follows at 45..48.
  TInputLine* expr = AddLabeledLine(d, C("Выр~а~жения:"), LabelPlace::kAbove, 3, 2, 40, 255, 0);
  // Without a history number only the line and its label are added: kids[4] and kids[5].
  TInputLine* result = AddLabeledLine(d, C("~Р~езультаты:"), LabelPlace::kAbove, 3, 5, 30, 255);
  const std::string calc = C("Вы~ч~ислить");
  const std::string quit = C("Выход");
  const ButtonSpec buttons[] = {{calc, 201, bfDefault}, {quit, cmCancel, bfNormal}};
  // Each button comes out 13 columns wide, the same as the returned value, the first starting at
  // column 12.
  EXPECT_EQ(AddButtonRow(d, 13, 10, 1, buttons), 13);

  const auto& kids = d.Children();
  ASSERT_EQ(kids.size(), 8u);  // the frame, then the seven views
  const TRect bounds[] = {TRect(3, 3, 45, 4), TRect(2, 2, 14, 3),    TRect(45, 3, 48, 4),  TRect(3, 6, 35, 7),
                          TRect(2, 5, 15, 6), TRect(12, 10, 25, 12), TRect(25, 10, 38, 12)};
  for (std::size_t i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(kids[i + 1]->GetBounds(), bounds[i]);
  }
  EXPECT_EQ(kids[1], expr);
  EXPECT_EQ(kids[4], result);
  EXPECT_EQ(static_cast<TLabel*>(kids[2])->Link(), expr);
  EXPECT_EQ(static_cast<THistory*>(kids[3])->Link(), expr);
  EXPECT_EQ(static_cast<THistory*>(kids[3])->HistoryId(), 0);
  EXPECT_EQ(expr->MaxLength(), 255);
  EXPECT_EQ(static_cast<TButton*>(kids[6])->Command(), 201);
  EXPECT_TRUE(static_cast<TButton*>(kids[6])->IsDefault());
  EXPECT_EQ(static_cast<TButton*>(kids[7])->Title(), quit);
}

TEST(DialogHelpers, LabelToTheLeftAndButtonsInAColumn) {
  TDialog d(TRect(0, 0, 50, 18), "");
  // "~Г~од:" is 6 characters with its tildes: the line starts at x + 5.
  AddLabeledLine(d, C("~Г~од:"), LabelPlace::kLeft, 26, 2, 4, 4);
  const std::string show = C("~П~оказать");
  const std::string quit = C("Выход");
  const ButtonSpec buttons[] = {{show, 202, bfDefault}, {quit, cmCancel, bfNormal}};
  // Here each button is 12 wide, again the returned value, and the column stacks them two rows
  // apart from row 12.
  EXPECT_EQ(AddButtonRow(d, 30, 12, 1, buttons, ButtonLayout::kColumn), 12);
  const auto& kids = d.Children();
  ASSERT_EQ(kids.size(), 5u);
  EXPECT_EQ(kids[1]->GetBounds(), TRect(31, 2, 37, 3));
  EXPECT_EQ(kids[2]->GetBounds(), TRect(25, 2, 31, 3));
  EXPECT_EQ(kids[3]->GetBounds(), TRect(29, 12, 41, 14));
  EXPECT_EQ(kids[4]->GetBounds(), TRect(29, 14, 41, 16));
}

}  // namespace
}  // namespace vx::ui::controls_test

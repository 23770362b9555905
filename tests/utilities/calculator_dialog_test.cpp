/*
 * Drives the calculator dialog through the test harness and checks its layout and colours, its tab
 * order, evaluation results and cursor placement, the error box and the expression history. Each
 * lambda passed to RunSteps acts on the open modal dialog. A later lambda sees what the keys of
 * the earlier one did, including a message box that comes up between them. CalcOptions.CalcFlags
 * is global and is set per case before the dialog opens. The history under kCalculatorHistoryId
 * outlives a dialog and is read back when the calculator opens again.
 */
#include "utilities/calculator_dialog.h"

#include <string>
#include <vector>

#include "harness.h"
#include "numeric/calc_options.h"
#include "ui/controls/button.h"
#include "ui/controls/history_store.h"
#include "utilities/utilities.h"

namespace vx::utilities_test {
namespace {

using Lines = std::vector<std::string>;

// The dialog is centred on the 80 x 23 desktop: its (0, 0) is screen (14, 6).
constexpr int kLeft = 14;
constexpr int kTop = 6;

class CalculatorTest : public UtilitiesTest {
 public:
  // These accessors read the current modal view, so they are used only inside steps while a
  // calculator is open.
  TCalculatorDialog* Dialog() const { return dynamic_cast<TCalculatorDialog*>(Modal()); }
  std::string ExprText() const { return Dialog()->ExprLine()->Text(); }
  std::string ResultText() const { return Dialog()->ResultLine()->Text(); }
};

TEST_F(CalculatorTest, OpensEmptyAndCentredWithTheFocusOnTheExpressionLine) {
  const Lines expected = {
      "╔═[■]══════════════ Калькулятор ══════════════════╗", "║                                                 ║",
      "║  Выражения:                                     ║", "║                                            ▐↓▌  ║",
      "║                                                 ║", "║  Результаты:                                    ║",
      "║                                                 ║", "║                                                 ║",
      "║                                                 ║", "║                                                 ║",
      "║             Вычислить ▄    Выход   ▄            ║", "║             ▀▀▀▀▀▀▀▀▀▀▀  ▀▀▀▀▀▀▀▀▀▀▀            ║",
      "╚═════════════════════════════════════════════════╝",
  };
  RunSteps(RunCalculator, {[&] {
             EXPECT_EQ(Rows(kLeft, kTop, kLeft + 51, kTop + 13), expected);
             // Lit label with its hot letter "а", the focused expression line
             // (3..44) with its history icon, the result line (3..34).
             EXPECT_EQ(Entries(kTop + 2, kLeft, kLeft + 51), "2x2 8x4 9x1 8x7 2x37");
             EXPECT_EQ(Entries(kTop + 3, kLeft, kLeft + 51), "2x3 19x42 23x1 22x1 23x1 2x3");
             EXPECT_EQ(Entries(kTop + 5, kLeft, kLeft + 51), "2x2 7x1 9x1 7x11 2x36");
             EXPECT_EQ(Entries(kTop + 6, kLeft, kLeft + 51), "2x3 19x32 2x16");
             // "Вычислить" is the default button, hot letter "ч".
             EXPECT_EQ(Entries(kTop + 10, kLeft, kLeft + 51), "2x12 15x1 11x3 14x1 11x7 15x2 10x11 15x1 2x13");
             // The line's text begins at kLeft+4 (line start, arrow column), so an empty line puts
             // the cursor there.
             EXPECT_EQ(Cursor().x, kLeft + 4);
             EXPECT_EQ(Cursor().y, kTop + 3);
             EXPECT_TRUE(Cursor().visible);
             Key(ui::kbEsc);
           }});
}

TEST_F(CalculatorTest, TabVisitsBothLinesAndBothButtonsInOrder) {
  std::vector<std::string> visited;
  auto note = [&] {
    TCalculatorDialog* d = Dialog();
    ui::TView* current = d->Current();
    if (current == d->ExprLine())
      visited.push_back("expression");
    else if (current == d->ResultLine())
      visited.push_back("result");
    else if (auto* b = dynamic_cast<ui::TButton*>(current))
      visited.push_back(std::to_string(b->Command()));
    else
      visited.push_back("?");
  };
  std::vector<std::function<void()>> steps;
  // Buttons are recorded by their command number. The fifth entry equals the first, so Tab cycles
  // through four controls.
  for (int i = 0; i < 4; ++i)
    steps.push_back([&] {
      note();
      Key(ui::kbTab);
    });
  steps.push_back([&] {
    note();
    Key(ui::kbEsc);
  });
  RunSteps(RunCalculator, steps);
  EXPECT_EQ(visited, (std::vector<std::string>{"expression", "result", "201", "11", "expression"}));
}

// One evaluation typed into the expression line and started with Enter.
struct Evaluation {
  const char* typed;
  std::uint8_t flags;      // CalcFlags
  const char* result;      // the result line afterwards
  const char* expression;  // the expression line afterwards
  int cur_pos;             // the cursor of the expression line, 0-based
  const char* message;     // the message box's text, "" for none
};

TEST_F(CalculatorTest, EvaluatesAndPlacesTheCursor) {
  const Evaluation cases[] = {
      {"2*(3+4)-sin 30", 0, "13.5", "2*(3+4)-sin 30", 14, ""},
      {"2+2", 0, "4", "2+2", 3, ""},
      {"1 2 3", 0, "1; 2; 3", "1 2 3", 5, ""},
      {"", 0, "", "", 0, ""},
      {" ( ) ", 0, "", "", 0, ""},
      {"1/0", 0, "ошибка", "1/0", 1, "Деление на 0."},
      {"(1+2", ErrorInfo, "ошибка", "(1+2", 4, "Ожидается \")\""},
      {"2*(3+4)", CorrectExpression, "14", "2(3 + 4)", 8, ""},
  };
  for (const Evaluation& c : cases) {
    SCOPED_TRACE(c.typed);
    // Set before each run because the flags are global and the previous case changed them.
    CalcOptions.CalcFlags = c.flags;
    std::string shown_message;
    RunSteps(RunCalculator, {[&] {
                               Type(c.typed);
                               Key(ui::kbEnter);
                             },
                             [&] {
                               if (*c.message != '\0') {
                                 // The box is up before the lines change.
                                 shown_message = Row(kTop + 4, 18, 18 + 43);
                                 Key(ui::kbEnter);
                               }
                             },
                             [&] {
                               EXPECT_EQ(ResultText(), C(c.result));
                               EXPECT_EQ(ExprText(), C(c.expression));
                               EXPECT_EQ(Dialog()->ExprLine()->CurPos(), c.cur_pos);
                               EXPECT_FALSE(Dialog()->ExprLine()->Editor().HasSelection());
                               Key(ui::kbEsc);
                             }});
    // When there is no message, the step never reads the box, and shown_message must stay empty.
    EXPECT_EQ(shown_message.substr(0, std::string(c.message).size()), c.message);
    if (*c.message == '\0') {
      EXPECT_EQ(shown_message, "");
    }
  }
}

TEST_F(CalculatorTest, AFailureShowsTheErrorBoxThenErrorInTheResultLine) {
  TCalculatorDialog* calc = nullptr;
  RunSteps(RunCalculator, {[&] {
                             calc = Dialog();
                             Type("1/0");
                             Key(ui::kbEnter);
                           },
                           [&] {
                             const Lines box = {
                                 "╔═[■]═══════════════ Ошибка ════════════════════╗",
                                 "║                                               ║",
                                 "║  Деление на 0.                                ║",
                             };
                             EXPECT_EQ(Rows(15, 8, 64, 11), box);
                             // While the box is up the result line is still empty. "ошибка"
                             // appears only after the box is dismissed.
                             EXPECT_EQ(calc->ResultLine()->Text(), "");
                             Key(ui::kbEnter);
                           },
                           [&] {
                             EXPECT_EQ(Row(kTop + 6, kLeft + 3, kLeft + 35), " ошибка                         ");
                             EXPECT_EQ(Row(kTop + 3, kLeft + 3, kLeft + 45),
                                       " 1/0                                      ");
                             // The cursor stands on the "/".
                             EXPECT_EQ(Cursor().x, kLeft + 3 + 1 + 1);  // line start, arrow column, "1"
                             EXPECT_EQ(Cursor().y, kTop + 3);
                             Key(ui::kbEsc);
                           }});
}

TEST_F(CalculatorTest, EnterTheHotLetterAndTheButtonEvaluateAndKeepTheCursorWhereItWas) {
  RunSteps(RunCalculator, {[&] {
                             Type("2+2");
                             Key(ui::kbHome);
                             Key(ui::kbRight);
                             Key(ui::kbEnter);
                           },
                           [&] {
                             EXPECT_EQ(ResultText(), "4");
                             // Evaluating with Enter leaves the cursor where it was typed, not at
                             // the end.
                             EXPECT_EQ(Dialog()->ExprLine()->CurPos(), 1);
                             // Ctrl+Y empties the line, as the next result of 9 for "3*3" shows.
                             Key(ui::kbCtrlY);
                             Type("3*3");
                             Key(ui::kbLeft);
                             Key(ui::kbAltX);  // Alt with the key of "ч"
                           },
                           [&] {
                             EXPECT_EQ(ResultText(), "9");
                             EXPECT_EQ(Dialog()->ExprLine()->CurPos(), 2);
                             Key(ui::kbCtrlY);
                             Type("5-1");
                             // A mouse click on the button evaluates like Enter does. The click on
                             // "Выход" then closes the dialog, so no modal view remains.
                             Click(kLeft + 15, kTop + 10);  // "Вычислить"
                           },
                           [&] {
                             EXPECT_EQ(ResultText(), "4");
                             Click(kLeft + 29, kTop + 10);  // "Выход"
                           }});
  EXPECT_EQ(Modal(), nullptr);
}

TEST_F(CalculatorTest, ReopensEmptyWithTheEarlierExpressionsInItsHistory) {
  RunSteps(RunCalculator, {[&] {
                             Type("2+2");
                             Key(ui::kbEnter);
                           },
                           [&] {
                             Key(ui::kbCtrlY);
                             Type("7*6");
                             Key(ui::kbEnter);
                           },
                           [&] { Key(ui::kbEsc); }});
  // Each evaluated expression is added to the history, newest first, and the history outlives the
  // dialog.
  EXPECT_EQ(ui::HistoryLists().Entries(kCalculatorHistoryId), (std::vector<std::string>{"7*6", "2+2"}));
  RunSteps(RunCalculator, {[&] {
                             // The lines start empty even though the history keeps both
                             // expressions.
                             EXPECT_EQ(ExprText(), "");
                             EXPECT_EQ(ResultText(), "");
                             Key(ui::kbDown);  // opens the history list over the line
                           },
                           [&] {
                             Key(ui::kbUp);     // the newest entry
                             Key(ui::kbEnter);  // taken into the line
                           },
                           [&] {
                             EXPECT_EQ(ExprText(), "7*6");
                             Key(ui::kbEnter);
                           },
                           [&] {
                             EXPECT_EQ(ResultText(), "42");
                             Key(ui::kbEsc);
                           }});
}

}  // namespace
}  // namespace vx::utilities_test

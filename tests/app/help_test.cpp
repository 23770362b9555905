// F1: the help window, the part it opens at in each dialog, and the
// calculator examples of the help, which must say what the calculator does.

#include <string>
#include <vector>

#include "app/app_commands.h"
#include "app/help_text.h"
#include "app/help_window.h"
#include "calc/evaluator.h"
#include "harness.h"
#include "numeric/calc_options.h"
#include "numeric/error_text.h"
#include "numeric/number_text.h"
#include "text/cp866.h"

namespace vx::app_test {
namespace {

using namespace ui;

class HelpTest : public WorkspaceTest {
 protected:
  void SetUp() override {
    WorkspaceTest::SetUp();
    Make();
  }
  // The rows of the help window from its title down, joined; empty when
  // no help window is shown.
  std::string HelpWindowText() const {
    // Rows above the first one holding the window title " Помощь " are skipped; from there on
    // every row down to 24 is kept, including any below the window.
    std::string text;
    for (int y = 0; y < 25; ++y) {
      if (text.empty() && Row(y).find(" Помощь ") == std::string::npos) continue;
      text += Row(y) + "\n";
    }
    return text;
  }
  // The first line of the help text shown (inside the window's frame).
  std::string FirstHelpLine() const {
    const std::string text = HelpWindowText();
    // The row after the title, with its newline kept; with no window the text is empty, find gives
    // npos and the marker string comes back.
    const std::size_t second = text.find('\n');
    return second == std::string::npos ? "(no help window)"
                                       : text.substr(second + 1, text.find('\n', second + 1) - second);
  }
};

bool Has(const std::string& row, const std::string& text) { return row.find(text) != std::string::npos; }

TEST_F(HelpTest, F1OpensTheHelpOnTheKeysAndEscClosesIt) {
  std::string first;
  std::vector<std::string> after_end;
  // The first step runs while the help window waits; the second runs after End has been handled,
  // so its rows show the last part.
  KeyThen(kbF1, {[&] {
                   first = FirstHelpLine();
                   EXPECT_TRUE(Has(Row(24), "F1 Помощь"));
                   // A second F1 while help is up must not stack another window, or the Esc below
                   // would leave one open.
                   Key(kbF1);  // no second help window
                   Key(kbEnd);
                 },
                 [&] {
                   after_end = Rows(0, 0, 80, 25);
                   Key(kbEsc);
                 }});
  EXPECT_TRUE(Has(first, "ПОМОЩЬ")) << first;
  bool mouse_part = false;
  for (const std::string& row : after_end) mouse_part = mouse_part || Has(row, "Инверсия кнопок");
  EXPECT_TRUE(mouse_part) << "End shows the last part";
  // After Esc the application itself is the modal top again, so no help window is left behind.
  EXPECT_EQ(app->ModalTop(), app.get());
  EXPECT_TRUE(Run());
}

// F1 in a dialog opens the help at that dialog's part; Esc then returns to
// the dialog, which is still open.
TEST_F(HelpTest, F1InADialogOpensItsPart) {
  const struct {
    std::uint16_t command;
    const char* heading;
  } cases[] = {
      {cmCalculatorDialog, "КАЛЬКУЛЯТОР"}, {cmCalculatorSettings, "НАСТРОЙКИ КАЛЬКУЛЯТОРА"},
      {cmCalendarDialog, "КАЛЕНДАРЬ"},     {cmDictionaryDialog, "СЛОВАРЬ АНГЛИЙСКИХ СЛОВ"},
      {cmMouseSettings, "НАСТРОЙКИ МЫШИ"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heading);
    std::string first;
    TView* dialog = nullptr;
    TView* back = nullptr;
    // Three steps: in the dialog, in the help window over it, and back in the dialog after Esc,
    // whose modal top must equal the one seen first.
    CommandThen(c.command, {[&] {
                              dialog = app->ModalTop();
                              Key(kbF1);
                            },
                            [&] {
                              // The last part, being short, shows lower down.
                              first = c.command == cmMouseSettings ? HelpWindowText() : FirstHelpLine();
                              Key(kbEsc);
                            },
                            [&] {
                              back = app->ModalTop();
                              Key(kbEsc);
                            }});
    EXPECT_TRUE(Has(first, c.heading)) << first;
    EXPECT_EQ(back, dialog);
  }
}

TEST_F(HelpTest, ScrollsByKeysAndStaysWithinTheText) {
  THelpWindow window(TRect(0, 0, 70, 20), hcNoContext);
  THelpViewer& v = *window.viewer;
  EXPECT_EQ(v.TopLine(), 0);
  // Expected top lines after each key: Down 1, PgDn 1 + 17 = 18, Up 17, Home 0, Up at 0 stays 0;
  // −1 stands for the last top line, reached by Ctrl+PgDn and kept by a further PgDn.
  const std::pair<std::uint16_t, int> steps[] = {{kbDown, 1}, {kbPgDn, 1 + 17}, {kbUp, 17},  {kbHome, 0},
                                                 {kbUp, 0},   {kbCtrlPgDn, -1}, {kbPgDn, -1}};
  // The highest top line: the line count minus the 18 rows this 70 by 20 window shows.
  const int last = static_cast<int>(BuildHelpDocument().lines.size()) - 18;
  for (const auto& [key, top] : steps) {
    TEvent e;
    e.what = evKeyDown;
    e.key_down.key_code = key;
    // Sent to the viewer directly, without the application's event loop.
    v.HandleEvent(e);
    EXPECT_EQ(v.TopLine(), top < 0 ? last : top) << key;
  }
}

TEST(HelpText, FitsTheWindowAndTheCodePage) {
  for (const HelpPart& part : HelpParts()) {
    EXPECT_EQ(Utf8ToCp866(part.text).bad_position, 0u) << part.text.substr(0, 40);
  }
  // Lines are code page 866 bytes, one per character, so size() is the width checked against
  // kHelpLineWidth.
  for (const std::string& line : BuildHelpDocument().lines)
    EXPECT_LE(line.size(), static_cast<std::size_t>(kHelpLineWidth)) << Cp866ToUtf8(line);
}

// The calculator examples the help quotes, as the calculator computes them.
TEST(HelpText, CalculatorExamplesAreTrue) {
  const struct {
    int radix;
    const char* expression;
    const char* result;
  } cases[] = {
      {10, "2*(3+4)-sin 30", "13.5"},
      {10, "5!", "120"},
      {10, "10-2-3", "5"},
      {10, "2^3^2", "64"},
      {10, "6:3", "2"},
      {10, "log(2,8)", "3"},
      {10, "log 2 8", "3"},
      {10, "ar(1,2,3)", "1.5; 3"},
      {10, "1e3", "1000"},
      {10, "2.5e-3", "0.0025"},
      {10, "(2+3)*4", "20"},
      {10, "[2.7]", "2"},
      {10, "{2.7}", "0.7"},
      {10, "|-5|", "-5"},
      {10, "1 2 3", "1; 2; 3"},
      {10, "1;2;3", "1; 2; 3"},
      {10, "1;-3", "1; -3"},
      {10, "1,-3", "-2"},
      {10, "min(1;-2)", "-2"},
      {10, "2 pi", "2; 3.1416"},
      {10, "2pi", "6.2832"},
      {10, "1/2pi", "0.15915"},
      {10, "2e", "5.4366"},
      {10, "sin 30+1", "1.5"},
      {16, "FF", "FF"},
      {1, "XIV", "XIV"},
  };
  // The options are global; they are restored before each case and at the end so no case or later
  // test sees another's radix.
  const CalcOptionsRecord saved = CalcOptions;
  BuildOperatorTable();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expression);
    CalcOptions = saved;
    // Radix 1 marks the Roman cases: number system 1, display radix 10 and work radix 1, as "XIV"
    // needs.
    CalcOptions.NumberSystem = c.radix == 1 ? 1 : 0;
    CalcOptions.Radix = static_cast<std::uint8_t>(c.radix == 1 ? 10 : c.radix);
    CalcOptions.WorkRadix = static_cast<std::uint8_t>(c.radix);
    // The digit set follows the radix and is rebuilt after each change, so "FF" is read as digits
    // in base 16.
    BuildDigitSet();
    ShortString expression(c.expression);
    EXPECT_EQ(EvaluateExpression(expression).str(), c.result);
    EXPECT_EQ(ErrorText.str(), "");
  }
  CalcOptions = saved;
  BuildDigitSet();
  ShortString failing("min(1,-2)");
  // With the defaults back, the comma form fails: an empty result and a set ErrorText, while the
  // min(1;-2) case above gives −2.
  EXPECT_EQ(EvaluateExpression(failing).str(), "");
  EXPECT_NE(ErrorText.str(), "") << "the help says min(1,-2) is an error";
}

}  // namespace
}  // namespace vx::app_test

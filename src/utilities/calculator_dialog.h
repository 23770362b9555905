#pragma once
// The calculator dialog "Калькулятор": an expression line with its history,
// a result line and the buttons "Вычислить" (default, cmCalculate) and
// "Выход". Calculating evaluates the expression line; on a failure the
// result line reads "ошибка", a message box shows ErrorText and the cursor
// goes to the place of the fault.

#include <cstdint>
#include <memory>

#include "text/short_string.h"
#include "ui/controls/dialog.h"
#include "ui/controls/input_line.h"

namespace vx {

inline constexpr std::uint16_t cmCalculate = 201;

// The history list of the expression line.
inline constexpr int kCalculatorHistoryId = 0;

// The dialog's data record: the texts of its two input lines.
struct CalculatorData {
  ShortString Expression;
  ShortString Result;
};

class TCalculatorDialog : public ui::TDialog {
 public:
  // The whole dialog, 51 x 13, centred, focus on the expression line.
  TCalculatorDialog();

  // cmCalculate evaluates after the framework's dialog handling has seen the event.
  void HandleEvent(ui::TEvent& event) override;

  ui::TInputLine* ExprLine() const;
  ui::TInputLine* ResultLine() const;

 private:
  void Calculate();
};

}  // namespace vx

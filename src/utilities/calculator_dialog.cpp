#include "utilities/calculator_dialog.h"

#include <array>

#include "calc/evaluator.h"
#include "numeric/error_text.h"
#include "text/cp866.h"
#include "ui/controls/button.h"
#include "ui/controls/dialog_layout.h"
#include "ui/controls/message_box.h"
#include "ui/core/program.h"
#include "utilities/help_contexts.h"
#include "utilities/run_on_desktop.h"
#include "utilities/utilities.h"

namespace vx {
namespace {

static_assert(sizeof(CalculatorData) == 2 * sizeof(ShortString), "the record must match the views' data");

constexpr ShortString kTitle = Cp866Text("Калькулятор");
constexpr ShortString kExprLabel = Cp866Text("Выр~а~жения:");
constexpr ShortString kResultLabel = Cp866Text("~Р~езультаты:");
constexpr ShortString kCalculateTitle = Cp866Text("Вы~ч~ислить");
constexpr ShortString kExitTitle = Cp866Text("Выход");
constexpr ShortString kErrorResult = Cp866Text("ошибка");

// The n-th input line among the dialog's views, in insertion order.
ui::TInputLine* InputLineAt(const ui::TGroup& dialog, int n) {
  for (ui::TView* v : dialog.Children()) {
    auto* line = dynamic_cast<ui::TInputLine*>(v);
    if (line != nullptr && n-- == 0) return line;
  }
  return nullptr;
}

}  // namespace

TCalculatorDialog::TCalculatorDialog() : TDialog(ui::TRect(0, 0, 51, 13), kTitle.str()) {
  options |= ui::ofCentered;
  help_ctx = hcCalculator;
  ui::TInputLine* expr =
      ui::AddLabeledLine(*this, kExprLabel, ui::LabelPlace::kAbove, 3, 2, 40, 255, kCalculatorHistoryId);
  ui::AddLabeledLine(*this, kResultLabel, ui::LabelPlace::kAbove, 3, 5, 30, 255);
  const std::array<ui::ButtonSpec, 2> buttons = {{
      {kCalculateTitle, cmCalculate, ui::bfDefault},
      {kExitTitle, ui::cmCancel, ui::bfNormal},
  }};
  ui::AddButtonRow(*this, 13, 10, 1, buttons);
  // The first selectable view already holds the focus here; this states it.
  SetCurrent(expr, ui::SelectMode::kNormal);
}

ui::TInputLine* TCalculatorDialog::ExprLine() const { return InputLineAt(*this, 0); }
ui::TInputLine* TCalculatorDialog::ResultLine() const { return InputLineAt(*this, 1); }

void TCalculatorDialog::HandleEvent(ui::TEvent& event) {
  TDialog::HandleEvent(event);
  if (event.what == ui::evCommand && event.message.command == cmCalculate) {
    Calculate();
    ClearEvent(event);
  }
}

// Reads both lines, evaluates, shows a failure in a message box, then writes
// the lines back and places the cursor of the expression line.
void TCalculatorDialog::Calculate() {
  ui::TInputLine* expr = ExprLine();
  CalculatorData data;
  GetData(&data);
  const int cur_pos = expr->CurPos();
  data.Result = EvaluateExpression(data.Expression);
  if (ErrorSet()) {
    data.Result = kErrorResult;
    ui::MessageBox(ErrorText.view(), ui::mfError | ui::mfOKButton);
  }
  SetData(&data);
  expr->SetCurPos(ErrorPos > 0 ? ErrorPos - 1 : cur_pos);
  expr->DrawView();
}

void RunCalculator() {
  if (ui::Application == nullptr) return;
  auto dialog = std::make_unique<TCalculatorDialog>();
  ExecOnDesktop(*dialog);  // the command that ended it is not used
}

}  // namespace vx

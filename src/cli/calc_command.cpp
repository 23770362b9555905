// varnelix --calc: expressions from the arguments or from standard input.

#include <istream>
#include <ostream>

#include "calc/evaluator.h"
#include "cli/batch_calculator.h"
#include "cli/calc_args.h"
#include "cli/commands.h"
#include "cli/line_reader.h"
#include "settings/settings_file.h"

namespace vx::cli {
namespace {

// The settings the full-screen program would start with: the settings file
// of the current directory when it gives any, else the initial values.
CalcSettings StartingSettings(const CalcRequest& request) {
  if (!request.IgnoreSettingsFile) {
    if (const auto record = ReadSettingsFile(kSettingsFileName)) return record->Calc;
  }
  return {};
}

// Standard input is read as it arrives. Output waits in the buffer while more
// input is ready, and is flushed before the program would wait for input, so
// a program talking to this one line by line gets each answer at once while
// a file of lines is answered at full speed.
void EvaluateInput(BatchCalculator& calculator, CliIo& io) {
  LineReader reader(io.in);
  while (reader.Next()) {
    calculator.Evaluate(reader.Line(), &reader);
    if (io.outIsTerminal || !reader.InputWaiting()) io.out.flush();
  }
}

}  // namespace

int RunCalc(Arguments args, CliIo& io) {
  const CalcRequest request = ParseCalcArgs(args);
  if (!request.Error.empty()) return UsageError(io, request.Error);
  if (request.Help) {
    io.out << CalcHelpText();
    return kExitOk;
  }
  ApplyCalcSettings(request.Apply(StartingSettings(request)));
  BuildOperatorTable();

  const bool fromInput = request.Expressions.empty();
  BatchCalculator calculator(io.out, io.err, request.Tsv, fromInput ? "строка" : "выражение");
  if (fromInput) {
    EvaluateInput(calculator, io);
  } else {
    for (const std::string_view expression : request.Expressions) {
      calculator.Evaluate(expression);
      if (io.outIsTerminal) io.out.flush();
    }
  }
  // A failed write is reported by Dispatch.
  return calculator.Failures() == 0 ? kExitOk : kExitFailed;
}

}  // namespace vx::cli

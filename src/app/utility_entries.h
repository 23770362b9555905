#pragma once
// The entry operations of the utilities and settings dialogs that the
// application's commands open. Each builds its dialog, runs it modally on the
// desktop and destroys it before it returns; what survives is what the dialog
// writes into global state (CalcOptions, the mouse settings, history lists).

namespace vx {

// cmCalculatorDialog: the expression calculator.
void RunCalculator();
// cmCalendarDialog: the month calendar.
void RunCalendar();
// cmDictionaryDialog: the English-Russian dictionary.
void RunDictionary();
// cmCalculatorSettings: the calculator settings.
void RunCalculatorSettings();
// cmMouseSettings: the mouse settings dialog, run through ExecuteDialog with
// the framework's MouseReverse as its data; it sets DoubleDelay itself.
void RunMouseSettings();

}  // namespace vx

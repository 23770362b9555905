#pragma once
// The entry operations of the utilities' dialogs, as the application's
// commands call them. Each builds its dialog, runs it modally on the desktop
// of the running program and destroys it before it returns; what survives is
// what the dialog writes into global state (CalcOptions, DoubleDelay,
// MouseReverse, the history lists). Without a running program they do nothing.

namespace vx {

// cmCalculatorDialog: the expression calculator (calculator_dialog.h).
void RunCalculator();
// cmCalculatorSettings: the calculator settings (calc_settings_dialog.h).
void RunCalculatorSettings();
// cmCalendarDialog: the month calendar (calendar_dialog.h).
void RunCalendar();
// cmDictionaryDialog: the English-Russian dictionary (dictionary_dialog.h).
void RunDictionary();
// cmMouseSettings: TMouseSettingsDialog (mouse_settings_dialog.h) run through
// ExecuteDialog with MouseReverse as its data; it sets DoubleDelay itself.
void RunMouseSettings();

}  // namespace vx

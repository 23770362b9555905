// NOT YET BUILT: the dialogs behind these entries (calculator, calendar,
// dictionary, calculator settings, mouse settings) do not exist yet. Until
// they do, each entry opens nothing and changes nothing, so the menu item
// visibly has no effect rather than pretending to work.

#include "app/utility_entries.h"

namespace vx {

void RunCalculator() {}          // not yet built: the calculator dialog
void RunCalendar() {}            // not yet built: the calendar dialog
void RunDictionary() {}          // not yet built: the dictionary dialog
void RunCalculatorSettings() {}  // not yet built: the calculator settings dialog
void RunMouseSettings() {}       // not yet built: the mouse settings dialog

}  // namespace vx

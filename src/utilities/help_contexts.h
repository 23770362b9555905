#pragma once
// The help contexts of the utilities' dialogs: F1 while one of them runs
// opens the help at the part about it (app/help_text.h).

#include <cstdint>

namespace vx {

enum UtilityHelpContext : std::uint16_t {
  hcCalculator = 100,
  hcCalculatorSettings = 101,
  hcCalendar = 102,
  hcDictionary = 103,
  hcMouseSettings = 104,
};

}  // namespace vx

/*
 * Copies the five calculator settings between a CalcSettings record and the global CalcOptions.
 * Applying ends with DeriveWorkRadix, since WorkRadix is derived rather than stored.
 */
#include "numeric/calc_options.h"
#include "settings/settings_file.h"

namespace vx {

void ApplyCalcSettings(const CalcSettings& settings) {
  CalcOptions.NumberSystem = settings.NumberSystem;
  CalcOptions.Radix = settings.Radix;
  CalcOptions.AngleUnit = settings.AngleUnit;
  CalcOptions.CalcFlags = settings.CalcFlags;
  CalcOptions.SignificantDigits = settings.SignificantDigits;
  DeriveWorkRadix();
}

CalcSettings CurrentCalcSettings() {
  return {CalcOptions.NumberSystem, CalcOptions.Radix, CalcOptions.AngleUnit, CalcOptions.CalcFlags,
          CalcOptions.SignificantDigits};
}

}  // namespace vx

#pragma once
// The calculator settings dialog "Настройки калькулятора": a plain dialog
// whose controls show CalcOptions — number system with the radix typed over
// the first radio button, angle unit, the three switches, significant digits.
// Confirming stores the values and derives WorkRadix and DigitSet anew;
// cancelling changes nothing. Nothing typed is reported: text that is not a
// number is stored as 0 and a number keeps its low 8 bits.

#include <cstdint>
#include <memory>

#include "numeric/calc_options.h"
#include "text/short_string.h"
#include "ui/controls/dialog.h"

namespace vx {

// The dialog's data record, in the order of the views that carry data.
struct CalcSettingsData {
  std::uint16_t NumberSystem = 0;  // radio index 0..2
  ShortString Radix;               // decimal text, at most 4 characters
  std::uint16_t AngleUnit = 0;     // radio index 0..2
  std::uint16_t CalcFlags = 0;     // check box i = bit i
  ShortString SignificantDigits;   // decimal text, at most 3 characters
};

// The whole dialog, 49 x 17, centred, focus on the number-system buttons.
std::unique_ptr<ui::TDialog> MakeCalcSettingsDialog();

// The record the dialog opens with: the radix as at most its first two digits.
CalcSettingsData CalcSettingsDataFrom(const CalcOptionsRecord& options);

// Stores a confirmed record in CalcOptions, then derives WorkRadix and rebuilds DigitSet.
void ApplyCalcSettingsData(const CalcSettingsData& data);

}  // namespace vx

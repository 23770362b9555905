#pragma once
// CalcOptions: the calculator's settings record, one global instance for the
// whole run. It lives in the numeric module rather than in calc because the
// kernel reads it (the angle unit, the working radix, the significant digits)
// and calc depends on numeric, not the other way round.

#include <cstdint>

namespace vx {

// Bits of CalcFlags.
inline constexpr std::uint8_t ErrorInfo = 1;          // check the brackets of an expression
inline constexpr std::uint8_t UseAbbreviations = 2;   // accept the beginning of an operator name
inline constexpr std::uint8_t CorrectExpression = 4;  // rewrite an evaluated expression

struct CalcOptionsRecord {
  std::uint8_t NumberSystem = 0;       // 0 positional, 1 Roman numerals, 2 "determine" (as 0)
  std::uint8_t Radix = 10;             // base of the positional system; meaningful 2..36
  std::uint8_t AngleUnit = 0;          // 0 degrees; 1 radians; 2 "determine" (as 1)
  std::uint8_t CalcFlags = 0;          // ErrorInfo | UseAbbreviations | CorrectExpression
  std::uint8_t SignificantDigits = 5;  // most significant digits of a written result
  std::uint8_t WorkRadix = 10;         // derived: 1 Roman, else the radix (see DeriveWorkRadix)
};

extern CalcOptionsRecord CalcOptions;

// The radix the number conversion works in for a stored WorkRadix: 1 (Roman)
// and 2..36 stand; 0 and anything above 36, which the settings file and the
// settings dialog can let through, are taken as 10.
constexpr int EffectiveRadix(int workRadix) {
  return workRadix == 1 || (workRadix >= 2 && workRadix <= 36) ? workRadix : 10;
}

// The count of significant digits the conversion writes for a stored value:
// 0 is taken as 1.
constexpr int EffectiveSignificantDigits(int significantDigits) {
  return significantDigits < 1 ? 1 : significantDigits;
}

// Recomputes WorkRadix from NumberSystem and Radix (1 for Roman numerals,
// otherwise EffectiveRadix(Radix)) and rebuilds DigitSet. Called after the
// settings file is read and after the settings dialog is confirmed.
void DeriveWorkRadix();

// Puts the numeric module's process state back as a run without a settings
// file starts: default CalcOptions, the DigitSet derived from them, no
// pending ErrorText.
void ResetNumericState();

}  // namespace vx

/*
 * Holds the shared options record. Resetting restores the defaults, then rederives `WorkRadix` and
 * the digit set before clearing `ErrorText`.
 */
#include "numeric/calc_options.h"

#include "numeric/error_text.h"
#include "numeric/number_text.h"

namespace vx {

CalcOptionsRecord CalcOptions;

void DeriveWorkRadix() {
  CalcOptions.WorkRadix =
      static_cast<std::uint8_t>(CalcOptions.NumberSystem == 1 ? 1 : EffectiveRadix(CalcOptions.Radix));
  BuildDigitSet();
}

void ResetNumericState() {
  CalcOptions = CalcOptionsRecord{};
  DeriveWorkRadix();
  ErrorText = ShortString();
}

}  // namespace vx

// links: vx_calc vx_numeric vx_text
// EvaluateExpression on arbitrary bytes with arbitrary settings: the first
// five bytes choose the radix (any byte, so also 0 and above 36), the number
// system, the angle unit, the switches and the significant digits; the rest,
// at most 255 bytes, is the expression.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calc/evaluator.h"
#include "numeric/calc_options.h"
#include "numeric/error_text.h"
#include "numeric/number_text.h"
#include "text/short_string.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 5) return 0;
  vx::CalcOptions.Radix = data[0];
  vx::CalcOptions.NumberSystem = data[1] % 3;
  vx::CalcOptions.AngleUnit = data[2] % 3;
  vx::CalcOptions.CalcFlags = data[3] & 7;
  vx::CalcOptions.SignificantDigits = data[4];
  // Now and then the stored WorkRadix itself is odd, as a settings file could
  // leave it; otherwise it is derived as the program does.
  if (data[1] >= 0xF0)
    vx::CalcOptions.WorkRadix = data[0];
  else
    vx::DeriveWorkRadix();
  vx::BuildDigitSet();
  std::size_t length = size - 5 > 255 ? 255 : size - 5;
  vx::ShortString expression(std::string_view(reinterpret_cast<const char*>(data + 5), length));
  vx::ShortString result = vx::EvaluateExpression(expression);
  // The promises of the interface.
  if (!vx::ErrorText.empty() && !result.empty()) __builtin_trap();
  if (vx::ErrorPos > 256) __builtin_trap();
  return 0;
}

// links: vx_numeric vx_text
// Arbitrary number texts in arbitrary radices and digit counts: read with
// TextToNumber, written back with NumberToText, read again. Nothing may crash
// or trip a sanitizer, and a written result holds only characters of its
// number system.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "numeric/calc_options.h"
#include "numeric/error_text.h"
#include "numeric/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int radix = data[0];        // every byte value, 0 and above 36 included
  const int significant = data[1];  // 0..255
  std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
  if (text.size() > 255) text = text.substr(0, 255);

  vx::ErrorText.clear();
  vx::Real48 x = vx::TextToNumber(text, radix);
  bool failed = !vx::ErrorText.empty();
  vx::ErrorText.clear();
  if (failed) return 0;

  vx::ShortString written = vx::NumberToText(x, radix, significant);
  vx::CharSet allowed = vx::DigitSetFor(radix);
  for (char c : written)
    if (!allowed.Contains(c)) __builtin_trap();
  vx::TextToNumber(written, radix);
  vx::ErrorText.clear();
  (void)vx::FormatNumber(text, radix, significant);
  return 0;
}

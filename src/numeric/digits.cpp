// The digits of a radix and the global DigitSet.

#include "numeric/calc_options.h"
#include "numeric/number_text.h"

namespace vx {

// DigitSet is empty until BuildDigitSet has run.
CharSet DigitSet;

char DigitChar(int digit) { return static_cast<char>(digit < 10 ? '0' + digit : 'A' + (digit - 10)); }

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // Only upper-case letters are digits; a lower-case 'e' gives -1 and so never reads as the digit
  // 14.
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  return -1;
}

CharSet DigitSetFor(int radix) {
  radix = EffectiveRadix(radix);
  if (radix == 1) return CharSet("-CDILMVX");
  CharSet set("+-.e");
  // Radix 2 adds '0'..'1'; radix 16 adds '0'..'9' here and 'A'..'F' on the next line.
  set.IncludeRange('0', DigitChar(radix <= 10 ? radix - 1 : 9));
  if (radix > 10) set.IncludeRange('A', DigitChar(radix - 1));
  return set;
}

void BuildDigitSet() { DigitSet = DigitSetFor(CalcOptions.WorkRadix); }

}  // namespace vx

#include "numeric/radix_digits.h"

#include <cmath>

#include "numeric/number_text.h"

namespace vx::digits {

namespace {

// A fraction F / 2^bits with F < 2^bits, bits <= 168, held in three words so
// that F * 36 still fits.
class Fraction {
 public:
  Fraction(std::uint64_t low, int bits) : bits_(bits) { word_[0] = low; }

  // Multiplies by R and returns the whole part that moved above the point.
  int NextDigit(int radix) {
    Uint128 carry = 0;
    for (auto& w : word_) {
      Uint128 product = static_cast<Uint128>(w) * static_cast<unsigned>(radix) + carry;
      w = static_cast<std::uint64_t>(product);
      carry = product >> 64;
    }
    const int word = bits_ / 64;
    const int shift = bits_ % 64;
    Uint128 high = static_cast<Uint128>(word + 1 < 3 ? word_[word + 1] : 0) << 64 | word_[word];
    int digit = static_cast<int>((high >> shift) & 0xFF);
    // Keep only the bits below the point.
    word_[word] &= shift == 0 ? 0 : (~std::uint64_t{0} >> (64 - shift));
    for (int i = word + 1; i < 3; ++i) word_[i] = 0;
    return digit;
  }
  bool IsZero() const { return (word_[0] | word_[1] | word_[2]) == 0; }

 private:
  std::uint64_t word_[3] = {};
  int bits_;
};

}  // namespace

int PrecisionDigits(int radix) {
  if ((radix & (radix - 1)) == 0) {
    // Digits of whole bits: as many as any 40-bit mantissa can spread over,
    // so that every value is written exactly.
    int count = 1;
    for (Uint128 power = 1; power < (Uint128{1} << 39); power *= radix) ++count;
    return count;
  }
  // Otherwise only the digits that the 40 bits determine fully.
  int count = 0;
  for (Uint128 power = radix; power <= (Uint128{1} << 40); power *= radix) ++count;
  return count;
}

DigitRun LeadingDigits(Real48 x, int radix, int wanted) {
  DigitRun run;
  // |x| = mantissa * 2^shift with a 40-bit whole mantissa.
  int exponent = 0;
  double m = std::frexp(x.Abs().ToDouble(), &exponent);
  auto mantissa = static_cast<std::uint64_t>(std::ldexp(m, 40));
  const int shift = exponent - 40;

  Uint128 whole = 0;
  std::uint64_t fraction_bits = 0;
  int fraction_width = 0;
  if (shift >= 0) {
    whole = static_cast<Uint128>(mantissa) << shift;  // below 2^127
  } else {
    fraction_width = -shift;
    whole = fraction_width < 64 ? mantissa >> fraction_width : 0;
    fraction_bits = fraction_width < 64 ? mantissa & ((std::uint64_t{1} << fraction_width) - 1) : mantissa;
  }

  // Digits of the whole part, most significant first.
  std::uint8_t reversed[128];
  int whole_count = 0;
  for (Uint128 n = whole; n > 0; n /= radix) reversed[whole_count++] = static_cast<std::uint8_t>(n % radix);
  for (int i = whole_count - 1; i >= 0 && run.count < wanted; --i) run.digit[run.count++] = reversed[i];
  run.exponent = whole_count - 1;

  // Then the fraction's digits; leading zeros only move the exponent.
  Fraction fraction(fraction_bits, fraction_width);
  while (run.count < wanted && fraction_width > 0 && !fraction.IsZero()) {
    int digit = fraction.NextDigit(radix);
    if (run.count == 0 && digit == 0) {
      --run.exponent;
      continue;
    }
    run.digit[run.count++] = static_cast<std::uint8_t>(digit);
  }
  while (run.count < wanted) run.digit[run.count++] = 0;
  return run;
}

void AppendUnsigned(ShortString& out, Uint128 n, int radix) {
  char reversed[130];
  int count = 0;
  do {
    reversed[count++] = DigitChar(static_cast<int>(n % radix));
    n /= radix;
  } while (n > 0);
  while (count > 0) out.Append(reversed[--count]);
}

void AppendSigned(ShortString& out, long long n, int radix) {
  if (n < 0) out.Append('-');
  AppendUnsigned(out, static_cast<Uint128>(n < 0 ? -static_cast<Uint128>(n) : static_cast<Uint128>(n)), radix);
}

}  // namespace vx::digits

// Reading number tokens: decimal, positional radix, Roman (see number_text.h).

#include <cmath>
#include <cstdint>

#include "numeric/calc_options.h"
#include "numeric/error_text.h"
#include "numeric/kernel.h"
#include "numeric/kernel_messages.h"
#include "numeric/number_text.h"

namespace vx {

namespace {

using Wide = long double;

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }
bool IsRadixDigit(char c, int radix) {
  int v = DigitValue(c);
  return v >= 0 && v < radix;
}

// Decimal text split into its parts by the standard syntax; false when the
// text does not follow it.
struct DecimalParts {
  bool negative = false;
  std::uint64_t significand = 0;  // first 19 significant digits
  int scale = 0;                  // significand * 10^scale, before the exponent
  long exponent = 0;              // the written exponent, clamped
};

bool ParseDecimal(std::string_view s, DecimalParts& parts) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-' || s[i] == ' ')) parts.negative = s[i++] == '-';
  int digits = 0;
  int kept = 0;
  bool point = false;
  for (; i < s.size() && (IsDecimalDigit(s[i]) || (s[i] == '.' && !point)); ++i) {
    if (s[i] == '.') {
      point = true;
      continue;
    }
    ++digits;
    bool significant = kept > 0 || s[i] != '0';
    if (significant && kept < 19) {
      parts.significand = parts.significand * 10 + static_cast<unsigned>(s[i] - '0');
      ++kept;
      if (point) --parts.scale;
    } else if (significant && !point) {
      ++parts.scale;  // a digit beyond the 19 kept, before the point
    } else if (!significant && point) {
      --parts.scale;  // a leading zero after the point
    }
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool negative_exponent = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative_exponent = s[i++] == '-';
    if (i == s.size()) return false;
    for (; i < s.size() && IsDecimalDigit(s[i]); ++i)
      parts.exponent = std::min(parts.exponent * 10 + (s[i] - '0'), 100000L);
    if (negative_exponent) parts.exponent = -parts.exponent;
  }
  return i == s.size();
}

// The value of radix digits with an optional leading sign and at most one
// point; characters that are no digit of the radix count as 0. Whole parts
// are accumulated exactly (extended precision holds 64 bits, and beyond that
// every 40-bit result is still correctly rounded).
Wide ReadRadixDigits(std::string_view s, int radix) {
  bool negative = !s.empty() && s[0] == '-';
  if (negative) s.remove_prefix(1);
  Wide whole = 0;
  Wide fraction = 0;
  Wide fraction_scale = 1;
  bool point = false;
  for (char c : s) {
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    int d = IsRadixDigit(c, radix) ? DigitValue(c) : 0;
    if (!point) {
      whole = whole * radix + d;
    } else if (fraction < 0x1p63L) {  // later digits lie below the precision
      fraction = fraction * radix + d;
      fraction_scale *= radix;
    }
  }
  Wide value = whole + fraction / fraction_scale;
  return negative ? -value : value;
}

// R^e for a whole exponent, or nullopt when it exceeds RealLimit.
std::optional<Real48> RadixPower(int radix, long e) {
  Wide power = 1;
  for (long k = 0; k < std::labs(e); ++k) {
    power *= radix;
    if (e > 0 && power > RealLimit.ToDouble()) return std::nullopt;
    if (e < 0 && power > 0x1p200L) return Real48();  // the reciprocal is far below the range
  }
  return Real48::FromLongDouble(e >= 0 ? power : 1 / power);
}

// Syntax of a positional number (see number_text.h); on success `mantissa`
// and `exponent` are the two parts (the exponent part empty when absent).
bool SplitRadixNumber(std::string_view s, int radix, std::string_view& mantissa, std::string_view& exponent) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  bool point = false;
  int digits = 0;
  for (; i < s.size() && (IsRadixDigit(s[i], radix) || (s[i] == '.' && !point)); ++i) {
    if (s[i] == '.')
      point = true;
    else
      ++digits;
  }
  if (digits == 0) return false;
  mantissa = s.substr(s[0] == '+' ? 1 : 0, i - (s[0] == '+' ? 1 : 0));
  exponent = {};
  if (i == s.size()) return true;
  if (s[i] != 'e') return false;
  std::size_t start = ++i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t first_digit = i;
  point = false;
  for (; i < s.size() && (IsRadixDigit(s[i], radix) || (s[i] == '.' && !point && i > first_digit)); ++i)
    if (s[i] == '.') point = true;
  if (i == first_digit || i != s.size()) return false;
  exponent = s.substr(start);
  if (exponent[0] == '+') exponent.remove_prefix(1);
  return true;
}

Real48 NumberTooLarge() {
  ErrorText = msg::kNumberTooLarge;
  return Real48();
}

Real48 RadixTextToNumber(std::string_view text, int radix) {
  std::string_view mantissa;
  std::string_view exponent_text;
  if (!SplitRadixNumber(text, radix, mantissa, exponent_text)) return NumberTooLarge();
  Real48 m = RadixTextToReal(mantissa, radix);
  if (ErrorSet()) return NumberTooLarge();
  Wide written = exponent_text.empty() ? 0 : ReadRadixDigits(exponent_text, radix);
  long e = static_cast<long>(std::round(std::fmax(std::fmin(written, 100000), -100000)));  // halves away
  auto scale = RadixPower(radix, e);
  if (!scale) return NumberTooLarge();
  Real48 x = OpMul(m, *scale);
  if (ErrorSet()) return NumberTooLarge();
  return x;
}

}  // namespace

std::optional<Real48> DecimalTextToReal(std::string_view text) {
  DecimalParts parts;
  if (!ParseDecimal(text.substr(0, 26), parts)) return std::nullopt;
  if (parts.significand == 0) return Real48();
  long power10 = parts.scale + parts.exponent;
  if (power10 > 60) return std::nullopt;  // at least 10^60: beyond the range
  if (power10 < -80) return Real48();     // at most 10^-61: below the range
  Wide scale = std::pow(Wide{10}, static_cast<Wide>(power10 < 0 ? -power10 : power10));
  Wide value = power10 < 0 ? parts.significand / scale : parts.significand * scale;
  auto held = Real48::TryFrom(parts.negative ? -value : value);
  if (!held) return std::nullopt;
  return *held;
}

Real48 RadixTextToReal(std::string_view text, int radix) {
  radix = EffectiveRadix(radix);
  if (radix == 1) radix = 10;
  auto held = Real48::TryFrom(ReadRadixDigits(text, radix));
  if (!held) {
    ErrorText = msg::kPowerOverflow;
    return Real48();
  }
  return *held;
}

Real48 TextToNumber(std::string_view text, int radix) {
  radix = EffectiveRadix(radix);
  if (radix == 1) return Real48(static_cast<double>(RomanToLong(text)));
  if (radix == 10) {
    auto value = DecimalTextToReal(text);
    return value ? *value : NumberTooLarge();
  }
  return RadixTextToNumber(text, radix);
}

}  // namespace vx

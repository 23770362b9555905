// Writing numbers: the shortest layout with a chosen count of significant digits.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "numeric/calc_options.h"
#include "numeric/number_text.h"
#include "numeric/radix_digits.h"

namespace vx {

namespace {

// Mantissa digits as values, d1.d2d3... * R^exponent.
struct Mantissa {
  std::uint8_t digit[ShortString::kMaxLength + 1] = {};
  int count = 0;
  int exponent = 0;
};

// Rounds to `keep` digits: up when the next digit is at least R/2, carrying
// leftward by digit values so that no digit ever leaves 0..R-1.
void RoundTo(Mantissa& m, int keep, int radix) {
  if (keep >= m.count) return;
  bool up = 2 * m.digit[keep] >= radix;
  m.count = keep;
  for (int i = keep - 1; up && i >= 0; --i) {
    up = ++m.digit[i] == radix;
    if (up) m.digit[i] = 0;
  }
  if (up) {  // the carry left the first digit: 0.99.. became 1.00..
    m.digit[0] = 1;
    ++m.exponent;
  }
}

void AppendExponent(ShortString& out, int exponent, int radix) { digits::AppendSigned(out, exponent, radix); }

void AppendDigits(ShortString& out, const Mantissa& m, int from, int to) {
  for (int i = from; i < to; ++i) out.Append(DigitChar(m.digit[i]));
}

// Leading zeros, padding, rounding to `roundAt` digits, trailing zeros, and
// the choice of layout (N is the count of significant digits asked for).
ShortString Layout(bool negative, Mantissa m, int radix, int round_at, int n) {
  if (std::all_of(m.digit, m.digit + m.count, [](std::uint8_t d) { return d == 0; })) return "0";
  int lead = 0;
  while (m.digit[lead] == 0) ++lead;
  std::copy(m.digit + lead, m.digit + m.count, m.digit);
  m.count -= lead;
  m.exponent -= lead;
  while (m.count < 18) m.digit[m.count++] = 0;
  RoundTo(m, round_at, radix);
  while (m.count > 1 && m.digit[m.count - 1] == 0) --m.count;

  ShortString out = negative ? "-" : "";
  const int x = m.exponent;
  const int len = m.count;
  if (x >= -3 && x <= -1) {
    out.Append("0.").Append(ShortString(static_cast<std::size_t>(-x - 1), '0'));
    AppendDigits(out, m, 0, len);
  } else if (x >= 0 && x < len - 1) {
    AppendDigits(out, m, 0, x + 1);
    out.Append('.');
    AppendDigits(out, m, x + 1, len);
  } else if (x >= len - 1 && x < len + 3 && x < n) {
    AppendDigits(out, m, 0, len);
    out.Append(ShortString(static_cast<std::size_t>(x - len + 1), '0'));
  } else {
    AppendDigits(out, m, 0, 1);
    if (len > 1) {
      out.Append('.');
      AppendDigits(out, m, 1, len);
    }
    out.Append('e');
    AppendExponent(out, x, radix);
  }
  return out;
}

// A signed whole exponent written in decimal (R = 10) or in radix R,
// rounded halves away from zero; clamped far beyond any real exponent.
int ReadExponent(std::string_view s, int radix) {
  bool negative = !s.empty() && (s[0] == '-' || s[0] == '+') ? s[0] == '-' : false;
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) s.remove_prefix(1);
  long double v = 0;
  long double scale = 1;
  bool point = false;
  for (char c : s) {
    if (c == '.') {
      point = true;
      continue;
    }
    int d = std::max(0, DigitValue(c));
    if (d >= radix) d = 0;
    if (!point)
      v = std::min(v * radix + d, 1e6L);
    else if (scale < 1e30L)
      v += d / (scale *= radix);
  }
  long rounded = std::lround(v);
  return static_cast<int>(negative ? -rounded : rounded);
}

Mantissa MantissaFromText(std::string_view digits_text, int radix, int exponent) {
  Mantissa m;
  std::size_t point = digits_text.find('.');
  for (char c : digits_text) {
    if (c == '.' || m.count >= static_cast<int>(ShortString::kMaxLength)) continue;
    int d = DigitValue(c);
    m.digit[m.count++] = static_cast<std::uint8_t>(d >= 0 && d < radix ? d : 0);
  }
  int before = point == std::string_view::npos ? m.count : static_cast<int>(point);
  m.exponent = exponent + before - 1;
  return m;
}

}  // namespace

ShortString FormatNumber(std::string_view text, int radix) {
  return FormatNumber(text, radix, CalcOptions.SignificantDigits);
}

ShortString FormatNumber(std::string_view text, int radix, int significant_digits) {
  radix = EffectiveRadix(radix);
  if (radix == 1) radix = 10;
  const int n = EffectiveSignificantDigits(significant_digits);
  bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == ' ' || text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
  std::size_t e = std::string_view::npos;
  for (std::size_t i = 0; i < text.size() && e == std::string_view::npos; ++i)
    if (text[i] == 'e' || (radix == 10 && text[i] == 'E')) e = i;
  int exponent = e == std::string_view::npos ? 0 : ReadExponent(text.substr(e + 1), radix);
  Mantissa m = MantissaFromText(text.substr(0, e), radix, exponent);
  return Layout(negative, m, radix, n, n);
}

ShortString SciText(Real48 x) {
  if (x.IsZero()) return " 0.0000000000E+00";
  digits::DigitRun run = digits::LeadingDigits(x, 10, 12);
  Mantissa m;
  std::copy(run.digit, run.digit + 12, m.digit);
  m.count = 12;
  m.exponent = run.exponent;
  RoundTo(m, 11, 10);  // halves upward: the 12th digit of the exact value decides
  ShortString out = x.IsNegative() ? "-" : " ";
  AppendDigits(out, m, 0, 1);
  out.Append('.');
  AppendDigits(out, m, 1, 11);
  out.Append(m.exponent < 0 ? "E-" : "E+");
  int magnitude = std::abs(m.exponent);
  out.Append(DigitChar(magnitude / 10)).Append(DigitChar(magnitude % 10));
  return out;
}

ShortString NumberToText(Real48 x, int radix) { return NumberToText(x, radix, CalcOptions.SignificantDigits); }

ShortString NumberToText(Real48 x, int radix, int significant_digits) {
  radix = EffectiveRadix(radix);
  const int n = EffectiveSignificantDigits(significant_digits);
  if (radix == 10) return FormatNumber(SciText(x), 10, n);
  if (radix == 1) {
    double rounded = std::round(x.ToDouble());  // halves away from zero
    return LongToRoman(rounded >= 2147483647.0 ? 2147483647 : static_cast<std::int32_t>(std::max(rounded, 0.0)));
  }
  if (x.IsZero()) return "0";
  // Exact digits, as many as the type's 40 bits carry in this radix.
  const int precision = digits::PrecisionDigits(radix);
  digits::DigitRun run = digits::LeadingDigits(x, radix, precision + 1);
  Mantissa m;
  std::copy(run.digit, run.digit + run.count, m.digit);
  m.count = run.count;
  m.exponent = run.exponent;
  return Layout(x.IsNegative(), m, radix, std::min(n, precision), n);
}

ShortString IntToRadixText(Real48 x, int radix) {
  radix = EffectiveRadix(radix);
  if (radix == 1) radix = 10;
  double whole = std::trunc(x.Abs().ToDouble());
  ShortString out = x.IsNegative() && whole != 0 ? "-" : "";
  int exponent = 0;
  double m = std::frexp(whole, &exponent);
  auto mantissa = static_cast<digits::Uint128>(static_cast<std::uint64_t>(std::ldexp(m, 53)));
  digits::Uint128 n = exponent >= 53 ? mantissa << (exponent - 53) : mantissa >> (53 - exponent);
  digits::AppendUnsigned(out, whole == 0 ? 0 : n, radix);
  return out;
}

}  // namespace vx

#pragma once
// Reading and writing numbers: decimal, any positional radix 2..36, and Roman
// numerals (radix 1). Radix values outside 1..36 are taken as 10, see
// EffectiveRadix. No function here allocates.
//
// Text accepted by TextToNumber(S, R) (one number token, nothing around it):
//  * R = 10: [sign] digits [. digits] [e [sign] digits], at least one digit in
//    the mantissa; 'E' is read as 'e'; a leading blank may stand for the sign.
//    Only the first 26 characters are read.
//  * R = 1: an optional '-' and the letters I V X L C D M; any other character
//    is worth nothing. Never fails.
//  * R = 2..36, R != 10: [-|+] digits [. digits] [e [-|+] digits [. digits]],
//    digits '0'..'9' and upper-case 'A'.. of the radix, at least one mantissa
//    digit. The lower-case 'e' marks the exponent (so 'E' is the digit 14) only
//    right after a digit or point of the mantissa, and it must be followed by
//    exponent digits (a sign after it belongs to the exponent only when a
//    digit follows). The exponent is written in the same radix, rounded to a
//    whole number, and the value is mantissa * R^exponent: in radix 2 "1e11"
//    is 8. Whole numbers are read exactly ("1010" in radix 2 is exactly 10).
// Any other text, and a value beyond the range of Real48, sets ErrorText to
// "Слишком большое число". A value too small for the type reads as 0.

#include <cstdint>
#include <optional>
#include <string_view>

#include "numeric/real48.h"
#include "text/char_set.h"
#include "text/short_string.h"

namespace vx {

// The characters that may form a number in the working number system;
// rebuilt by BuildDigitSet whenever WorkRadix changes. Empty before that.
extern CharSet DigitSet;
// Fills DigitSet from CalcOptions.WorkRadix: Roman '-' C D I L M V X; a
// positional radix '+', '-', '.', 'e' and its digits '0'.. and 'A'...
void BuildDigitSet();
// The set BuildDigitSet makes for a radix (taken through EffectiveRadix).
CharSet DigitSetFor(int radix);

// '0'..'9' for 0..9, 'A'..'Z' for 10..35.
char DigitChar(int digit);
// The value of a digit character ('A' is 10); -1 for a character that is no digit.
int DigitValue(char c);

// Reads one number token in radix R (see above). Sets ErrorText on failure and
// then returns 0. ErrorText is expected empty on entry.
Real48 TextToNumber(std::string_view text, int radix);
// Writes x in radix R with CalcOptions.SignificantDigits significant digits
// (0 is taken as 1), in the shortest layout (see FormatNumber). Never fails.
// The digits come from the exact value of x and never exceed what the type
// carries: 11 in decimal; in a radix that is a power of two every digit of
// the exact value (so such texts read back exactly); in other radices the
// largest count c with R^c <= 2^40. Roman numerals: x rounded, halves away
// from zero; "" for values below 1, the longest (255-letter) numeral from 2^31.
ShortString NumberToText(Real48 x, int radix);
// As NumberToText with an explicit count of significant digits (0 is taken as 1).
ShortString NumberToText(Real48 x, int radix, int significant_digits);

// Reshapes a number text (optional sign, mantissa digits with at most one point,
// optional 'e' and a signed whole exponent, the exponent in decimal for R = 10
// and in radix R otherwise) into the shortest written form with at most
// CalcOptions.SignificantDigits digits: 12.5, 100, 0.00123, 1.2346e5, 1e-4.
ShortString FormatNumber(std::string_view text, int radix);
ShortString FormatNumber(std::string_view text, int radix, int significant_digits);
// The 17-character decimal scientific text of x with 11 significant digits,
// rounded to nearest with halves upward: " 1.2500000000E+01".
ShortString SciText(Real48 x);

// A decimal real by the standard syntax (see above), first 26 characters only.
// nullopt when the text does not follow the syntax or the value exceeds the
// type's range.
std::optional<Real48> DecimalTextToReal(std::string_view text);
// Mantissa digits in radix R with an optional leading sign and at most one
// point, read exactly; sets "Переполнение при вычислении степени." in
// ErrorText when the value exceeds the type's range. Characters below '0' (such
// as a second point) count as zero digits; no syntax is checked here.
Real48 RadixTextToReal(std::string_view text, int radix);
// The digits of the whole part of x in radix R, with '-' for a negative x; "0" for 0.
ShortString IntToRadixText(Real48 x, int radix);

// Roman numerals: each letter I V X L C D M counts, a smaller one before a
// larger one is subtracted ("IIII" is 4, "IM" 999); no form is validated.
std::int32_t RomanToLong(std::string_view text);
// The greedy numeral of n (1994 is MCMXCIV); "" for n <= 0; cut at 255 letters.
ShortString LongToRoman(std::int32_t n);

// Plain decimal integers for the settings dialog.
ShortString LongToText(std::int32_t n);
// Leading blanks, an optional sign and decimal digits, the whole text used;
// 0 for anything else and for a value outside the 32-bit range.
std::int32_t TextToLong(std::string_view text);

}  // namespace vx

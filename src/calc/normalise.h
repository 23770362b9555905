#pragma once
// The phases before tokenizing: the optional bracket check and the
// normalisation of the typed text into the work text (case folding, the colon,
// the constant e, runs of signs, the operator markers for + and -), with the
// character classes they share with the tokenizer and the correction.

#include <cstdint>
#include <string_view>

#include "calc/expression_buffer.h"
#include "text/char_set.h"

namespace vx {

// Latin A-Z, a-z and the CP866 letters (А..я, Ё, ё; the constant marker is one).
bool IsLetter(std::uint8_t c);
inline bool IsNameLetter(std::uint8_t c) { return c >= 'a' && c <= 'z'; }
// Blank ( ) [ ] { | }
bool IsBlankOrBracket(std::uint8_t c);
inline bool IsClosingBracket(std::uint8_t c) { return c == ')' || c == ']' || c == '|' || c == '}'; }
inline bool IsOpeningBracket(std::uint8_t c) { return c == '(' || c == '[' || c == '{' || c == '|'; }

// The digits of a number in the working system: DigitSet without the signs,
// the point and the exponent letter.
CharSet RadixDigits(const CharSet& digit_set);
// DigitSet without the letter e: the characters a number may begin with.
CharSet NumeralChars(const CharSet& digit_set);

// True when the "e" at position p is the exponent marker of a number: the
// working system has exponents, it stands right after a digit or point, and a
// digit follows it, directly or after one sign.
bool IsExponentMarker(const ExpressionBuffer& text, int p, const CharSet& digit_set);

// 0 when the pair O/C is balanced in `text`; otherwise fills `position` and
// returns 1 for a surplus closing bracket, 2 for a missing one.
int FindBracketFault(std::string_view text, char opening, char closing, int& position);

// Replaces each run of signs (blanks between them included) by one sign
// without changing the length: "2--3" becomes "2+ 3". A sign that belongs to
// an exponent starts no run.
void CollapseSigns(ExpressionBuffer& text, const CharSet& digit_set);

// Replaces every `sign` that is not the sign of an exponent by `marker`.
void MarkSigns(ExpressionBuffer& work, char sign, char marker, const CharSet& digit_set);

// Builds the work text from the typed text: one blank on each side, capital
// letters that are no digits lowered, ":" as "/", a lone e as the constant,
// runs of signs collapsed, and every sign that is no exponent sign replaced by
// its operator marker. Positions are kept: work position = typed position + 1.
void Normalise(std::string_view typed, ExpressionBuffer& work, const CharSet& digit_set);

}  // namespace vx

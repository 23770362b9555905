/*
 * Rewrites the typed text in place for the tokenizer, keeping each character at its typed position
 * plus one. It changes capitals, colons, lone e's, sign runs and the remaining signs. The exponent
 * test decides which e and which sign belong to a number.
 */
#include "calc/normalise.h"

#include "calc/operator_table.h"
#include "text/char_class.h"

namespace vx {

bool IsLetter(std::uint8_t c) { return IsCp866LatinLetter(c) || IsCp866RussianLetter(c); }

bool IsBlankOrBracket(std::uint8_t c) {
  return c == ' ' || c == '(' || c == ')' || c == '[' || c == ']' || c == '{' || c == '|' || c == '}';
}

CharSet RadixDigits(const CharSet& digit_set) { return digit_set - CharSet("+-.e"); }

CharSet NumeralChars(const CharSet& digit_set) { return digit_set - CharSet("e"); }

namespace {

bool IsSign(std::uint8_t c) { return c == '+' || c == '-'; }

bool IsRadixDigit(std::uint8_t c, const CharSet& digit_set) {
  return digit_set.Contains(c) && !IsSign(c) && c != '.' && c != 'e';
}

// A letter that can be part of a name next to an "e": not a digit letter of
// the radix (A..F in base 16), but another "e" that is no exponent marker,
// so that e's side by side ("ee", "2ee") form a name together.
bool IsNameNeighbour(const ExpressionBuffer& text, int p, const CharSet& digit_set) {
  const std::uint8_t c = text.At(p);
  if (c == 'e') return !IsExponentMarker(text, p, digit_set);
  return IsLetter(c) && !digit_set.Contains(c);
}

}  // namespace

// At gives 0 outside the text, so no bounds check is needed. In "1e-5" the e is a marker: a digit
// before it, then a sign that DigitSet holds, then a digit; in "1e" or "1e-" it is not.
bool IsExponentMarker(const ExpressionBuffer& text, int p, const CharSet& digit_set) {
  if (text.At(p) != 'e' || !digit_set.Contains('e')) return false;
  std::uint8_t before = text.At(p - 1);
  if (!(IsRadixDigit(before, digit_set) || (before == '.' && digit_set.Contains('.')))) return false;
  std::uint8_t after = text.At(p + 1);
  if (IsRadixDigit(after, digit_set)) return true;
  return IsSign(after) && digit_set.Contains(after) && IsRadixDigit(text.At(p + 2), digit_set);
}

int FindBracketFault(std::string_view text, char opening, char closing, int& position) {
  int count = 0;
  int n = static_cast<int>(text.size());
  for (int i = 1; i <= n; ++i) {
    char c = text[i - 1];
    if (c == opening)
      ++count;
    else if (c == closing && --count < 0) {
      position = i;
      return 1;
    }
  }
  // A missing closing bracket is placed after the last non-blank character, so for "(2 " position
  // is 3.
  if (count <= 0) return 0;
  int last = n;
  while (last > 0 && text[last - 1] == ' ') --last;
  position = last + 1;
  return 2;
}

void CollapseSigns(ExpressionBuffer& text, const CharSet& digit_set) {
  int n = text.Length();
  int search = 1;
  while (search <= n) {
    int f = search;
    while (f <= n && !IsSign(text.At(f))) ++f;
    if (f > n) return;
    search = f + 1;
    // A sign after an exponent marker belongs to its number.
    if (text.At(f - 1) == 'e' && IsExponentMarker(text, f - 1, digit_set)) continue;
    int x = f;
    while (x <= n && (text.At(x) == ' ' || IsSign(text.At(x)))) ++x;
    // A run reaching the end of the text is left as typed.
    if (x > n) continue;
    int last = x - 1;
    if (last == f) continue;
    bool negative = false;
    // The parity of the minus signs picks the sign kept first. The rest become blanks, so later
    // positions stay unchanged.
    for (int q = f; q <= last; ++q)
      if (text.At(q) == '-') negative = !negative;
    text.Set(f, negative ? '-' : '+');
    for (int q = f + 1; q <= last; ++q) text.Set(q, ' ');
    search = last + 1;
  }
}

// The sign right after an exponent marker stays a plain character and is read
// as part of its number; every other sign becomes its operator marker.
void MarkSigns(ExpressionBuffer& work, char sign, char marker, const CharSet& digit_set) {
  for (int p = 1; p <= work.Length(); ++p) {
    if (work.At(p) != static_cast<std::uint8_t>(sign)) continue;
    if (work.At(p - 1) == 'e' && IsExponentMarker(work, p - 1, digit_set)) continue;
    work.Set(p, marker);
  }
}

void Normalise(std::string_view typed, ExpressionBuffer& work, const CharSet& digit_set) {
  work.Clear();
  work.Append(' ');
  work.Append(typed);
  work.Append(' ');
  int n = work.Length();
  // Only typed characters change, not the padding; capitals that are digits keep their case.
  for (int p = 2; p < n; ++p) {
    std::uint8_t c = work.At(p);
    if (c >= 'A' && c <= 'Z' && !digit_set.Contains(c))
      work.Set(p, static_cast<char>(c + 32));
    else if (c == ':')
      work.Set(p, '/');
  }
  // This runs after the case folding, so a capital E is tested too. An e beside a letter stays in
  // a name such as exp, while "2*e" becomes the constant.
  for (int p = 2; p < n; ++p) {
    if (work.At(p) != 'e' || IsExponentMarker(work, p, digit_set)) continue;
    if (IsNameNeighbour(work, p - 1, digit_set) || IsNameNeighbour(work, p + 1, digit_set)) continue;
    work.Set(p, ConstantEChar);
  }
  // Signs are collapsed before marking, so each marker stands for one sign.
  CollapseSigns(work, digit_set);
  MarkSigns(work, '+', PlusChar, digit_set);
  MarkSigns(work, '-', MinusChar, digit_set);
}

}  // namespace vx

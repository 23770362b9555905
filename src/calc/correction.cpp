#include "calc/correction.h"

#include "calc/correction_build.h"
#include "calc/normalise.h"
#include "calc/operator_table.h"
#include "calc/reading_check.h"
#include "numeric/calc_options.h"
#include "numeric/number_text.h"
#include "text/string_ops.h"

namespace vx {

namespace {

bool Contains(std::string_view set, std::uint8_t c) { return c != 0 && set.find(static_cast<char>(c)) != set.npos; }

int Find(const ExpressionBuffer& t, std::string_view what, int from) {
  if (from > t.Length()) return 0;
  std::size_t at = t.View().find(what, static_cast<std::size_t>(from - 1));
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

// Position of the bracket that closes the one just before `from` (the partner
// `closing`), counting the brackets between; 0 if none.
int MatchingBracket(const ExpressionBuffer& t, int from, char closing) {
  int count = 0;
  for (int q = from; q <= t.Length(); ++q) {
    std::uint8_t c = t.At(q);
    if (c == '(' || c == '[' || c == '{')
      ++count;
    else if (c == ')' || c == ']' || c == '}')
      --count;
    if (count == -1) return c == static_cast<std::uint8_t>(closing) ? q : 0;
  }
  return 0;
}

class Finisher {
 public:
  Finisher(const WorkState& s, ExpressionBuffer& t)
      : t_(t), check_(ReadingOf(s)), digit_set_(DigitSet), numerals_(NumeralChars(DigitSet)) {}

  CorrectionOutcome Run() {
    if (t_.At(1) == ' ') t_.Delete(1, 1);
    for (int p = 1; p <= t_.Length(); ++p) {
      if (t_.At(p) == static_cast<std::uint8_t>(PlusChar))
        t_.Set(p, '+');
      else if (t_.At(p) == static_cast<std::uint8_t>(MinusChar))
        t_.Set(p, '-');
    }
    if (CalcOptions.WorkRadix == 1 && HasStrayZero()) return CorrectionOutcome::kNoRomanZero;
    if (!check_.Accepts(t_.View())) return CorrectionOutcome::kUnfaithful;
    RestoreSquareBrackets("int", '[', ']');
    RestoreSquareBrackets("frac", '{', '}');
    TryWhole([this](ExpressionBuffer& c) { CollapseSigns(c, digit_set_); });
    TryWhole(SingleBlanks);
    TryWhole(JoinSignsToOperands);
    TryWhole([this](ExpressionBuffer& c) { DropPlusSigns(c); });
    DropRedundantBrackets();
    JoinProducts();
    DropUnaryZeros();
    return t_.Length() > static_cast<int>(ShortString::kMaxLength) ? CorrectionOutcome::kTooLong
                                                                   : CorrectionOutcome::kRewritten;
  }

 private:
  template <typename Edit>
  void TryWhole(Edit edit) {
    ExpressionBuffer& c = Candidate();
    edit(c);
    if (c.View() != t_.View() && check_.Accepts(c.View())) t_ = c;
  }

  // A fresh copy of the text to try an edit on.
  ExpressionBuffer& Candidate() {
    candidate_ = t_;
    return candidate_;
  }

  // "int (2 + 3)" as "[2 + 3]", "int 2.7" as "[2.7]"; likewise frac with braces.
  void RestoreSquareBrackets(std::string_view name, char opening, char closing) {
    int n = static_cast<int>(name.size());
    for (int p = Find(t_, name, 1); p > 0; p = Find(t_, name, p + 1)) {
      if (!Contains(" ([{", t_.At(p - 1)) && p > 1) continue;
      if (t_.At(p + n) != ' ') continue;
      ExpressionBuffer& c = Candidate();
      c.Delete(p, n);
      c.Insert(p, std::string_view(&opening, 1));
      int r = p + 1;  // the blank after the bracket
      if (c.At(r + 1) == '(') {
        c.Delete(r, 2);
        int q = MatchingBracket(c, r, ')');
        if (q == 0) continue;
        c.Set(q, closing);
      } else if (numerals_.Contains(c.At(r + 1))) {
        c.Delete(r, 1);
        int end = r;
        while (end <= c.Length() && digit_set_.Contains(c.At(end))) ++end;
        c.Insert(end, std::string_view(&closing, 1));
      } else {
        continue;
      }
      if (check_.Accepts(c.View())) t_ = c;
    }
  }

  // Two blanks become one, left to right without looking back.
  static void SingleBlanks(ExpressionBuffer& c) {
    for (int p = 1; p < c.Length(); ++p)
      if (c.At(p) == ' ' && c.At(p + 1) == ' ') c.Delete(p, 1);
  }

  // A sign right after an opening bracket loses the blank behind it.
  static void JoinSignsToOperands(ExpressionBuffer& c) {
    for (int p = 2; p < c.Length(); ++p)
      if ((c.At(p) == '+' || c.At(p) == '-') && IsOpeningBracket(c.At(p - 1)) && c.At(p + 1) == ' ') c.Delete(p + 1, 1);
  }

  // A plus directly before an operand or a group says nothing.
  void DropPlusSigns(ExpressionBuffer& c) const {
    for (int p = 1; p <= c.Length(); ++p) {
      std::uint8_t next = c.At(p + 1);
      if (c.At(p) == '+' && (IsLetter(next) || numerals_.Contains(next) || IsOpeningBracket(next))) c.Delete(p, 1);
    }
  }

  // "((x))" as "(x)", "([x])" and "[(x)]" as "[x]", "[[x]]" as "[x]".
  void DropRedundantBrackets() {
    int p = 1;
    while (p <= t_.Length()) {
      std::uint8_t c1 = t_.At(p);
      std::uint8_t c2 = t_.At(p + 1);
      bool candidate = (c1 == '(' && Contains("([{", c2)) || ((c1 == '[' || c1 == '{') && (c2 == c1 || c2 == '('));
      int q = candidate ? MatchingBracket(t_, p + 2, MirrorBracket(static_cast<char>(c2))) : 0;
      if (q == 0 || t_.At(q + 1) != static_cast<std::uint8_t>(MirrorBracket(static_cast<char>(c1)))) {
        ++p;
        continue;
      }
      ExpressionBuffer& c = Candidate();
      bool accepted;
      if (c1 == '(' || c2 == c1) {
        c.Delete(p, 1);
        c.Delete(c.At(q - 1) == ')' ? q - 1 : q, 1);
        accepted = c1 == '(' ? check_.Accepts(c.View())
                             : check_.AcceptsDroppingNested(c.View(), c1 == '[' ? kCodeInt : kCodeFrac);
      } else {
        c.Delete(q, 1);
        c.Delete(p + 1, 1);
        accepted = check_.Accepts(c.View());
      }
      if (accepted) {
        t_ = c;
        p = 1;
      } else {
        ++p;
      }
    }
  }

  // "2 * (3 + 4)" as "2(3 + 4)", "2 * sin 30" as "2sin 30": a product by
  // juxtaposition, where the text still reads the same.
  void JoinProducts() {
    for (int p = 3; p <= t_.Length() - 2; ++p) {
      if (t_.At(p) != '*' || t_.At(p - 1) != ' ' || t_.At(p + 1) != ' ') continue;
      std::uint8_t before = t_.At(p - 2);
      std::uint8_t after = t_.At(p + 2);
      if (!(IsClosingBracket(before) || numerals_.Contains(before))) continue;
      if (!(after == '(' || IsLetter(after) || after == '[' || after == '{' || after == '|')) continue;
      // A digit letter (A in base 16, a Roman numeral) would join the number before it.
      if (numerals_.Contains(after)) continue;
      ExpressionBuffer& c = Candidate();
      c.Delete(p - 1, 3);
      if (check_.Accepts(c.View())) t_ = c;
    }
  }

  // The zero of a unary sign is dropped where the sign still reads as unary:
  // "(0 - 3)" as "(-3)". At the very start it is written as 0 ("0 - 3");
  // elsewhere as 0, or in Roman numerals as ";" before the sign.
  void DropUnaryZeros() {
    bool roman = CalcOptions.WorkRadix == 1;
    for (int p = Find(t_, std::string_view(&kZeroMark, 1), 1); p > 0;
         p = Find(t_, std::string_view(&kZeroMark, 1), p)) {
      if (p == 1 && !roman) {
        t_.Set(p, '0');
        continue;
      }
      ExpressionBuffer& c = Candidate();
      c.Delete(p, 1);
      if (c.At(p) == ' ') c.Delete(p, 1);
      if ((c.At(p) == '+' || c.At(p) == '-') && c.At(p + 1) == ' ') c.Delete(p + 1, 1);
      if (check_.Accepts(c.View()))
        t_ = c;
      else
        t_.Set(p, roman ? ';' : '0');
    }
  }

  // Roman numerals have no 0: the zero of a unary sign can only be written as
  // that sign right after an opening bracket or ";". A bar between the zero
  // and its sign ("1+|-2|") can leave the zero as the operand of another
  // operator, which no rewrite without the bar can say.
  bool HasStrayZero() const {
    for (int p = 1; p <= t_.Length(); ++p) {
      if (t_.At(p) != static_cast<std::uint8_t>(kZeroMark)) continue;
      int q = p + 1;
      while (t_.At(q) == ' ') ++q;
      if (t_.At(q) != '+' && t_.At(q) != '-') return true;
    }
    return false;
  }

  ExpressionBuffer& t_;
  ExpressionBuffer candidate_;
  ReadingCheck check_;
  CharSet digit_set_;
  CharSet numerals_;
};

}  // namespace

CorrectionOutcome CorrectExpressionText(const WorkState& state, ShortString& expression) {
  ExpressionBuffer text;
  BuildCorrectedText(state, text);
  if (text.Overflowed()) return CorrectionOutcome::kTooLong;
  CorrectionOutcome outcome = Finisher(state, text).Run();
  if (outcome == CorrectionOutcome::kRewritten) expression.Assign(text.View());
  return outcome;
}

}  // namespace vx

#include "calc/tokenizer.h"

#include <string_view>

#include "calc/calc_messages.h"
#include "calc/normalise.h"
#include "calc/operator_table.h"
#include "numeric/error_text.h"
#include "numeric/kernel.h"
#include "numeric/number_text.h"

namespace vx {

namespace {

class Tokenizer {
 public:
  Tokenizer(WorkState& state, const CharSet& digit_set, int radix, bool abbreviations, bool read_values)
      : s_(state),
        text_(state.WorkText),
        digit_set_(digit_set),
        numerals_(NumeralChars(digit_set)),
        radix_(radix),
        abbreviations_(abbreviations),
        read_values_(read_values) {
    s_.OperandCount = 0;
    s_.TokenCount = 0;
    s_.OccurrenceCount = 0;
    s_.FaultPosition = 0;
    last_content_ = text_.Length();
    while (last_content_ > 0 && IsBlankOrBracket(text_.At(last_content_))) --last_content_;
  }

  bool Run() {
    int p = 1;
    for (;;) {
      while (text_.At(p) == ' ') ++p;
      if (p > text_.Length()) return true;
      previous_ = current_;
      current_ = text_.At(p);
      if (!Item(p)) return false;
    }
  }

 private:
  // Reads the item at p and moves p past it.
  bool Item(int& p) {
    std::uint8_t c = current_;
    if (c == ',' || c == ';') {
      ++p;
      return true;
    }
    if (IsClosingBracket(c)) return ClosingBracket(p);
    if (c == '(' || c == '[' || c == '{') return OpeningBracket(p);
    if (numerals_.Contains(c)) return ReadNumber(p);
    if (c == '!' || c == '*' || c == '/' || c == '^' || c == static_cast<std::uint8_t>(ConstantEChar) ||
        c == static_cast<std::uint8_t>(MinusChar) || c == static_cast<std::uint8_t>(PlusChar))
      return Symbol(p);
    if (IsNameLetter(c)) return Name(p);
    return Fail(calcmsg::kSyntax, p - 1);
  }

  bool ClosingBracket(int& p) {
    if (level_ > 0) --level_;
    ++p;
    if (BracketGroupFollows(p)) return InsertOperator(kCodeMultiply, 4 * level_ + 2, 0, p - 1);
    return true;
  }

  bool OpeningBracket(int& p) {
    std::uint8_t c = current_;
    ++level_;
    if ((c == '[' || c == '{') && HasContentAfter(p)) {
      if (!InsertOperator(c == '[' ? kCodeInt : kCodeFrac, 4 * level_ + 4, p - 1, p - 1)) return false;
      // The group's content lies one level higher than its int or frac. Like
      // the level of an implicit product, this one is taken back only by a
      // later closing bracket.
      ++level_;
    }
    ++p;
    return true;
  }

  bool ReadNumber(int& p) {
    int start = p;
    p = NumberEnd(start);
    Real48 value = read_values_ ? TextToNumber(text_.View(start, p - start), radix_) : Real48();
    if (ErrorSet()) return Fail(start - 1);
    if (!AddOperand(value, false, start - 1)) return false;
    std::uint8_t next = text_.At(p);
    if (IsLetter(next) || BracketGroupFollows(p)) {
      // The product binds tighter than the operators around it: it and its
      // right-hand operand move one level up, until a closing bracket.
      ++level_;
      return InsertOperator(kCodeMultiply, 4 * level_ + 2, 0, p - 1);
    }
    return true;
  }

  // One-character operators and the constant e.
  bool Symbol(int& p) {
    std::uint8_t c = current_;
    int start = p++;
    if (c == static_cast<std::uint8_t>(ConstantEChar)) return AddOperand(kE, false, start - 1);
    if ((c == static_cast<std::uint8_t>(MinusChar) || c == static_cast<std::uint8_t>(PlusChar)) &&
        StartsGroup(previous_) && !AddOperand(Real48(), true, start - 1))
      return false;
    std::uint8_t code = c == '!'                                   ? kCodeFactorial
                        : c == '*'                                 ? kCodeMultiply
                        : c == '/'                                 ? kCodeDivide
                        : c == '^'                                 ? kCodePower
                        : c == static_cast<std::uint8_t>(PlusChar) ? kCodePlus
                                                                   : kCodeMinus;
    return InsertOperator(code, 4 * level_ + OperatorTable[code].Priority, start - 1, start - 1);
  }

  bool Name(int& p) {
    int start = p;
    while (IsNameLetter(text_.At(p))) ++p;
    int length = p - start < 6 ? p - start : 6;
    NameLookup found = LookUpName(text_.View(start, length), abbreviations_);
    switch (found.Kind) {
      case NameKind::kUnknown:
        return Fail(calcmsg::kUnknownOperator, start - 1);
      case NameKind::kAmbiguous:
        return Fail(calcmsg::kAmbiguous, start - 1);
      case NameKind::kPi:
        return AddOperand(kPi, false, start - 1);
      case NameKind::kOperator:
        break;
    }
    return InsertOperator(found.Code, 4 * level_ + OperatorTable[found.Code].Priority, start - 1, start - 1);
  }

  // The end (exclusive) of the number that begins at `start`. An "e" continues
  // it only as an exponent marker, and a sign only right after one, so that a
  // number never swallows the e of a name or of the constant.
  int NumberEnd(int start) const {
    int q = start + 1;
    for (;;) {
      std::uint8_t c = text_.At(q);
      if (c == 'e') {
        if (!IsExponentMarker(text_, q, digit_set_)) return q;
      } else if (c == '+' || c == '-') {
        if (text_.At(q - 1) != 'e' || !digit_set_.Contains(c)) return q;
      } else if (!digit_set_.Contains(c)) {
        return q;
      }
      ++q;
    }
  }

  static bool StartsGroup(std::uint8_t c) { return c == 0 || c == '(' || c == ';' || c == '[' || c == '{' || c == '|'; }
  bool HasContentAfter(int p) const { return last_content_ > p; }
  bool BracketGroupFollows(int p) const {
    std::uint8_t c = text_.At(p);
    return (c == '(' || c == '[' || c == '{' || c == '|') && HasContentAfter(p);
  }

  bool AddOperand(Real48 value, bool implicit_zero, int fault_position) {
    if (s_.OperandCount == kTableSize || s_.TokenCount == kTableSize) return Fail(calcmsg::kTooLong, fault_position);
    int slot = ++s_.OperandCount;
    s_.OperandValues[slot] = value;
    s_.ImplicitZero[slot] = implicit_zero;
    s_.TokenList[s_.TokenCount++] = static_cast<std::uint16_t>(slot);
    return true;
  }

  // Enters an occurrence into the token list and into the evaluation order,
  // behind every occurrence of the same or a higher priority.
  bool InsertOperator(std::uint8_t code, int priority, int position, int fault_position) {
    if (s_.OccurrenceCount == kTableSize || s_.TokenCount == kTableSize) return Fail(calcmsg::kTooLong, fault_position);
    int index = s_.OccurrenceCount++;
    auto number = static_cast<std::uint16_t>(kFirstOccurrence + index);
    s_.Occurrences[index] = {code, static_cast<std::uint16_t>(priority), static_cast<std::uint16_t>(position)};
    s_.TokenList[s_.TokenCount++] = number;
    int at = index;
    while (at > 0 && s_.OccurrenceOf(s_.EvaluationOrder[at - 1]).Priority < priority) {
      s_.EvaluationOrder[at] = s_.EvaluationOrder[at - 1];
      --at;
    }
    s_.EvaluationOrder[at] = number;
    return true;
  }

  bool Fail(const ShortString& message, int position) {
    ErrorText = message;
    return Fail(position);
  }
  bool Fail(int position) {
    s_.FaultPosition = position;
    return false;
  }

  WorkState& s_;
  const ExpressionBuffer& text_;
  const CharSet& digit_set_;
  CharSet numerals_;
  int radix_;
  bool abbreviations_;
  bool read_values_;
  int last_content_ = 0;
  int level_ = 0;
  std::uint8_t previous_ = 0;
  std::uint8_t current_ = 0;
};

}  // namespace

bool Tokenize(WorkState& state, const CharSet& digit_set, int radix, bool abbreviations, bool read_values) {
  return Tokenizer(state, digit_set, radix, abbreviations, read_values).Run();
}

}  // namespace vx

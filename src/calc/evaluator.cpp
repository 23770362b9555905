/*
 * Runs one evaluation. A text of blanks and brackets is emptied, then the optional bracket check
 * runs, and the text is normalised and tokenized. The token list and values are saved, and the
 * occurrences are applied in evaluation order, each collapsing into one result slot. The values
 * left form the result, and the correction works from the saved and final lists.
 */
#include "calc/evaluator.h"

#include <algorithm>

#include "calc/calc_messages.h"
#include "calc/evaluator_internal.h"
#include "calc/normalise.h"
#include "calc/operator_table.h"
#include "calc/tokenizer.h"
#include "numeric/calc_options.h"
#include "numeric/error_text.h"
#include "numeric/number_text.h"

namespace vx {

std::uint16_t ErrorPos = 0;

void ResetCalcState() {
  ErrorPos = 0;
  BuildOperatorTable();
}

namespace {

// Only the occurrence's position is stored here; the caller copies FaultPosition into ErrorPos.
bool Fail(WorkState& s, const ShortString& message, const Occurrence& occurrence) {
  ErrorText = message;
  s.FaultPosition = occurrence.Position;
  return false;
}

// Applies one occurrence to the operand tokens beside it and puts its result
// in their place.
bool ApplyOne(WorkState& s, std::uint16_t number) {
  const Occurrence& occurrence = s.OccurrenceOf(number);
  const OperatorEntry& entry = OperatorTable[occurrence.Code];
  auto& tokens = s.TokenList;
  int n = s.TokenCount;
  // The occurrence is found by its number, so lists shortened by earlier applications still give
  // its current index.
  int p = static_cast<int>(std::find(tokens.begin(), tokens.begin() + n, number) - tokens.begin());
  Real48 first;
  Real48 second;
  int left = p;
  int right = p;
  if (entry.Takes(OperandLeft)) {
    bool has_left = p > 0 && !IsOccurrence(tokens[p - 1]);
    // Plus and minus may stand without a left operand as a unary sign; first then keeps its
    // default value.
    bool optional = occurrence.Code == kCodePlus || occurrence.Code == kCodeMinus;
    if (!has_left && !optional) return Fail(s, calcmsg::kNoLeftOperand, occurrence);
    if (has_left) {
      left = p - 1;
      second = s.OperandValues[tokens[left]];
    }
  }
  if (entry.Takes(OperandRight)) {
    if (right == n - 1 || IsOccurrence(tokens[right + 1])) return Fail(s, calcmsg::kNoRightOperand, occurrence);
    ++right;
    // A binary operator moves the left value to first; a prefix one passes only second.
    if (entry.Takes(OperandLeft)) first = second;
    second = s.OperandValues[tokens[right]];
  }
  if (entry.Takes(OperandSecond)) {
    if (right == n - 1 || IsOccurrence(tokens[right + 1])) return Fail(s, calcmsg::kNoLastOperand, occurrence);
    ++right;
    // The two values after the name become (first, second) in typed order.
    first = second;
    second = s.OperandValues[tokens[right]];
  }
  Real48 result = entry.Apply(first, second);
  if (ErrorSet()) {
    s.FaultPosition = occurrence.Position;
    return false;
  }
  // The result goes into the rightmost operand's slot, or the left one for a postfix operator, and
  // the span shrinks to that token. For [a, op, b] with p = 1, the list becomes [b's slot] and
  // TokenCount drops by 2.
  std::uint16_t slot = right > p ? tokens[right] : tokens[left];
  s.OperandValues[slot] = result;
  tokens[left] = slot;
  std::copy(tokens.begin() + right + 1, tokens.begin() + n, tokens.begin() + left + 1);
  s.TokenCount = n - (right - left);
  return true;
}

// Also true for an empty text, which is likewise emptied with ErrorPos 1.
bool OnlyBlanksAndBrackets(const ShortString& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return IsBlankOrBracket(static_cast<std::uint8_t>(c)); });
}

// Sets ErrorText and ErrorPos when the pair is unbalanced in the typed text.
bool CheckBrackets(const ShortString& expression, char opening, char closing) {
  int position = 0;
  int fault = FindBracketFault(expression.view(), opening, closing, position);
  if (fault == 0) return true;
  if (fault == 1) {
    ErrorText = calcmsg::kExtraBracket;
  } else {
    ErrorText = calcmsg::kExpected;
    ErrorText += '"';
    ErrorText += closing;
    ErrorText += '"';
  }
  ErrorPos = static_cast<std::uint16_t>(position);
  return false;
}

// The values left, each written in the working system, joined by "; ".
ShortString BuildResultText(const WorkState& s) {
  ShortString result_text;
  for (int i = 0; i < s.TokenCount; ++i) {
    if (i > 0) result_text += "; ";
    result_text += NumberToText(s.OperandValues[s.TokenList[i]], CalcOptions.WorkRadix);
  }
  return result_text;
}

}  // namespace

bool ApplyOperators(WorkState& s) {
  for (int i = 0; i < s.OccurrenceCount; ++i)
    if (!ApplyOne(s, s.EvaluationOrder[i])) return false;
  return true;
}

ShortString EvaluateExpressionReporting(ShortString& expression, EvaluationReport& report) {
  report = {};
  ErrorText.clear();
  ErrorPos = 0;
  if (OnlyBlanksAndBrackets(expression)) {
    expression.clear();
    ErrorPos = 1;
    return {};
  }
  std::uint8_t flags = CalcOptions.CalcFlags;
  // && stops at the first unbalanced pair, so only its message and position remain.
  if ((flags & ErrorInfo) && !(CheckBrackets(expression, '(', ')') && CheckBrackets(expression, '[', ']') &&
                               CheckBrackets(expression, '{', '}')))
    return {};

  WorkState s;
  Normalise(expression.view(), s.WorkText, DigitSet);
  bool ok = Tokenize(s, DigitSet, CalcOptions.WorkRadix, (flags & UseAbbreviations) != 0);
  if (ok) {
    // ApplyOperators rewrites TokenList and OperandValues in place, so the tokenized form is
    // copied first for the correction.
    s.SavedCount = s.TokenCount;
    std::copy_n(s.TokenList.begin(), s.TokenCount, s.SavedTokens.begin());
    std::copy_n(s.OperandValues.begin(), s.OperandCount + 1, s.SavedValues.begin());
    ok = ApplyOperators(s);
  }
  if (!ok) {
    ErrorPos = static_cast<std::uint16_t>(s.FaultPosition);
    return {};
  }
  ShortString result = BuildResultText(s);
  if (flags & CorrectExpression) {
    report.Corrected = true;
    report.Correction = CorrectExpressionText(s, expression);
    // The cursor goes behind the possibly rewritten text.
    ErrorPos = static_cast<std::uint16_t>(expression.size() + 1);
  }
  return result;
}

ShortString EvaluateExpression(ShortString& expression) {
  EvaluationReport report;
  return EvaluateExpressionReporting(expression, report);
}

}  // namespace vx

#include "calc/correction_build.h"

#include "calc/operator_table.h"
#include "calc/reading_check.h"
#include "numeric/calc_options.h"
#include "numeric/number_text.h"

namespace vx {

namespace {

class Builder {
 public:
  Builder(const WorkState& s, ExpressionBuffer& out) : s_(s), out_(out) {}

  void Run() {
    out_.Clear();
    for (int i = 0; i < s_.SavedCount; ++i) {
      std::uint16_t token = s_.SavedTokens[i];
      if (IsOccurrence(token)) Operator(s_.OccurrenceOf(token));
      else Operand(i, token);
    }
    CloseAll();
  }

 private:
  void Operand(int i, std::uint16_t slot) {
    if (pendingSeparator_) EndGroup();
    out_.Append(' ');
    lastStart_ = out_.Length() + 1;
    if (s_.ImplicitZero[slot]) out_.Append(ZeroMark);
    else out_.Append(NumberToText(s_.SavedValues[slot], CalcOptions.WorkRadix).view());
    lastEnd_ = out_.Length();
    if (i == s_.SavedCount - 1) return;
    // The value group ends with this operand when its slot is the next value
    // left after the evaluation; a postfix operator may still follow it.
    if (resultIndex_ < s_.TokenCount && s_.TokenList[resultIndex_] == slot) {
      ++resultIndex_;
      std::uint16_t next = s_.SavedTokens[i + 1];
      if (!IsOccurrence(next)) {
        EndGroup();
      } else {
        groupCode_ = s_.OccurrenceOf(next).Code;
        if (OperatorTable[groupCode_].Takes(OperandLeft)) pendingSeparator_ = true;
        else EndGroup();
      }
    }
    if (operandCount_ != 2 || ++operandsSeen_ >= 2) {
      CloseBrackets(bracketsOpened_);
      bracketsOpened_ = 0;
    }
  }

  void Operator(const Occurrence& occurrence) {
    const OperatorEntry& entry = OperatorTable[occurrence.Code];
    operandCount_ = (entry.Takes(OperandRight) ? 1 : 0) + (entry.Takes(OperandSecond) ? 1 : 0);
    if (operandCount_ == 2) operandsSeen_ = 0;
    if (pendingSeparator_ && occurrence.Code != groupCode_) EndGroup();
    int level = (occurrence.Priority - entry.Priority) / 4;
    int need = level - depth_;
    // A group that has just closed is opened again for an operator inside it.
    while (need > 0 && out_.EndsWith(')')) {
      out_.Delete(out_.Length(), 1);
      --need;
      ++depth_;
    }
    bool postfix = !entry.Takes(OperandRight);
    if (need < 0) {
      CloseBrackets(-need);
      bracketsOpened_ = 0;
      if (!postfix) out_.Append(' ');
    } else {
      // Brackets open before the left operand when the text ends with it,
      // otherwise right before the operator.
      bool beforeOperand = entry.Takes(OperandLeft) && lastEnd_ > 0 && lastEnd_ == out_.Length();
      if (!postfix) out_.Append(' ');
      for (int k = 0; k < need; ++k) out_.Insert(beforeOperand ? lastStart_ : out_.Length() + 1, "(");
      if (beforeOperand) {
        lastStart_ += need;
        lastEnd_ += need;
      }
      depth_ += need;
      bracketsOpened_ = need;
    }
    out_.Append(entry.Name);
  }

  void CloseBrackets(int n) {
    if (n > depth_) n = depth_;
    out_.AppendRun(')', n);
    depth_ -= n;
  }
  void CloseAll() {
    CloseBrackets(depth_);
    bracketsOpened_ = 0;
  }
  void EndGroup() {
    CloseAll();
    out_.Append(';');
    pendingSeparator_ = false;
  }

  const WorkState& s_;
  ExpressionBuffer& out_;
  int depth_ = 0;
  int bracketsOpened_ = 0;
  int operandCount_ = 0;
  int operandsSeen_ = 0;
  bool pendingSeparator_ = false;
  std::uint8_t groupCode_ = 1;
  int resultIndex_ = 0;
  int lastStart_ = 0;  // where the last operand written begins
  int lastEnd_ = 0;    // and where it ends
};

}  // namespace

void BuildCorrectedText(const WorkState& state, ExpressionBuffer& out) { Builder(state, out).Run(); }

}  // namespace vx

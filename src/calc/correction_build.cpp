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
      if (IsOccurrence(token))
        Operator(s_.OccurrenceOf(token));
      else
        Operand(i, token);
    }
    CloseAll();
  }

 private:
  void Operand(int i, std::uint16_t slot) {
    if (pending_separator_) EndGroup();
    out_.Append(' ');
    last_start_ = out_.Length() + 1;
    if (s_.ImplicitZero[slot])
      out_.Append(kZeroMark);
    else
      out_.Append(NumberToText(s_.SavedValues[slot], CalcOptions.WorkRadix).view());
    last_end_ = out_.Length();
    if (i == s_.SavedCount - 1) return;
    // The value group ends with this operand when its slot is the next value
    // left after the evaluation; a postfix operator may still follow it.
    if (result_index_ < s_.TokenCount && s_.TokenList[result_index_] == slot) {
      ++result_index_;
      std::uint16_t next = s_.SavedTokens[i + 1];
      if (!IsOccurrence(next)) {
        EndGroup();
      } else {
        group_code_ = s_.OccurrenceOf(next).Code;
        if (OperatorTable[group_code_].Takes(OperandLeft))
          pending_separator_ = true;
        else
          EndGroup();
      }
    }
    if (operand_count_ != 2 || ++operands_seen_ >= 2) {
      CloseBrackets(brackets_opened_);
      brackets_opened_ = 0;
    }
  }

  void Operator(const Occurrence& occurrence) {
    const OperatorEntry& entry = OperatorTable[occurrence.Code];
    operand_count_ = (entry.Takes(OperandRight) ? 1 : 0) + (entry.Takes(OperandSecond) ? 1 : 0);
    if (operand_count_ == 2) operands_seen_ = 0;
    if (pending_separator_ && occurrence.Code != group_code_) EndGroup();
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
      brackets_opened_ = 0;
      if (!postfix) out_.Append(' ');
    } else {
      // Brackets open before the left operand when the text ends with it,
      // otherwise right before the operator.
      bool before_operand = entry.Takes(OperandLeft) && last_end_ > 0 && last_end_ == out_.Length();
      if (!postfix) out_.Append(' ');
      for (int k = 0; k < need; ++k) out_.Insert(before_operand ? last_start_ : out_.Length() + 1, "(");
      if (before_operand) {
        last_start_ += need;
        last_end_ += need;
      }
      depth_ += need;
      brackets_opened_ = need;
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
    brackets_opened_ = 0;
  }
  void EndGroup() {
    CloseAll();
    out_.Append(';');
    pending_separator_ = false;
  }

  const WorkState& s_;
  ExpressionBuffer& out_;
  int depth_ = 0;
  int brackets_opened_ = 0;
  int operand_count_ = 0;
  int operands_seen_ = 0;
  bool pending_separator_ = false;
  std::uint8_t group_code_ = 1;
  int result_index_ = 0;
  int last_start_ = 0;  // where the last operand written begins
  int last_end_ = 0;    // and where it ends
};

}  // namespace

void BuildCorrectedText(const WorkState& state, ExpressionBuffer& out) { Builder(state, out).Run(); }

}  // namespace vx

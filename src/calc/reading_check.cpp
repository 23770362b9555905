/*
 * Compares texts by how they read, not by value. A Reading holds one code per token (0 for an
 * operand) and the evaluation order as token positions. Candidates are read with scratch state and
 * compared with the expected reading, which AcceptsDroppingNested may narrow.
 */
#include "calc/reading_check.h"

#include <algorithm>

#include "calc/normalise.h"
#include "calc/tokenizer.h"
#include "numeric/calc_options.h"
#include "numeric/error_text.h"
#include "numeric/number_text.h"

namespace vx {

namespace {

void Fill(Reading& r, const std::uint16_t* tokens, int count, const WorkState& s) {
  std::array<std::uint8_t, kTableSize> index_of{};
  r.Count = count;
  r.OperatorCount = 0;
  for (int i = 0; i < count; ++i) {
    std::uint16_t t = tokens[i];
    if (IsOccurrence(t)) {
      r.Codes[i] = s.OccurrenceOf(t).Code;
      // The order is recorded as list positions, not occurrence numbers, so differently numbered
      // texts compare equal.
      index_of[t - kFirstOccurrence] = static_cast<std::uint8_t>(i);
      ++r.OperatorCount;
    } else {
      r.Codes[i] = 0;
    }
  }
  for (int k = 0; k < r.OperatorCount; ++k) r.Order[k] = index_of[s.EvaluationOrder[k] - kFirstOccurrence];
}

}  // namespace

bool Reading::operator==(const Reading& other) const {
  return Count == other.Count && OperatorCount == other.OperatorCount &&
         std::equal(Codes.begin(), Codes.begin() + Count, other.Codes.begin()) &&
         std::equal(Order.begin(), Order.begin() + OperatorCount, other.Order.begin());
}

// Removes token i and its step, moving later positions down: Order [3, 1] with i = 1 becomes [2].
void Reading::Drop(int i) {
  std::copy(Codes.begin() + i + 1, Codes.begin() + Count, Codes.begin() + i);
  --Count;
  int kept = 0;
  for (int k = 0; k < OperatorCount; ++k) {
    if (Order[k] == i) continue;
    Order[kept++] = static_cast<std::uint8_t>(Order[k] > i ? Order[k] - 1 : Order[k]);
  }
  OperatorCount = kept;
}

Reading ReadingOf(const WorkState& state) {
  Reading r;
  Fill(r, state.SavedTokens.data(), state.SavedCount, state);
  return r;
}

bool ReadingCheck::Read(std::string_view text, Reading& reading) {
  // Every call counts against the budget, failing ones too; two places stay free for the blanks
  // Normalise adds.
  if (++reads_ > kReadBudget || static_cast<int>(text.size()) > ExpressionBuffer::kCapacity - 2) return false;
  static constexpr char kPairs[3][2] = {{'(', ')'}, {'[', ']'}, {'{', '}'}};
  for (const auto& pair : kPairs) {
    int position = 0;
    if (FindBracketFault(text, pair[0], pair[1], position) != 0) return false;
  }
  // The zero of a unary sign reads back as an explicit 0 in a positional
  // system; Roman numerals have no 0, and a ";" before the sign brings the
  // implicit zero back instead.
  char zero = CalcOptions.WorkRadix == 1 ? ';' : '0';
  ExpressionBuffer typed;
  for (char c : text) typed.Append(c == kZeroMark ? zero : c);
  Normalise(typed.View(), scratch_.WorkText, DigitSet);
  bool ok = Tokenize(scratch_, DigitSet, CalcOptions.WorkRadix, (CalcOptions.CalcFlags & UseAbbreviations) != 0,
                     /*readValues=*/false);
  // Cleared so that a candidate which fails to read leaves no message.
  ErrorText.clear();
  if (!ok) return false;
  Fill(reading, scratch_.TokenList.data(), scratch_.TokenCount, scratch_);
  return true;
}

bool ReadingCheck::Accepts(std::string_view text) {
  Reading reading;
  return Read(text, reading) && reading == expected_;
}

bool ReadingCheck::AcceptsDroppingNested(std::string_view text, std::uint8_t code) {
  Reading reading;
  if (!Read(text, reading)) return false;
  const Reading& e = expected_;
  for (int k = 0; k + 1 < e.OperatorCount; ++k) {
    int inner = e.Order[k];
    int outer = e.Order[k + 1];
    // Looks for two `code` operators where the outer stands just before the inner and is applied
    // right after it. The text may then read as the expected reading without the outer one.
    if (outer + 1 != inner || e.Codes[outer] != code || e.Codes[inner] != code) continue;
    Reading dropped = e;
    dropped.Drop(outer);
    if (reading == dropped) {
      // The narrowed reading is what every later check compares against.
      expected_ = dropped;
      return true;
    }
  }
  return false;
}

}  // namespace vx

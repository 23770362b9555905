#pragma once
// How a text reads: the sequence of its tokens (operands and operator codes)
// and the order in which its operators are applied. Two texts with the same
// reading compute the same values from the same numbers. The correction uses
// it to keep only rewrites that read as the typed expression.

#include <array>
#include <cstdint>
#include <string_view>

#include "calc/work_state.h"

namespace vx {

// The byte that stands for the zero of a unary sign while a corrected text is
// being built; it never occurs in a finished text.
inline constexpr char kZeroMark = '\x01';

struct Reading {
  int Count = 0;
  std::array<std::uint8_t, kTableSize> Codes;  // 0 for an operand, else the operator code
  int OperatorCount = 0;
  std::array<std::uint8_t, kTableSize> Order;  // token indices in the order of application

  bool operator==(const Reading& other) const;
  // Removes the operator at token index i.
  void Drop(int i);
};

// The reading of an evaluated state, from its saved tokens and its order.
Reading ReadingOf(const WorkState& state);

// Compares candidate texts with an expected reading, under the current
// settings. A ZeroMark in a candidate reads as the zero of a unary sign.
// Each check reads the whole candidate; after kReadBudget reads every further
// candidate is refused, which bounds the time a rewrite of any input takes.
class ReadingCheck {
 public:
  static constexpr int kReadBudget = 256;

  explicit ReadingCheck(const Reading& expected) : expected_(expected) {}
  // True when the text's brackets balance and it reads as expected.
  bool Accepts(std::string_view text);
  // True when the text reads as expected without the outer one of two nested
  // int (or frac) operators with `code`, the outer applied right after the
  // inner one, so that dropping it changes no value. Then that reading becomes
  // the expected one.
  bool AcceptsDroppingNested(std::string_view text, std::uint8_t code);

 private:
  bool Read(std::string_view text, Reading& reading);

  Reading expected_;
  int reads_ = 0;
  WorkState scratch_;
};

}  // namespace vx

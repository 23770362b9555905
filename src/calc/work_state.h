#pragma once
// The working state of one evaluation: the normalised work text, the operand
// values, the token list, the operator occurrences and the order in which they
// are applied. Every table holds 255 entries; the state lives on the stack of
// one call and nothing of it survives the call.

#include <array>
#include <cstdint>

#include "calc/expression_buffer.h"
#include "numeric/real48.h"

namespace vx {

inline constexpr int kTableSize = 255;
// Token values 1..255 are operand slots, 256..510 operator occurrences.
inline constexpr std::uint16_t kFirstOccurrence = 256;

inline bool IsOccurrence(std::uint16_t token) { return token >= kFirstOccurrence; }

struct Occurrence {
  std::uint8_t Code = 0;
  std::uint16_t Priority = 0;  // 4 x bracket level + the table's base priority
  std::uint16_t Position = 0;  // 1-based in the typed text; 0 for an implicit product
};

struct WorkState {
  ExpressionBuffer WorkText;  // one blank + the normalised text + one blank

  int OperandCount = 0;
  std::array<Real48, kTableSize + 1> OperandValues;  // slots 1..255
  std::array<bool, kTableSize + 1> ImplicitZero;     // the zero put before a unary sign

  int TokenCount = 0;
  std::array<std::uint16_t, kTableSize> TokenList;

  int OccurrenceCount = 0;
  std::array<Occurrence, kTableSize> Occurrences;  // occurrence n at index n - 256
  std::array<std::uint16_t, kTableSize> EvaluationOrder;

  // Copies taken after tokenizing, before the first operator is applied.
  int SavedCount = 0;
  std::array<std::uint16_t, kTableSize> SavedTokens;
  std::array<Real48, kTableSize + 1> SavedValues;

  // Where a fault of tokenizing or applying lies (1-based in the typed text).
  int FaultPosition = 0;

  const Occurrence& OccurrenceOf(std::uint16_t token) const { return Occurrences[token - kFirstOccurrence]; }
};

}  // namespace vx

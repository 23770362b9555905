/*
 * Builds, once and on first use, a table holding the LowCaseChar result for each of the 256 byte
 * values.
 */
#include "document/char_class.h"

#include "text/string_ops.h"

namespace vx {

const std::array<std::uint8_t, 256>& FoldCaseTable() {
  static const std::array<std::uint8_t, 256> kTable = [] {
    std::array<std::uint8_t, 256> fold{};
    for (unsigned c = 0; c < 256; ++c) fold[c] = static_cast<std::uint8_t>(LowCaseChar(static_cast<char>(c)));
    return fold;
  }();
  return kTable;
}

}  // namespace vx

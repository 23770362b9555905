/*
 * Keeps the colour dialog's last choice in one function-local static and turns it into, and back
 * from, a byte record with a length prefix.
 */
#include "ui/dialogs/color_indexes.h"

#include <algorithm>

namespace vx::ui {

std::optional<TColorIndexes>& ColorIndexes() {
  static std::optional<TColorIndexes> indexes;
  return indexes;
}

void StoreIndexes(std::vector<std::uint8_t>& out) {
  const std::optional<TColorIndexes>& rec = ColorIndexes();
  if (!rec) {
    out.push_back(0);
    return;
  }
  // At most 253 items, so count + 2 still fits in the length byte.
  const std::size_t count = std::min<std::size_t>(rec->color_index.size(), 253);
  out.push_back(static_cast<std::uint8_t>(count + 2));
  out.push_back(rec->group_index);
  out.push_back(static_cast<std::uint8_t>(count));
  out.insert(out.end(), rec->color_index.begin(), rec->color_index.begin() + static_cast<std::ptrdiff_t>(count));
}

std::size_t LoadIndexes(std::span<const std::uint8_t> in) {
  if (in.empty()) return 0;
  const std::size_t length = in[0];
  // A length past the end is cut: {5, 2, 3} gives the record {2, 3}, and 3 is returned.
  const std::span<const std::uint8_t> record = in.subspan(1, std::min(length, in.size() - 1));
  if (record.size() >= 2) {
    TColorIndexes rec;
    rec.group_index = record[0];
    // A count beyond the bytes present is cut to them.
    const std::size_t count = std::min<std::size_t>(record[1], record.size() - 2);
    rec.color_index.assign(record.begin() + 2, record.begin() + 2 + static_cast<std::ptrdiff_t>(count));
    ColorIndexes() = std::move(rec);
  }
  return 1 + record.size();
}

}  // namespace vx::ui

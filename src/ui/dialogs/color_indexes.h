#pragma once
// The colour dialog's last choice — the group, and the item chosen in each
// group — recorded when the dialog is confirmed and offered again the next
// time it opens. The settings file keeps it in the record StoreIndexes writes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vx::ui {

struct TColorIndexes {
  std::uint8_t group_index = 0;
  std::vector<std::uint8_t> color_index;  // one per group, at most 253
  friend bool operator==(const TColorIndexes&, const TColorIndexes&) = default;
};

// The program's record; nothing until the dialog is confirmed or a record is loaded.
std::optional<TColorIndexes>& ColorIndexes();

// Appends the record: one length byte, 0 when nothing is recorded, otherwise
// g + 2 followed by the group (1 byte), the group count g (1 byte) and the g
// items.
void StoreIndexes(std::vector<std::uint8_t>& out);

// Reads a record written by StoreIndexes from the start of `in` and returns
// the bytes it takes (the length byte and its record, or what is left of
// them). A length of 0 leaves the recorded choice alone; so does a record
// too short to hold its group and count. Items beyond the record's own
// length are not read: a count larger than the record holds is cut to it.
std::size_t LoadIndexes(std::span<const std::uint8_t> in);

}  // namespace vx::ui

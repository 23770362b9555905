/*
 * Turns a SettingsRecord into the flat byte layout and back. WriteSettings appends the items in
 * file order, limiting each length to what its field can hold. ReadSettings walks the same order
 * through ItemReader, whose position keeps moving past the end so that every later item reads as
 * zeros. Only an empty or cut-off palette rejects the file.
 */
#include <algorithm>

#include "settings/settings_file.h"

namespace vx {
namespace {

// Reads the items in order; like the program's file stream it gives zero
// bytes for everything past the end.
class ItemReader {
 public:
  explicit ItemReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  // Past the end it still advances at_ and yields 0, so later reads stay aligned with the layout.
  std::uint8_t Byte() { return at_ < bytes_.size() ? bytes_[at_++] : (++at_, 0); }
  std::uint16_t Word() {
    const std::uint8_t low = Byte();
    return static_cast<std::uint16_t>(low | (Byte() << 8));
  }
  // The bytes that are present of the next count; the position moves past all count.
  std::vector<std::uint8_t> Present(std::size_t count) {
    // Both ends are clamped to the data, so a request wholly past the end returns an empty vector
    // while at_ still moves by count.
    const std::size_t from = std::min(at_, bytes_.size());
    const std::size_t to = std::min(at_ + count, bytes_.size());
    at_ += count;
    return {bytes_.begin() + static_cast<std::ptrdiff_t>(from), bytes_.begin() + static_cast<std::ptrdiff_t>(to)};
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

std::optional<ColorSelection> ReadSelection(ItemReader& in) {
  const std::uint8_t length = in.Byte();
  if (length == 0) return std::nullopt;
  std::vector<std::uint8_t> record = in.Present(length);
  // Padding to the stated length gives selection bytes missing from a short file the value zero.
  record.resize(length, 0);
  ColorSelection selection;
  selection.Group = record[0];
  // The group count is trusted only as far as the record's own length goes.
  const std::size_t count = length >= 2 ? std::min<std::size_t>(record[1], length - 2u) : 0;
  selection.Items.assign(record.begin() + 2, record.begin() + 2 + static_cast<std::ptrdiff_t>(count));
  return selection;
}

void Put(std::vector<std::uint8_t>& out, std::uint16_t word) {
  out.push_back(static_cast<std::uint8_t>(word & 0xFF));
  out.push_back(static_cast<std::uint8_t>(word >> 8));
}

}  // namespace

std::vector<std::uint8_t> WriteSettings(const SettingsRecord& record) {
  std::vector<std::uint8_t> out;
  // The length is one byte, so a longer palette is cut to its first 255 entries.
  const std::size_t palette = std::min<std::size_t>(record.Palette.size(), 255);
  out.push_back(static_cast<std::uint8_t>(palette));
  out.insert(out.end(), record.Palette.begin(), record.Palette.begin() + static_cast<std::ptrdiff_t>(palette));

  if (!record.Selection) {
    out.push_back(0);
  } else {
    const auto& items = record.Selection->Items;
    // 253 items plus the group and count bytes keep the length byte at 255 or less; for example, 5
    // items give length 7.
    const std::size_t count = std::min<std::size_t>(items.size(), 253);
    out.push_back(static_cast<std::uint8_t>(count + 2));
    out.push_back(record.Selection->Group);
    out.push_back(static_cast<std::uint8_t>(count));
    out.insert(out.end(), items.begin(), items.begin() + static_cast<std::ptrdiff_t>(count));
  }

  static const std::vector<std::uint8_t> kEmptyHistory{0};
  const auto& history = record.History.empty() ? kEmptyHistory : record.History;
  // Capped at 0xFFFF to fit the two-byte length field.
  const std::size_t used = std::min<std::size_t>(history.size(), 0xFFFF);
  Put(out, static_cast<std::uint16_t>(used));
  out.insert(out.end(), history.begin(), history.begin() + static_cast<std::ptrdiff_t>(used));

  Put(out, record.DoubleDelay);
  out.push_back(record.MouseReverse);
  const CalcSettings& calc = record.Calc;
  out.insert(out.end(), {calc.NumberSystem, calc.Radix, calc.AngleUnit, calc.CalcFlags, calc.SignificantDigits});
  return out;
}

std::optional<SettingsRecord> ReadSettings(std::span<const std::uint8_t> bytes) {
  ItemReader in(bytes);
  const std::uint8_t palette_length = in.Byte();
  if (palette_length == 0) return std::nullopt;  // also an empty file
  SettingsRecord record;
  record.Palette = in.Present(palette_length);
  // A palette cut off by the end of the data rejects the whole record.
  if (record.Palette.size() < palette_length) return std::nullopt;

  record.Selection = ReadSelection(in);
  const std::uint16_t history_length = in.Word();
  record.History = in.Present(history_length);
  // An empty area, from length 0 or from reading past the end, becomes the single zero byte that
  // WriteSettings writes for an empty history.
  if (record.History.empty()) record.History.push_back(0);
  record.DoubleDelay = in.Word();
  record.MouseReverse = in.Byte();
  CalcSettings& calc = record.Calc;
  calc.NumberSystem = in.Byte();
  calc.Radix = in.Byte();
  calc.AngleUnit = in.Byte();
  calc.CalcFlags = in.Byte();
  calc.SignificantDigits = in.Byte();
  return record;
}

}  // namespace vx

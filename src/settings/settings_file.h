#pragma once
// The settings file "varnelix.ini": colours, the colour dialog's last choice,
// the history lists, the mouse settings and the five calculator settings, as
// one flat sequence of items without header, numbers little-endian:
//
//   palette length N (1), palette (N), selection length L (1), selection (L),
//   history length H (2), history area (H), double-click delay (2),
//   button swap (1), NumberSystem, Radix, AngleUnit, CalcFlags,
//   SignificantDigits (1 each)
//
// Pure logic: the record is plain bytes and numbers; the program applies it
// to its palette, history lists, mouse and calculator.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vx {

inline constexpr const char* kSettingsFileName = "varnelix.ini";

// The calculator settings kept in the file, in file order, with the
// calculator's initial values. WorkRadix is not kept: it is derived after reading.
struct CalcSettings {
  std::uint8_t NumberSystem = 0;
  std::uint8_t Radix = 10;
  std::uint8_t AngleUnit = 0;
  std::uint8_t CalcFlags = 0;
  std::uint8_t SignificantDigits = 5;
  bool operator==(const CalcSettings&) const = default;
};

// Puts the settings into the calculator's CalcOptions, derives WorkRadix and
// rebuilds the digit set, as reading the settings file ends.
void ApplyCalcSettings(const CalcSettings& settings);
// The five settings as CalcOptions holds them now, for saving.
CalcSettings CurrentCalcSettings();

// The colour dialog's last choice: the group, and the item of every group.
struct ColorSelection {
  std::uint8_t Group = 0;
  std::vector<std::uint8_t> Items;  // at most 253
  bool operator==(const ColorSelection&) const = default;
};

struct SettingsRecord {
  // The application palette, one attribute per entry (127 for the
  // program's palette). A record with an empty palette is written as a file
  // that reads back as no file at all.
  std::vector<std::uint8_t> Palette;
  // Nothing when the colour dialog has not been confirmed and none was read.
  std::optional<ColorSelection> Selection;
  // The history lists' area as the history store keeps it, leading zero byte
  // first. Read as it stands in the file; the store checks it when loading.
  std::vector<std::uint8_t> History{0};
  std::uint16_t DoubleDelay = 8;  // timer ticks
  std::uint8_t MouseReverse = 0;  // 1: left and right buttons exchanged
  CalcSettings Calc;
  bool operator==(const SettingsRecord&) const = default;
};

// The file's bytes for a record. At most 255 palette entries are written,
// and an empty history area is written as its single zero byte.
std::vector<std::uint8_t> WriteSettings(const SettingsRecord& record);

// Reads a record from the file's bytes. Nothing when the file gives nothing:
// it is empty, its palette length is 0, or it ends inside the palette (all
// items after the end would read as zeros, leaving an unreadable screen).
// Otherwise every item after the end of a short file reads as zero, and bytes
// after the last item are ignored.
std::optional<SettingsRecord> ReadSettings(std::span<const std::uint8_t> bytes);

// The same for a file; a missing or unreadable file gives nothing.
std::optional<SettingsRecord> ReadSettingsFile(const std::string& path);

// Writes the file safely: the bytes go to a new file beside it, which then
// replaces the old one, so a failed write leaves the previous file whole.
// A read-only existing file is left alone. Returns false when nothing was
// replaced; the caller need not report it.
bool WriteSettingsFile(const std::string& path, const SettingsRecord& record);

}  // namespace vx

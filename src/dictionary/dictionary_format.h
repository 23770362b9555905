#pragma once
// The dictionary file "english.dic": a sorted index of upper-case English
// words followed by their translations. All numbers are little-endian, all
// text code page 866.
//
//   index entry:  0x00, key (1+ bytes, never 0x00 or 0x01), 0x01,
//                 32-bit offset of the entry's translation record
//   record:       length byte L (0..255), then L bytes of translation
//
// The index starts at offset 0; the records follow it, the first entry's
// record exactly where the index ends, so that offset doubles as the index
// size. Keys are ordered by unsigned byte comparison, a prefix first.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

inline constexpr std::uint8_t kKeyStartMark = 0x00;
inline constexpr std::uint8_t kKeyEndMark = 0x01;
// A looked-up word is cut to this many characters, so longer keys are never found.
inline constexpr std::size_t kMaxWordLength = 60;
inline constexpr std::size_t kMaxTranslationLength = 255;

// One word of a dictionary to be written; both texts are code page 866.
struct DictionaryEntry {
  std::string key;
  std::string translation;
};

// Why a set of entries cannot become a dictionary file; empty when it can.
// Keys must be non-empty, free of 0x00 and 0x01 and unique; translations at
// most 255 bytes; the file must stay within 32-bit offsets.
std::string CheckDictionaryEntries(const std::vector<DictionaryEntry>& entries);

// The bytes of the dictionary file holding the entries: the index sorted by
// key, then the records in the same order. Throws std::invalid_argument with
// the CheckDictionaryEntries text when the entries are not acceptable.
std::string BuildDictionaryImage(std::vector<DictionaryEntry> entries);

// Byte order of keys in the index: unsigned bytes, a prefix before its extensions.
bool KeyLess(std::string_view a, std::string_view b);

}  // namespace vx

/*
 * Builds, at compile time, two 256-entry tables that map each CP866 character to the unshifted US
 * key that types it and to that key's scan code. The tables cover the US printable characters in
 * both shift states, lowercase Latin letters, and the Russian letters in both cases. A Russian
 * letter is placed on the US key at the same position. Every lookup below goes through these
 * tables, and a character outside them maps to 0, which callers treat as no key. The lookups give
 * Alt and Ctrl codes, the reverse Alt lookup, hot-letter matching across layouts, and
 * scan-plus-char key codes.
 */
#include "ui/terminal/keys.h"

#include <array>
#include <string_view>

#include "text/char_class.h"
#include "text/cp866.h"

namespace vx::ui {
namespace {

// The US keys in scan-code order of their rows, unshifted and shifted, so one
// table gives both the scan code and the key of every printable ASCII char.
struct KeyRow {
  std::uint8_t first_scan;
  std::string_view plain;
  std::string_view shifted;
};
constexpr std::array<KeyRow, 5> kUsRows{{
    {0x02, "1234567890-=", "!@#$%^&*()_+"},
    {0x10, "QWERTYUIOP[]", "QWERTYUIOP{}"},
    {0x1E, "ASDFGHJKL;'`", "ASDFGHJKL:\"~"},
    {0x2B, "\\ZXCVBNM,./", "|ZXCVBNM<>?"},
    {0x39, " ", " "},
}};

// The Russian ЙЦУКЕН layout: the n-th letter lies on the n-th US key.
constexpr ShortString kRussianLower = Cp866Text("йцукенгшщзхъфывапролджэячсмитьбюё");
constexpr std::string_view kRussianKeys = "QWERTYUIOP[]ASDFGHJKL;'ZXCVBNM,.`";

struct KeyTables {
  std::array<std::uint8_t, 256> latin{};  // char -> unshifted US key char
  std::array<std::uint8_t, 256> scan{};   // char -> scan code
};

// Searches only the unshifted strings and returns the row's first scan code plus the offset. For
// example, 'W' sits at position 1 of row 0x10, giving 0x11; a character not found gives 0.
constexpr std::uint8_t UsScan(char key) {
  for (const KeyRow& row : kUsRows) {
    const auto pos = row.plain.find(key);
    if (pos != std::string_view::npos) return static_cast<std::uint8_t>(row.first_scan + pos);
  }
  return 0;
}

constexpr KeyTables BuildTables() {
  KeyTables t;
  for (const KeyRow& row : kUsRows) {
    for (std::size_t i = 0; i < row.plain.size(); ++i) {
      const auto key = static_cast<std::uint8_t>(row.plain[i]);
      const auto scan = static_cast<std::uint8_t>(row.first_scan + i);
      // Both shift states land on the unshifted key and one scan code, so '!' maps to '1' with
      // scan 0x02.
      for (auto c : {key, static_cast<std::uint8_t>(row.shifted[i])}) {
        t.latin[c] = key;
        t.scan[c] = scan;
      }
      // The rows hold only uppercase letters, so each lowercase letter (key + 32) is added on the
      // same key.
      if (key >= 'A' && key <= 'Z') {
        const auto lower = static_cast<std::uint8_t>(key + 32);
        t.latin[lower] = key;
        t.scan[lower] = scan;
      }
    }
  }
  // The Russian key characters are all unshifted US characters, so UsScan finds each of them;
  // uppercase comes from Cp866ToUpper.
  for (std::size_t k = 0; k < kRussianLower.size(); ++k) {
    const auto lower = static_cast<std::uint8_t>(kRussianLower[k]);
    const auto key = static_cast<std::uint8_t>(kRussianKeys[k]);
    for (auto c : {lower, Cp866ToUpper(lower)}) {
      t.latin[c] = key;
      t.scan[c] = UsScan(static_cast<char>(key));
    }
  }
  return t;
}

constexpr KeyTables kTables = BuildTables();
static_assert(kRussianLower.size() == kRussianKeys.size());
static_assert(kTables.latin[0xE4] == 'A' && kTables.latin[0x94] == 'A');  // ф Ф
static_assert(kTables.latin[0xAB] == 'K');                                // л

// Indexed by digit value, so the first entry is for '0'.
constexpr std::uint8_t kDigitAltScan[] = {0x81, 0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D, 0x7E, 0x7F, 0x80};

}  // namespace

std::uint8_t PhysicalLatinKey(std::uint8_t ch) { return kTables.latin[ch]; }

std::uint8_t ScanCodeOf(std::uint8_t ch) { return kTables.scan[ch]; }

// For a Russian 'ф' the key is 'A', whose scan code is 0x1E, so the result is 0x1E00.
std::uint16_t GetAltCode(std::uint8_t ch) {
  const std::uint8_t key = PhysicalLatinKey(ch);
  if (key == 0) return kbNoKey;
  if (key == ' ') return kbAltSpace;
  if (key >= '0' && key <= '9') return static_cast<std::uint16_t>(kDigitAltScan[key - '0'] << 8);
  if (key == '-') return kbAltMinus;
  if (key == '=') return kbAltEqual;
  return static_cast<std::uint16_t>(ScanCodeOf(key) << 8);
}

std::uint8_t GetAltChar(std::uint16_t key_code) {
  // Alt codes carry no character, so a nonzero low byte can never match.
  if (key_code == kbNoKey || (key_code & 0xFF) != 0) return 0;
  // Each unshifted key is tried in row order, and the first whose Alt code matches wins, so
  // letters come back uppercase.
  for (const KeyRow& row : kUsRows) {
    for (const char key : row.plain) {
      if (GetAltCode(static_cast<std::uint8_t>(key)) == key_code) {
        return static_cast<std::uint8_t>(key);
      }
    }
  }
  return 0;
}

std::uint16_t GetCtrlCode(std::uint8_t ch) {
  const std::uint8_t key = PhysicalLatinKey(ch);
  // 'A' gives 1 and 'Z' gives 26; a Cyrillic letter gets the code of the key it shares.
  if (key < 'A' || key > 'Z') return kbNoKey;
  return static_cast<std::uint16_t>(key - 'A' + 1);
}

bool HotLetterMatches(std::uint8_t hot_letter, std::uint8_t typed) {
  if (hot_letter == typed) return true;
  const std::uint8_t key = PhysicalLatinKey(hot_letter);
  // The nonzero check keeps two unmapped characters from matching each other.
  return key != 0 && key == PhysicalLatinKey(typed);
}

bool HotLetterShown(std::uint8_t hot_letter, std::uint8_t typed) {
  // Case-insensitive in CP866 only, with no layout mapping; a zero hot letter is never shown.
  return hot_letter != 0 && Cp866ToUpper(hot_letter) == Cp866ToUpper(typed);
}

// An unmapped character has scan code 0, so its code equals the character.
std::uint16_t CharKeyCode(std::uint8_t ch) { return static_cast<std::uint16_t>((ScanCodeOf(ch) << 8) | ch); }

}  // namespace vx::ui

namespace vx::ui {

char32_t TypedChar(std::uint8_t cp866_char) {
  if (cp866_char < 0x20 || cp866_char == 0x7F) return 0;
  return Cp866ToUnicode(cp866_char);
}

}  // namespace vx::ui

/*
 * Checks the key tables that turn CP866 bytes into key codes: fixed constant values, the Latin key
 * under each Russian letter, Alt and Ctrl codes, hot-letter matching and character key codes.
 * Every test is table-driven and uses SCOPED_TRACE so a failing row names itself. Test::CpByte
 * converts a UTF-8 literal into the byte these functions take, so each row can be written as the
 * letter itself.
 */
#include "ui/terminal/keys.h"

#include <gtest/gtest.h>

#include <string>

#include "support/cp866_literal.h"

namespace vx::ui {
namespace {

using test::CpByte;

// The codes the menus and status line are built on must have the PC values.
TEST(KeyCodes, HaveThePcValues) {
  // Each row pairs a constant with the literal value it must equal; the name only labels a failing
  // row.
  const struct {
    std::uint16_t code, expected;
    const char* name;
  } cases[] = {
      {kbAltBack, 0x0800, "AltBack"}, {kbCtrlIns, 0x0400, "CtrlIns"},   {kbShiftIns, 0x0500, "ShiftIns"},
      {kbCtrlDel, 0x0600, "CtrlDel"}, {kbShiftDel, 0x0700, "ShiftDel"}, {kbAltD, 0x2000, "AltD"},
      {kbAltK, 0x2500, "AltK"},       {kbAltL, 0x2600, "AltL"},         {kbF1, 0x3B00, "F1"},
      {kbF10, 0x4400, "F10"},         {kbShiftF3, 0x5600, "ShiftF3"},   {kbShiftF9, 0x5C00, "ShiftF9"},
      {kbCtrlF5, 0x6200, "CtrlF5"},   {kbAltF3, 0x6A00, "AltF3"},       {kbEsc, 0x011B, "Esc"},
      {kbEnter, 0x1C0D, "Enter"},     {kbTab, 0x0F09, "Tab"},           {kbShiftTab, 0x0F00, "ShiftTab"},
      {kbBack, 0x0E08, "Back"},       {kbAlt1, 0x7800, "Alt1"},         {kbAlt0, 0x8100, "Alt0"},
      {kbCtrlY, 0x0019, "CtrlY"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.code, c.expected);
  }
}

// Each Russian letter lies on the same key as in the ЙЦУКЕН layout, in both cases.
TEST(PhysicalKeys, RussianLayoutOnUsKeys) {
  // Both strings and keys hold 33 entries in the same keyboard order, so the k-th letter lies on
  // the k-th key.
  const std::string russian_lower = "йцукенгшщзхъфывапролджэячсмитьбюё";
  const std::string russian_upper = "ЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮЁ";
  const std::string keys = "QWERTYUIOP[]ASDFGHJKL;'ZXCVBNM,.`";
  for (std::size_t k = 0; k < keys.size(); ++k) {
    // Every Cyrillic letter, ё included, is two bytes in UTF-8, so letter k starts at byte 2k; for
    // k = 2 that is "у", on keys[2] = 'E'.
    const std::string lower = russian_lower.substr(2 * k, 2);
    const std::string upper = russian_upper.substr(2 * k, 2);
    SCOPED_TRACE(lower);
    EXPECT_EQ(PhysicalLatinKey(CpByte(lower)), keys[k]);
    EXPECT_EQ(PhysicalLatinKey(CpByte(upper)), keys[k]);
    // The Russian letter also takes the scan code of its Latin key, written here in uppercase.
    EXPECT_EQ(ScanCodeOf(CpByte(lower)), ScanCodeOf(static_cast<std::uint8_t>(keys[k])));
  }
  // Lowercase and shifted characters fold to the unshifted uppercase key ('!' to '1', '{' to '[');
  // a box-drawing byte and zero lie on no key and give 0.
  EXPECT_EQ(PhysicalLatinKey('a'), 'A');
  EXPECT_EQ(PhysicalLatinKey('!'), '1');
  EXPECT_EQ(PhysicalLatinKey('{'), '[');
  EXPECT_EQ(PhysicalLatinKey(CpByte("░")), 0);
  EXPECT_EQ(PhysicalLatinKey(0), 0);
}

TEST(AltCodes, FollowThePhysicalKeyInBothLayouts) {
  const struct {
    std::string typed;
    std::uint16_t alt;
  } cases[] = {
      {"a", kbAltA},     {"A", kbAltA},     {"ф", kbAltA},        {"Ф", kbAltA},         {"k", kbAltK},
      {"л", kbAltK},     {"Л", kbAltK},     {"l", kbAltL},        {"д", kbAltL},         {"d", kbAltD},
      {"в", kbAltD},     {"c", kbAltC},     {"с", kbAltC},  // Latin c, Cyrillic с
      {"1", kbAlt1},     {"!", kbAlt1},     {"9", kbAlt9},        {"0", kbAlt0},         {"-", kbAltMinus},
      {"=", kbAltEqual}, {" ", kbAltSpace}, {"х", kbAltLBracket}, {"ё", kbAltBackQuote}, {"ю", kbAltPeriod},
      {"░", kbNoKey},    {"\t", kbNoKey},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(GetAltCode(CpByte(c.typed)), c.alt);
  }
}

TEST(AltCodes, GetAltCharInvertsGetAltCodeForEveryKey) {
  // Every letter, digit and punctuation key plus the space bar must have an Alt code that maps
  // back to that same key.
  const std::string keys = "QWERTYUIOPASDFGHJKLZXCVBNM1234567890-=[];'`\\,./ ";
  for (const char key : keys) {
    SCOPED_TRACE(std::string(1, key));
    const std::uint16_t code = GetAltCode(static_cast<std::uint8_t>(key));
    ASSERT_NE(code, kbNoKey);
    // Alt codes carry no character in their low byte.
    EXPECT_EQ(code & 0xFF, 0);
    EXPECT_EQ(GetAltChar(code), key);
  }
  // Codes that are not the Alt code of a typing key, including Alt+F3 and Alt+Back, give no
  // character.
  for (const std::uint16_t not_alt : {kbNoKey, kbF1, kbAltF3, kbEnter, kbAltBack, kbCtrlA}) {
    EXPECT_EQ(GetAltChar(not_alt), 0) << std::hex << not_alt;
  }
}

TEST(CtrlCodes, FollowThePhysicalKey) {
  EXPECT_EQ(GetCtrlCode('y'), kbCtrlY);
  EXPECT_EQ(GetCtrlCode(CpByte("н")), kbCtrlY);  // н is on Y
  EXPECT_EQ(GetCtrlCode(CpByte("Ы")), kbCtrlS);
  EXPECT_EQ(GetCtrlCode('1'), kbNoKey);
  // Ctrl codes exist only for letter keys, so a Russian letter on a punctuation key gets none.
  EXPECT_EQ(GetCtrlCode(CpByte("х")), kbNoKey);  // on '[', not a letter key
}

// Inside an open menu the hot letter answers to either layout; "~C~ледующее"
// carries a Latin C, which the Cyrillic с on the same key must also select.
TEST(HotLetters, MatchCaseAndLayoutButNotOtherKeys) {
  // A row matches when typed is the same letter in either case or any letter on the same physical
  // key; a row does not match when only the shape is alike (O and 0).
  const struct {
    std::string hot, typed;
    bool match;
  } cases[] = {
      {"Ф", "ф", true},  {"Ф", "Ф", true},  {"Ф", "a", true}, {"Ф", "A", true},  {"л", "k", true},
      {"л", "Л", true},  {"C", "с", true},  {"C", "c", true}, {"С", "C", true},  {"Ф", "s", false},
      {"Ф", "ы", false}, {"O", "0", false}, {"░", "░", true}, {"░", "▒", false}, {"Ё", "`", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hot + " / " + c.typed);
    EXPECT_EQ(HotLetterMatches(CpByte(c.hot), CpByte(c.typed)), c.match);
  }
}

// In dialogs a plain letter answers only as the letter shown, in either case.
TEST(HotLetters, ShownLetterMatchesCaseOnly) {
  // Unlike the menu rule, the physical key does not count here: only the same letter in either
  // case matches.
  const struct {
    std::string hot, typed;
    bool match;
  } cases[] = {
      {"Н", "н", true}, {"Н", "Н", true},  {"Н", "y", false}, {"Н", "Y", false}, {"Д", "l", false},
      {"K", "k", true}, {"K", "K", true},  {"K", "л", false}, {"Ё", "ё", true},  {"Ё", "`", false},
      {"я", "Я", true}, {"C", "с", false}, {"O", "0", false}, {"░", "░", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hot + " / " + c.typed);
    EXPECT_EQ(HotLetterShown(CpByte(c.hot), CpByte(c.typed)), c.match);
  }
}

TEST(CharKeyCodes, CarryTheScanCodeOfTheKey) {
  EXPECT_EQ(CharKeyCode('a'), 0x1E61);
  EXPECT_EQ(CharKeyCode(CpByte("ф")), 0x1E00 | CpByte("ф"));
  EXPECT_EQ(CharKeyCode(' '), kbSpace);
  // A byte no key types keeps a zero high byte, so the code equals the byte itself.
  EXPECT_EQ(CharKeyCode(CpByte("░")), CpByte("░"));  // no key types it: no scan code
}

}  // namespace
}  // namespace vx::ui

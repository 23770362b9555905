#include "ui/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cp866_literal.h"
#include "ui/terminal/keys.h"

namespace vx::ui {
namespace {

using test::CpByte;

std::uint16_t CodeOfName(const std::string& name) {
  const auto input = KeyFromCursesName(name);
  if (!input) return 0xFFFF;
  const auto ev = KeyEventFor(*input, false);
  return ev ? ev->key_code : 0xFFFE;
}

// The names the terminal library reports for the keys the menus, the status
// line and the editor listen to, as xterm and tmux send them.
TEST(KeyNames, MapToTheFrameworkCodes) {
  const struct {
    const char* name;
    std::uint16_t code;
  } cases[] = {
      {"KEY_F(1)", kbF1},       {"KEY_F(10)", kbF10},     {"KEY_F(12)", kbF12},     {"KEY_F(13)", kbShiftF1},
      {"KEY_F(15)", kbShiftF3}, {"KEY_F(18)", kbShiftF6}, {"KEY_F(21)", kbShiftF9}, {"KEY_F(22)", kbShiftF10},
      {"KEY_F(29)", kbCtrlF5},  {"KEY_F(34)", kbCtrlF10}, {"KEY_F(41)", kbCtrlF5},  {"KEY_F(51)", kbAltF3},
      {"KEY_F(58)", kbAltF10},  {"KEY_F(63)", kbAltF3},   {"KEY_SDC", kbShiftDel},  {"KEY_SIC", kbShiftIns},
      {"kDC5", kbCtrlDel},      {"kIC5", kbCtrlIns},      {"kDC3", kbAltDel},       {"kRIT5", kbCtrlRight},
      {"kLFT5", kbCtrlLeft},    {"kLFT3", kbAltLeft},     {"kPRV5", kbCtrlPgUp},    {"kNXT5", kbCtrlPgDn},
      {"kHOM5", kbCtrlHome},    {"kEND5", kbCtrlEnd},     {"kUP5", kbCtrlUp},       {"kDN3", kbAltDown},
      {"kRIT2", kbRight},       {"kDC6", kbCtrlDel},      {"KEY_BTAB", kbShiftTab}, {"KEY_BACKSPACE", kbBack},
      {"KEY_ENTER", kbEnter},   {"KEY_UP", kbUp},         {"KEY_DOWN", kbDown},     {"KEY_LEFT", kbLeft},
      {"KEY_RIGHT", kbRight},   {"KEY_HOME", kbHome},     {"KEY_END", kbEnd},       {"KEY_PPAGE", kbPgUp},
      {"KEY_NPAGE", kbPgDn},    {"KEY_IC", kbIns},        {"KEY_DC", kbDel},        {"KEY_SLEFT", kbLeft},
      {"KEY_SR", kbUp},         {"KEY_A1", kbHome},       {"KEY_C3", kbPgDn},       {"KEY_B2", kbCenter},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CodeOfName(c.name), c.code);
  }
}

TEST(KeyNames, ShiftedKeysReportTheShiftState) {
  EXPECT_EQ(KeyFromCursesName("KEY_SLEFT")->shift, kShiftLeft);
  EXPECT_EQ(KeyFromCursesName("kRIT6")->shift, kShiftLeft | kCtrlShift);
  EXPECT_EQ(KeyFromCursesName("kDC8")->shift, kShiftLeft | kCtrlShift | kAltShift);
  EXPECT_EQ(KeyEventFor(*KeyFromCursesName("kRIT6"), false)->shift, kShiftLeft | kCtrlShift);
}

TEST(KeyNames, UnknownNamesGiveNoKey) {
  for (const char* name : {"KEY_MOUSE", "KEY_RESIZE", "kDC", "kDC1", "kDC9", "kDCX", "KEY_F(0)", "KEY_F(73)",
                           "KEY_F(x)", "KEY_F(1", "KEY_F()", "KEY_F(-1)", "", "k"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(KeyFromCursesName(name).has_value());
  }
}

// A decoder fed with inputs at given times; collects the key codes it produced.
class Decoding : public ::testing::Test {
 protected:
  void Char(char32_t ch, std::int64_t at) { decoder_.Feed(KeyInput{ch, NamedKey::kNone, 0}, at); }
  void Key(NamedKey key, std::int64_t at) { decoder_.Feed(KeyInput{0, key, 0}, at); }
  std::vector<std::uint16_t> Codes() {
    std::vector<std::uint16_t> codes;
    while (auto ev = decoder_.Next()) codes.push_back(ev->key_code);
    return codes;
  }
  KeyDecoder decoder_{25};
};

TEST_F(Decoding, PlainCharactersAndControlKeys) {
  const struct {
    char32_t ch;
    std::uint16_t code;
    std::uint8_t shift;
  } cases[] = {
      {U'a', 0x1E61, 0},
      {U'A', 0x1E41, 0},
      {U' ', kbSpace, 0},
      {U'ф', static_cast<std::uint16_t>(0x1E00 | CpByte("ф")), 0},
      {U'Я', static_cast<std::uint16_t>(0x2C00 | CpByte("Я")), 0},
      {U'│', CpByte("│"), 0},
      {13, kbEnter, 0},
      {10, kbCtrlEnter, kCtrlShift},
      {9, kbTab, 0},
      {127, kbBack, 0},
      {8, kbBack, 0},
      {3, kbCtrlC, kCtrlShift},
      {25, kbCtrlY, kCtrlShift},
      {1, kbCtrlA, kCtrlShift},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<unsigned>(c.ch));
    Char(c.ch, 0);
    const auto ev = decoder_.Next();
    ASSERT_TRUE(ev.has_value());
    EXPECT_EQ(ev->key_code, c.code);
    EXPECT_EQ(ev->char_code, c.code & 0xFF);
    EXPECT_EQ(ev->shift, c.shift);
    EXPECT_FALSE(decoder_.Next().has_value());
  }
}

// Every typed character carries its Unicode text; one that code page 866
// lacks (or a picture of a control code) comes as kbOtherChar with no
// CP866 byte. Keys that type nothing carry no text.
TEST_F(Decoding, TypedCharactersCarryTheirUnicodeText) {
  const struct {
    char32_t ch;
    std::uint16_t code;
    char32_t text;
  } cases[] = {
      {U'a', 0x1E61, U'a'},
      {U'ф', static_cast<std::uint16_t>(0x1E00 | CpByte("ф")), U'ф'},
      {U'€', kbOtherChar, U'€'},
      {U'中', kbOtherChar, U'中'},
      {U'☺', kbOtherChar, U'☺'},
      {0x1F600, kbOtherChar, 0x1F600},
      {U'ё', static_cast<std::uint16_t>(0x2900 | CpByte("ё")), U'ё'},
      {13, kbEnter, 0},
      {1, kbCtrlA, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<unsigned>(c.ch));
    Char(c.ch, 0);
    const auto ev = decoder_.Next();
    ASSERT_TRUE(ev.has_value());
    EXPECT_EQ(ev->key_code, c.code);
    EXPECT_EQ(ev->text, c.text);
    EXPECT_EQ(ev->char_code, c.code == kbOtherChar ? 0 : c.code & 0xFF);
  }
  // No event for what is no character (C1 controls, surrogates, beyond
  // U+10FFFF), nor for Alt with a character no key types.
  for (char32_t ch : {char32_t{0}, char32_t{0x85}, char32_t{0xDC80}, char32_t{0xFFFFFFFF}}) Char(ch, 0);
  Char(0x1B, 100);
  Char(U'€', 110);
  EXPECT_TRUE(Codes().empty());
}

// Alt arrives as Esc followed by the key; Alt+Cyrillic is the Alt code of the key.
TEST_F(Decoding, EscThenKeyWithinTheDelayIsAlt) {
  const struct {
    char32_t ch;
    std::uint16_t code;
  } cases[] = {
      {U'a', kbAltA},   {U'ф', kbAltA},     {U'Ф', kbAltA}, {U'k', kbAltK},   {U'л', kbAltK}, {U'd', kbAltD},
      {U'в', kbAltD},   {U'1', kbAlt1},     {U'0', kbAlt0}, {127, kbAltBack}, {8, kbAltBack}, {9, kbAltTab},
      {13, kbAltEnter}, {U' ', kbAltSpace}, {U'x', kbAltX}, {U'ч', kbAltX},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<unsigned>(c.ch));
    Char(0x1B, 100);
    Char(c.ch, 110);
    const auto ev = decoder_.Next();
    ASSERT_TRUE(ev.has_value());
    EXPECT_EQ(ev->key_code, c.code);
    EXPECT_EQ(ev->char_code, c.code & 0xFF);
    EXPECT_TRUE(ev->shift & kAltShift);
    EXPECT_FALSE(decoder_.Next().has_value());
  }
}

TEST_F(Decoding, EscThenFunctionKeyIsAltFunctionKey) {
  Char(0x1B, 0);
  Key(NamedKey::kF3, 1);
  Char(0x1B, 2);
  Key(NamedKey::kBackspace, 3);
  EXPECT_EQ(Codes(), (std::vector<std::uint16_t>{kbAltF3, kbAltBack}));
}

TEST_F(Decoding, LoneEscWaitsForTheDelay) {
  Char(0x1B, 1000);
  EXPECT_TRUE(decoder_.HasPendingEsc());
  EXPECT_EQ(decoder_.MsUntilDeadline(1000), 25);
  EXPECT_EQ(decoder_.MsUntilDeadline(1010), 15);
  decoder_.Tick(1024);
  EXPECT_TRUE(Codes().empty());
  decoder_.Tick(1025);
  EXPECT_EQ(Codes(), std::vector<std::uint16_t>{kbEsc});
  EXPECT_EQ(decoder_.MsUntilDeadline(1025), -1);
}

TEST_F(Decoding, KeyAfterTheDelayIsNotAlt) {
  Char(0x1B, 0);
  Char(U'a', 40);  // no Tick in between: Feed itself notices the late key
  EXPECT_EQ(Codes(), (std::vector<std::uint16_t>{kbEsc, 0x1E61}));
}

// A control sequence the terminal library did not know arrives as Esc, '['
// and its characters at once: it is swallowed whole, never typed as text.
// Esc '[' alone is Alt+[, and a sequence cut short by a key drops only itself.
TEST_F(Decoding, UnknownControlSequencesAreSwallowedWhole) {
  struct Case {
    const char* name;
    std::u32string input;  // all arriving at once
    std::vector<std::uint16_t> codes;
  };
  const std::vector<Case> cases = {
      {"\\e[99~ then a", U"\x1b[99~a", {0x1E61}},
      {"focus in and out", U"\x1b[I\x1b[O", {}},
      {"F10 of an xterm taken for a vt100", U"\x1b[21~", {}},
      {"with intermediates", U"\x1b[1;5:3 q", {}},
      {"cut short by Enter", U"\x1b[12\r", {kbEnter}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char32_t ch : c.input) Char(ch, 0);
    decoder_.Tick(100);
    EXPECT_EQ(Codes(), c.codes);
  }
  Char(0x1B, 200);
  Char(U'[', 200);
  EXPECT_TRUE(Codes().empty());
  EXPECT_EQ(decoder_.MsUntilDeadline(210), 15);
  decoder_.Tick(225);
  const std::vector<std::uint16_t> alt_bracket = Codes();
  ASSERT_EQ(alt_bracket.size(), 1u);
  Char(0x1B, 300);
  Char(U'x', 300);
  EXPECT_EQ(Codes(), std::vector<std::uint16_t>{kbAltX});  // other Alt keys as before
}

TEST_F(Decoding, EscEscGivesEscAndWaitsAgain) {
  Char(0x1B, 0);
  Char(0x1B, 5);
  EXPECT_EQ(Codes(), std::vector<std::uint16_t>{kbEsc});
  EXPECT_TRUE(decoder_.HasPendingEsc());
  Char(U'q', 10);
  EXPECT_EQ(Codes(), std::vector<std::uint16_t>{kbAltQ});
}

TEST_F(Decoding, EventsKeepInputOrder) {
  for (char32_t ch : {U'в', U'ы', U'х', U'о', U'д'}) Char(ch, 0);
  Key(NamedKey::kF10, 0);
  std::vector<std::uint16_t> expected;
  for (const char* s : {"в", "ы", "х", "о", "д"}) expected.push_back(CharKeyCode(CpByte(s)));
  expected.push_back(kbF10);
  EXPECT_EQ(Codes(), expected);
}

TEST_F(Decoding, ClockGoingBackwardsKeepsTheDeadlineBounded) {
  Char(0x1B, 1000);
  EXPECT_EQ(decoder_.MsUntilDeadline(0), 25);
  decoder_.Tick(0);
  EXPECT_TRUE(decoder_.HasPendingEsc());
}

}  // namespace
}  // namespace vx::ui

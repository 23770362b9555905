// The framework's key event for one decoded input: named keys by table,
// characters through code page 866 and the physical-key tables of keys.h.

#include <array>

#include "text/cp866.h"
#include "ui/terminal/key_decoder.h"
#include "ui/terminal/keys.h"

namespace vx::ui {
namespace {

// A named key's codes alone and with Shift, Ctrl or Alt (Alt wins over Ctrl,
// Ctrl over Shift, as the PC keyboard reports them).
struct NamedCodes {
  std::uint16_t plain, shifted, ctrl, alt;
};

// Indexed by NamedKey; kNone has no codes.
constexpr std::array<NamedCodes, 27> kNamedCodes{{
    {kbNoKey, kbNoKey, kbNoKey, kbNoKey},
    {kbUp, kbUp, kbCtrlUp, kbAltUp},
    {kbDown, kbDown, kbCtrlDown, kbAltDown},
    {kbLeft, kbLeft, kbCtrlLeft, kbAltLeft},
    {kbRight, kbRight, kbCtrlRight, kbAltRight},
    {kbHome, kbHome, kbCtrlHome, kbAltHome},
    {kbEnd, kbEnd, kbCtrlEnd, kbAltEnd},
    {kbPgUp, kbPgUp, kbCtrlPgUp, kbAltPgUp},
    {kbPgDn, kbPgDn, kbCtrlPgDn, kbAltPgDn},
    {kbIns, kbShiftIns, kbCtrlIns, kbAltIns},
    {kbDel, kbShiftDel, kbCtrlDel, kbAltDel},
    {kbCenter, kbCenter, kbCenter, kbCenter},
    {kbBack, kbBack, kbCtrlBack, kbAltBack},
    {kbEnter, kbEnter, kbCtrlEnter, kbAltEnter},
    {kbShiftTab, kbShiftTab, kbShiftTab, kbShiftTab},
    {kbF1, kbShiftF1, kbCtrlF1, kbAltF1},
    {kbF2, kbShiftF2, kbCtrlF2, kbAltF2},
    {kbF3, kbShiftF3, kbCtrlF3, kbAltF3},
    {kbF4, kbShiftF4, kbCtrlF4, kbAltF4},
    {kbF5, kbShiftF5, kbCtrlF5, kbAltF5},
    {kbF6, kbShiftF6, kbCtrlF6, kbAltF6},
    {kbF7, kbShiftF7, kbCtrlF7, kbAltF7},
    {kbF8, kbShiftF8, kbCtrlF8, kbAltF8},
    {kbF9, kbShiftF9, kbCtrlF9, kbAltF9},
    {kbF10, kbShiftF10, kbCtrlF10, kbAltF10},
    {kbF11, kbShiftF11, kbCtrlF11, kbAltF11},
    {kbF12, kbShiftF12, kbCtrlF12, kbAltF12},
}};
static_assert(kNamedCodes.size() == static_cast<std::size_t>(NamedKey::kF12) + 1);

TerminalEvent KeyEvent(std::uint16_t code, std::uint8_t shift) {
  TerminalEvent ev;
  ev.kind = TerminalEvent::Kind::kKey;
  ev.key_code = code;
  ev.char_code = static_cast<std::uint8_t>(code & 0xFF);
  ev.shift = shift;
  return ev;
}

std::optional<TerminalEvent> NamedKeyEvent(NamedKey key, std::uint8_t shift) {
  const NamedCodes& codes = kNamedCodes[static_cast<std::size_t>(key)];
  std::uint16_t code = codes.plain;
  if (shift & kAltShift) {
    code = codes.alt;
  } else if (shift & kCtrlShift) {
    code = codes.ctrl;
  } else if (shift & (kShiftLeft | kShiftRight)) {
    code = codes.shifted;
  }
  if (code == kbNoKey) return std::nullopt;
  return KeyEvent(code, shift);
}

// Control characters that stand for keys of their own rather than Ctrl+letter.
std::optional<NamedKey> ControlKey(char32_t ch) {
  switch (ch) {
    case 8:
    case 127:
      return NamedKey::kBackspace;
    case 13:
      return NamedKey::kEnter;
    default:
      return std::nullopt;
  }
}

std::optional<TerminalEvent> CharEvent(char32_t ch, bool alt) {
  const std::uint8_t alt_bit = alt ? kAltShift : 0;
  if (auto key = ControlKey(ch)) return NamedKeyEvent(*key, alt_bit);
  if (ch == 9) return KeyEvent(alt ? kbAltTab : kbTab, alt_bit);
  if (ch == 10) return KeyEvent(kbCtrlEnter, kCtrlShift | alt_bit);
  if (ch == 0x1B) return KeyEvent(alt ? kbAltEsc : kbEsc, alt_bit);
  if (ch == 0) return std::nullopt;
  if (ch < 0x20) {
    if (ch <= 26 && alt) {
      const auto letter = static_cast<std::uint8_t>('A' + ch - 1);
      return KeyEvent(GetAltCode(letter), kAltShift | kCtrlShift);
    }
    return KeyEvent(static_cast<std::uint16_t>(ch), ch <= 26 ? kCtrlShift : 0);
  }
  const std::optional<std::uint8_t> c = vx::UnicodeToCp866(ch);
  // A character code page 866 lacks, or one of the screen font's pictures
  // for a control code (☺ types ☺, not Ctrl+A), is text without a key.
  if (!c || TypedChar(*c) != ch) {
    if (alt || ch < 0xA0 || !IsScalarValue(ch)) return std::nullopt;
    TerminalEvent ev = KeyEvent(kbOtherChar, 0);
    ev.char_code = 0;
    ev.text = ch;
    return ev;
  }
  if (!alt) {
    TerminalEvent ev = KeyEvent(CharKeyCode(*c), 0);
    ev.text = ch;
    return ev;
  }
  const std::uint16_t code = GetAltCode(*c);
  if (code == kbNoKey) return std::nullopt;
  return KeyEvent(code, kAltShift);
}

}  // namespace

std::optional<TerminalEvent> KeyEventFor(const KeyInput& input, bool alt) {
  if (input.key == NamedKey::kNone) return CharEvent(input.ch, alt);
  if (static_cast<std::size_t>(input.key) >= kNamedCodes.size()) return std::nullopt;
  return NamedKeyEvent(input.key, static_cast<std::uint8_t>(input.shift | (alt ? kAltShift : 0)));
}

}  // namespace vx::ui

/*
 * Maps terminal-library key names to KeyInputs and carries out KeyDecoder's Esc handling. Feed
 * first lets Tick expire any timed-out Esc or sequence. The input is then swallowed into a pending
 * Esc '[' sequence, joined with a pending Esc as Alt, or becomes a new pending Esc. Decoded keys
 * pass through KeyEventFor into the ready queue that Next drains. Tick and MsUntilDeadline share
 * one esc_delay_ms_ window, measured from the Esc or the latest sequence character.
 */
#include "ui/terminal/key_decoder.h"

#include <array>
#include <charconv>

#include "text/cp866.h"
#include "ui/terminal/keys.h"

namespace vx::ui {
namespace {

constexpr std::uint8_t kShift = kShiftLeft;

// The modifier bits of an xterm modifier parameter (2 = Shift ... 8 = all three).
std::uint8_t ModifierBits(int param) {
  // xterm's parameter is one plus a set of bits; e.g. 6 gives 5, which is Shift | Ctrl.
  const int bits = param - 1;
  std::uint8_t shift = 0;
  if (bits & 1) shift |= kShift;
  if (bits & 2) shift |= kAltShift;
  if (bits & 4) shift |= kCtrlShift;
  return shift;
}

struct NameEntry {
  std::string_view name;
  NamedKey key;
  std::uint8_t shift;
};

// The terminal library's own names of the keys; the shifted ones included.
constexpr std::array<NameEntry, 30> kStandardNames{{
    {"KEY_UP", NamedKey::kUp, 0},
    {"KEY_DOWN", NamedKey::kDown, 0},
    {"KEY_LEFT", NamedKey::kLeft, 0},
    {"KEY_RIGHT", NamedKey::kRight, 0},
    {"KEY_HOME", NamedKey::kHome, 0},
    {"KEY_END", NamedKey::kEnd, 0},
    {"KEY_PPAGE", NamedKey::kPgUp, 0},
    {"KEY_NPAGE", NamedKey::kPgDn, 0},
    {"KEY_IC", NamedKey::kIns, 0},
    {"KEY_DC", NamedKey::kDel, 0},
    {"KEY_B2", NamedKey::kCenter, 0},
    {"KEY_BACKSPACE", NamedKey::kBackspace, 0},
    {"KEY_ENTER", NamedKey::kEnter, 0},
    {"KEY_BTAB", NamedKey::kBackTab, 0},
    {"KEY_A1", NamedKey::kHome, 0},
    {"KEY_A3", NamedKey::kPgUp, 0},
    {"KEY_C1", NamedKey::kEnd, 0},
    {"KEY_C3", NamedKey::kPgDn, 0},
    {"KEY_FIND", NamedKey::kHome, 0},
    {"KEY_SELECT", NamedKey::kEnd, 0},
    {"KEY_SR", NamedKey::kUp, kShift},
    {"KEY_SF", NamedKey::kDown, kShift},
    {"KEY_SLEFT", NamedKey::kLeft, kShift},
    {"KEY_SRIGHT", NamedKey::kRight, kShift},
    {"KEY_SHOME", NamedKey::kHome, kShift},
    {"KEY_SEND", NamedKey::kEnd, kShift},
    {"KEY_SPREVIOUS", NamedKey::kPgUp, kShift},
    {"KEY_SNEXT", NamedKey::kPgDn, kShift},
    {"KEY_SIC", NamedKey::kIns, kShift},
    {"KEY_SDC", NamedKey::kDel, kShift},
}};

// Extended (user-defined) capability names, each followed by a modifier digit.
constexpr std::array<NameEntry, 10> kExtendedNames{{
    {"kUP", NamedKey::kUp, 0},
    {"kDN", NamedKey::kDown, 0},
    {"kLFT", NamedKey::kLeft, 0},
    {"kRIT", NamedKey::kRight, 0},
    {"kHOM", NamedKey::kHome, 0},
    {"kEND", NamedKey::kEnd, 0},
    {"kPRV", NamedKey::kPgUp, 0},
    {"kNXT", NamedKey::kPgDn, 0},
    {"kIC", NamedKey::kIns, 0},
    {"kDC", NamedKey::kDel, 0},
}};

std::optional<KeyInput> FunctionKeyFromNumber(int n) {
  // xterm numbers the modified function keys in groups of twelve.
  static constexpr std::uint8_t kGroupShift[] = {
      0, kShift, kCtrlShift, kCtrlShift | kShift, kAltShift, kAltShift | kShift};
  // Zero and numbers past six groups of twelve are rejected.
  if (n < 1 || n > 72) return std::nullopt;
  const int group = (n - 1) / 12;
  const int index = (n - 1) % 12;
  // E.g. n = 15 gives group 1 and index 2, so F3 with Shift.
  return KeyInput{0, static_cast<NamedKey>(static_cast<int>(NamedKey::kF1) + index), kGroupShift[group]};
}

}  // namespace

std::optional<KeyInput> KeyFromCursesName(std::string_view name) {
  for (const NameEntry& e : kStandardNames) {
    if (e.name == name) return KeyInput{0, e.key, e.shift};
  }
  // The standard table is searched first, so exact names win over the parsed forms.
  if (name.starts_with("KEY_F(") && name.ends_with(")")) {
    // Strips "KEY_F(" and ")". An empty or partly numeric inside fails either from_chars or the
    // end check.
    const std::string_view digits = name.substr(6, name.size() - 7);
    int n = 0;
    const auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (err != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return FunctionKeyFromNumber(n);
  }
  for (const NameEntry& e : kExtendedNames) {
    // Exactly one character must follow the base name; e.g. "kDC5" gives Del with ModifierBits(5)
    // = Ctrl.
    if (name.size() == e.name.size() + 1 && name.starts_with(e.name)) {
      const char digit = name.back();
      // A digit outside 2..8 rejects the name at once, without trying the other entries.
      if (digit < '2' || digit > '8') return std::nullopt;
      return KeyInput{0, e.key, ModifierBits(digit - '0')};
    }
  }
  return std::nullopt;
}

}  // namespace vx::ui

namespace vx::ui {

void KeyDecoder::Feed(const KeyInput& input, std::int64_t now_ms) {
  // Expiring old state first keeps a late input from being joined to an Esc whose delay already
  // ran out.
  Tick(now_ms);
  // A character that does not belong to the sequence has already ended it here, and falls through
  // to normal decoding.
  if (in_sequence_ && SwallowInSequence(input, now_ms)) return;
  const bool is_esc = input.key == NamedKey::kNone && input.ch == 0x1B;
  if (esc_pending_ && !is_esc) {
    esc_pending_ = false;
    // Esc then '[' starts a sequence instead of giving Alt+[. EndSequence gives Alt+[ back if
    // nothing follows.
    if (input.key == NamedKey::kNone && input.ch == U'[') {
      in_sequence_ = true;
      sequence_length_ = 0;
      sequence_time_ = now_ms;
      return;
    }
    // Any other input after Esc is that input with Alt.
    Emit(input, true);
    return;
  }
  // A second Esc leaves the first one a key of its own and waits itself.
  Flush();
  // This Esc waits, timed from now, until a later input, Tick or Flush decides it.
  if (is_esc) {
    esc_pending_ = true;
    esc_time_ = now_ms;
    return;
  }
  Emit(input, false);
}

bool KeyDecoder::SwallowInSequence(const KeyInput& input, std::int64_t now_ms) {
  const char32_t ch = input.key == NamedKey::kNone ? input.ch : 0;
  // Each parameter byte restarts the delay, so a sequence whose characters arrive with short gaps
  // is kept whole.
  if (ch >= 0x20 && ch <= 0x3F) {  // a parameter or an intermediate character
    ++sequence_length_;
    sequence_time_ = now_ms;
    return true;
  }
  // E.g. \e[99~ swallows '9', '9' and '~' and emits nothing.
  if (ch >= 0x40 && ch <= 0x7E) {  // the final character: the sequence is gone whole
    in_sequence_ = false;
    return true;
  }
  // A named key, a control or a non-ASCII character cuts the sequence short.
  EndSequence();
  return false;
}

// A sequence cut short: Esc '[' alone was Alt+[; a begun one is dropped.
void KeyDecoder::EndSequence() {
  if (!in_sequence_) return;
  in_sequence_ = false;
  if (sequence_length_ == 0) Emit(KeyInput{U'[', NamedKey::kNone, 0}, true);
}

void KeyDecoder::Tick(std::int64_t now_ms) {
  // Each state expires once its delay has fully passed, counted from its latest input.
  if (in_sequence_ && now_ms - sequence_time_ >= esc_delay_ms_) EndSequence();
  if (esc_pending_ && now_ms - esc_time_ >= esc_delay_ms_) Flush();
}

void KeyDecoder::Flush() {
  // A pending sequence is settled too, so nothing is left waiting after Flush.
  EndSequence();
  if (!esc_pending_) return;
  esc_pending_ = false;
  Emit(KeyInput{0x1B, NamedKey::kNone, 0}, false);
}

std::optional<TerminalEvent> KeyDecoder::Next() {
  if (ready_.empty()) return std::nullopt;
  TerminalEvent ev = ready_.front();
  ready_.pop_front();
  return ev;
}

int KeyDecoder::MsUntilDeadline(std::int64_t now_ms) const {
  if (!esc_pending_ && !in_sequence_) return -1;
  const std::int64_t left = (in_sequence_ ? sequence_time_ : esc_time_) + esc_delay_ms_ - now_ms;
  if (left <= 0) return 0;
  // The result is clamped to 0..esc_delay_ms_, so a clock that went backwards never makes the
  // backend wait longer than one delay.
  return left > esc_delay_ms_ ? esc_delay_ms_ : static_cast<int>(left);
}

void KeyDecoder::Emit(const KeyInput& input, bool alt) {
  // Inputs for which KeyEventFor gives no event vanish, such as Alt with a character that has no
  // Alt code.
  if (auto ev = KeyEventFor(input, alt)) ready_.push_back(*ev);
}

}  // namespace vx::ui

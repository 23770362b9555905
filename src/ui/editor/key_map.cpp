/*
 * Translates key events into editing actions using three tables: single keys, and second letters
 * after Ctrl+Q or Ctrl+K. When Translate sees a prefix key, it stores it in prefix_ and returns
 * kPending. The next event goes to TranslateSecond, which clears the prefix whatever the key is. A
 * second key that completes no command is swallowed as kIgnored rather than handled on its own.
 * Shift turns a movement into a selection extension. A key found in no table becomes kInsertChar
 * if it types a printable character, and kNone otherwise.
 */
#include "ui/editor/key_map.h"

#include <array>
#include <utility>

#include "text/cp866.h"
#include "ui/terminal/backend.h"
#include "ui/terminal/keys.h"

namespace vx::ui {
namespace {

using A = EditAction;

// One-key commands: the PC editing keys and their Ctrl+letter twins.
constexpr std::array<std::pair<std::uint16_t, EditAction>, 42> kSingleKeys{{
    {kbLeft, A::kCharLeft},
    {kbCtrlS, A::kCharLeft},
    {kbRight, A::kCharRight},
    {kbCtrlD, A::kCharRight},
    {kbCtrlLeft, A::kWordLeft},
    {kbCtrlA, A::kWordLeft},
    {kbCtrlRight, A::kWordRight},
    {kbCtrlF, A::kWordRight},
    {kbUp, A::kLineUp},
    {kbCtrlE, A::kLineUp},
    {kbDown, A::kLineDown},
    {kbCtrlX, A::kLineDown},
    {kbHome, A::kLineStart},
    {kbEnd, A::kLineEnd},
    {kbPgUp, A::kPageUp},
    {kbCtrlR, A::kPageUp},
    {kbPgDn, A::kPageDown},
    {kbCtrlC, A::kPageDown},
    {kbCtrlPgUp, A::kTextStart},
    {kbCtrlPgDn, A::kTextEnd},
    {kbCtrlHome, A::kWindowTop},
    {kbCtrlEnd, A::kWindowBottom},
    {kbEnter, A::kNewLine},
    {kbCtrlM, A::kNewLine},
    {kbTab, A::kTab},
    {kbCtrlI, A::kTab},
    {kbBack, A::kBackSpace},
    {kbCtrlH, A::kBackSpace},
    {kbDel, A::kDelChar},
    {kbCtrlG, A::kDelChar},
    {kbCtrlT, A::kDelWord},
    {kbCtrlY, A::kDelLine},
    {kbIns, A::kToggleInsert},
    {kbCtrlV, A::kToggleInsert},
    {kbCtrlO, A::kToggleIndent},
    {kbCtrlL, A::kSearchAgain},
    {kbAltBack, A::kUndo},
    {kbShiftDel, A::kCut},
    {kbCtrlIns, A::kCopy},
    {kbShiftIns, A::kPaste},
    {kbCtrlDel, A::kClear},
    {kbCtrlBack, A::kBackSpace},
}};

// Ctrl+Q <letter>: the "quick" movements, deletions and search.
constexpr std::array<std::pair<char, EditAction>, 11> kQuickKeys{{
    {'A', A::kReplace},
    {'F', A::kFind},
    {'Y', A::kDelToLineEnd},
    {'H', A::kDelToLineStart},
    {'S', A::kLineStart},
    {'D', A::kLineEnd},
    {'R', A::kTextStart},
    {'C', A::kTextEnd},
    {'E', A::kWindowTop},
    {'X', A::kWindowBottom},
    {'U', A::kRedo},
}};

// Ctrl+K <letter>: blocks.
constexpr std::array<std::pair<char, EditAction>, 4> kBlockKeys{{
    {'B', A::kMarkBlockBegin},
    {'K', A::kMarkBlockEnd},
    {'H', A::kHideBlock},
    {'Y', A::kDelBlock},
}};

// Linear scan in table order. The first pair whose key equals `key` wins, and kNone is returned
// when none matches.
template <class Table, class Key>
EditAction Lookup(const Table& table, Key key) {
  for (const auto& [k, action] : table)
    if (k == key) return action;
  return EditAction::kNone;
}

// The Latin letter a second key stands for: Ctrl+letter, or the letter typed
// on its own in either case and either keyboard layout.
char SecondLetter(const KeyDownEvent& key) {
  // Ctrl+letter codes are mapped by their offset from kbCtrlA, for example kbCtrlA + 16 gives 'Q'.
  if (key.key_code >= kbCtrlA && key.key_code <= kbCtrlZ) return static_cast<char>('A' + key.key_code - kbCtrlA);
  // A key with no character gives 0, which matches no table letter, so the command is ignored.
  if (key.char_code == 0) return 0;
  return static_cast<char>(PhysicalLatinKey(key.char_code));
}

// The printable character a key typed, 0 for none: the event's Unicode
// character, or for an event made with a code page 866 character alone, that.
char32_t TypedCharacter(const KeyDownEvent& key) {
  // With Alt or Ctrl held, a key is never text. Such a key stays kNone and travels on, for example
  // to the menus.
  if ((key.shift & (kAltShift | kCtrlShift)) != 0) return 0;
  const char32_t c = key.text != 0 ? key.text : Cp866ToUnicode(key.char_code);
  // Control characters below 0x20 and DEL (0x7F) give 0, so they are never inserted.
  return c >= 0x20 && c != 0x7F ? c : 0;
}

}  // namespace

EditKey EditorKeyMap::Translate(const KeyDownEvent& key) {
  // With a prefix pending, this key completes the command whatever it is, even another Ctrl+Q or
  // Ctrl+K.
  if (prefix_ != Prefix::kNone) return TranslateSecond(key);
  const bool shift = (key.shift & (kShiftLeft | kShiftRight)) != 0;
  if (key.key_code == kbCtrlQ || key.key_code == kbCtrlK) {
    // The prefix stays stored across calls. Pending() reports it and Reset() drops it.
    prefix_ = key.key_code == kbCtrlQ ? Prefix::kQuick : Prefix::kBlock;
    return {EditAction::kPending};
  }
  const EditAction action = Lookup(kSingleKeys, key.key_code);
  // Shift extends the selection only for movements. Shift+Del is its own table entry (kCut), and
  // its extend flag stays false.
  if (action != EditAction::kNone) return {action, shift && IsMovement(action)};
  // The table is searched first, so Ctrl+letter editing keys never become typed characters.
  if (const char32_t c = TypedCharacter(key)) return {EditAction::kInsertChar, false, c};
  return {};
}

EditKey EditorKeyMap::TranslateSecond(const KeyDownEvent& key) {
  // The prefix is copied and then cleared before the lookup, so the next key starts fresh whatever
  // this one was.
  const Prefix prefix = prefix_;
  prefix_ = Prefix::kNone;
  const char letter = SecondLetter(key);
  const EditAction action = prefix == Prefix::kQuick ? Lookup(kQuickKeys, letter) : Lookup(kBlockKeys, letter);
  // kIgnored rather than kNone: for example, Ctrl+Q followed by Z is swallowed instead of
  // inserting a Z.
  if (action == EditAction::kNone) return {EditAction::kIgnored};
  const bool shift = (key.shift & (kShiftLeft | kShiftRight)) != 0;
  // For example, Ctrl+Q then Shift+S gives kLineStart with extend set, which selects to the line's
  // start.
  return {action, shift && IsMovement(action)};
}

}  // namespace vx::ui

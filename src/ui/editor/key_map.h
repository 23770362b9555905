#pragma once
// The editor's keyboard: which editing action a key stands for. Besides the
// cursor and editing keys it knows the two-key commands that start with
// Ctrl+Q and Ctrl+K, so it remembers a prefix pressed last. Pure: it is fed
// key events and tested without a screen.

#include <cstdint>

#include "ui/core/event.h"

namespace vx::ui {

enum class EditAction : std::uint8_t {
  kNone,     // not an editor key: it travels on
  kPending,  // Ctrl+Q or Ctrl+K: the second key decides
  kIgnored,  // a second key that completes no command: swallowed
  kInsertChar,
  // Movement (Shift extends the selection).
  kCharLeft,
  kCharRight,
  kWordLeft,
  kWordRight,
  kLineUp,
  kLineDown,
  kLineStart,
  kLineEnd,
  kPageUp,
  kPageDown,
  kTextStart,
  kTextEnd,
  kWindowTop,
  kWindowBottom,
  // Editing.
  kNewLine,
  kTab,
  kBackSpace,
  kDelChar,
  kDelWord,
  kDelLine,
  kDelToLineEnd,
  kDelToLineStart,
  kToggleInsert,
  kToggleIndent,
  // Blocks.
  kMarkBlockBegin,
  kMarkBlockEnd,
  kHideBlock,
  kDelBlock,
  // Commands also reachable from the menus.
  kUndo,
  kRedo,
  kCut,
  kCopy,
  kPaste,
  kClear,
  kFind,
  kReplace,
  kSearchAgain,
};

// True for the actions that move the cursor.
constexpr bool IsMovement(EditAction a) { return a >= EditAction::kCharLeft && a <= EditAction::kWindowBottom; }

struct EditKey {
  EditAction action = EditAction::kNone;
  bool extend = false;  // Shift was held: a movement extends the selection
  char32_t ch = 0;      // kInsertChar: the character typed
};

class EditorKeyMap {
 public:
  // The action of `key`, given the prefix pressed before it (if any).
  EditKey Translate(const KeyDownEvent& key);
  bool Pending() const { return prefix_ != Prefix::kNone; }
  void Reset() { prefix_ = Prefix::kNone; }

 private:
  enum class Prefix : std::uint8_t { kNone, kQuick, kBlock };
  EditKey TranslateSecond(const KeyDownEvent& key);
  Prefix prefix_ = Prefix::kNone;
};

}  // namespace vx::ui

#pragma once
// The editing state of a one-line input field without any drawing: text,
// cursor, selection, insert/overwrite mode, maximum length and the first
// visible character. TInputLine is its view; tests drive it directly.
//
// The text is UTF-8 (lenient: an invalid byte counts as one character).
// Positions are byte offsets that always stand between characters; a
// combining mark and the character it is on move and delete as one.
// Columns are screen cells: a wide character takes two.

#include <cstddef>
#include <string>
#include <string_view>

namespace vx::ui {

class LineEditor {
 public:
  // How the maximum length counts: characters, or bytes of the UTF-8 text.
  enum class Limit : std::uint8_t { kCharacters, kBytes };

  explicit LineEditor(int max_length, Limit limit = Limit::kCharacters)
      : max_length_(max_length < 0 ? 0 : max_length), limit_(limit) {}

  const std::string& Text() const { return text_; }
  int MaxLength() const { return max_length_; }
  int CurPos() const { return cur_pos_; }
  int FirstPos() const { return first_pos_; }
  int SelStart() const { return sel_start_; }
  int SelEnd() const { return sel_end_; }
  bool HasSelection() const { return sel_start_ < sel_end_; }
  bool InsertMode() const { return insert_mode_; }

  // Replaces the text (cut to the maximum length, between characters);
  // cursor at the end, no selection.
  void SetText(std::string_view text);
  // Puts the cursor at `pos` (clamped to the text); `extend` grows or shrinks
  // the selection from where it was anchored, otherwise the selection goes.
  void MoveTo(int pos, bool extend);
  // Selects the whole text with the cursor at its end, or clears the selection.
  void SelectAll(bool enable);
  void Select(int from, int to);

  // The position of the character after or before the one at `pos`.
  int NextPos(int pos) const;
  int PrevPos(int pos) const;
  // The number of characters before `pos`, and the position after `count` characters.
  int CharIndex(int pos) const;
  int PosOfChar(int count) const;

  // Editing keys. Each returns false when it changed nothing.
  bool TypeChar(char32_t ch);  // replaces the selection; inserts or overwrites
  bool Backspace();            // the selection, or the character before the cursor
  bool DeleteForward();        // the selection, or the character at the cursor
  bool DeleteAll();
  void ToggleInsert() { insert_mode_ = !insert_mode_; }

  // The cells the text from `from` to `to` takes on the screen.
  int Columns(int from, int to) const;
  // The position nearest to `column` cells right of the first visible character.
  int PosAtColumn(int column) const;
  // Keeps the cursor inside a window of `visible` text columns by moving the
  // first visible character; the cursor may stand just after the last column.
  void ScrollToCursor(int visible);
  // Moves the first visible character by `delta` characters, within the text.
  void ScrollBy(int delta, int visible);
  bool CanScroll(int delta, int visible) const;

 private:
  void DeleteSelection();
  int Length() const { return static_cast<int>(text_.size()); }
  // The length as the maximum counts it, of the text or of a piece of it.
  int Counted(std::string_view piece) const;
  // The leftmost first visible position that leaves no blank room at the right.
  int LastFirstPos(int visible) const;

  std::string text_;
  int max_length_;
  Limit limit_;
  int cur_pos_ = 0;
  int first_pos_ = 0;
  int sel_start_ = 0;
  int sel_end_ = 0;
  int anchor_ = 0;
  bool insert_mode_ = true;
};

}  // namespace vx::ui

/*
 * Implements the editing state over a UTF-8 string in which every position is a byte offset.
 * NextPos is the only routine that steps through the text; PrevPos, CharIndex and PosOfChar scan
 * forward from the start with it. The selection is kept as an anchor plus the cursor, and
 * sel_start_/sel_end_ are those two in order. Scrolling moves first_pos_ by whole characters and
 * measures the screen in columns.
 */
#include "ui/controls/line_editor.h"

#include <algorithm>

#include "text/utf8.h"
#include "ui/core/draw_buffer.h"

namespace vx::ui {
int LineEditor::NextPos(int pos) const {
  if (pos >= Length()) return Length();
  // Steps over the character at pos, then over any zero-width marks after it. For "e", a two-byte
  // combining accent and "x", pos 0 gives 3.
  auto i = static_cast<std::size_t>(std::max(pos, 0));
  DecodeUtf8Lenient(text_, i);
  // Combining marks go with the character before them.
  for (std::size_t j = i; j < text_.size(); i = j) {
    if (ShownWidth(DecodeUtf8Lenient(text_, j)) != 0) break;
  }
  return static_cast<int>(i);
}

int LineEditor::PrevPos(int pos) const {
  int p = 0;
  // Keeps the last character start that lies before pos. A pos past the end gives the start of the
  // last character.
  for (int next = 0; (next = NextPos(p)) < std::min(pos, Length());) p = next;
  return pos <= 0 ? 0 : p;
}

int LineEditor::CharIndex(int pos) const {
  int count = 0;
  for (int p = 0; p < pos && p < Length(); p = NextPos(p)) ++count;
  return count;
}

int LineEditor::PosOfChar(int count) const {
  int p = 0;
  for (int k = 0; k < count && p < Length(); ++k) p = NextPos(p);
  return p;
}

int LineEditor::Counted(std::string_view piece) const {
  if (limit_ == Limit::kBytes) return static_cast<int>(piece.size());
  int count = 0;
  for (std::size_t i = 0; i < piece.size(); ++count) DecodeUtf8Lenient(piece, i);
  return count;
}

void LineEditor::SetText(std::string_view text) {
  // Cut between characters, at the last one that fits.
  std::size_t end = 0;
  for (std::size_t i = 0; i < text.size();) {
    DecodeUtf8Lenient(text, i);
    // Each prefix is counted again, so in byte mode a character that would cross the limit is
    // dropped whole. With a limit of 3 bytes, "abé" becomes "ab".
    if (Counted(text.substr(0, i)) > max_length_) break;
    end = i;
  }
  text_.assign(text.substr(0, end));
  cur_pos_ = Length();
  // The first visible character stays, or the nearest one before it.
  first_pos_ = std::min(first_pos_, cur_pos_);
  // The old first_pos_ may now fall inside a character; PrevPos(first_pos_ + 1) moves it back to
  // that character's start.
  if (first_pos_ < cur_pos_) first_pos_ = PrevPos(first_pos_ + 1);
  sel_start_ = sel_end_ = anchor_ = cur_pos_;
}

void LineEditor::MoveTo(int pos, bool extend) {
  pos = std::clamp(pos, 0, Length());
  if (!extend) {
    anchor_ = pos;
  } else if (!HasSelection()) {
    anchor_ = cur_pos_;
  }
  cur_pos_ = pos;
  sel_start_ = std::min(anchor_, cur_pos_);
  sel_end_ = std::max(anchor_, cur_pos_);
}

void LineEditor::SelectAll(bool enable) {
  cur_pos_ = Length();
  // With enable false, anchor and cursor both sit at the end, so nothing is selected.
  anchor_ = enable ? 0 : cur_pos_;
  sel_start_ = anchor_;
  sel_end_ = cur_pos_;
}

void LineEditor::Select(int from, int to) {
  from = std::clamp(from, 0, Length());
  to = std::clamp(to, 0, Length());
  anchor_ = from;
  cur_pos_ = to;
  sel_start_ = std::min(from, to);
  sel_end_ = std::max(from, to);
}

void LineEditor::DeleteSelection() {
  if (!HasSelection()) return;
  text_.erase(static_cast<std::size_t>(sel_start_), static_cast<std::size_t>(sel_end_ - sel_start_));
  // The cursor and anchor land where the removed text began.
  cur_pos_ = anchor_ = sel_start_;
  sel_end_ = sel_start_;
}

bool LineEditor::TypeChar(char32_t ch) {
  std::string typed;
  AppendUtf8Lenient(typed, ch);
  const bool had_selection = HasSelection();
  DeleteSelection();
  const auto at = static_cast<std::size_t>(cur_pos_);
  // Overwriting replaces the whole character under the cursor, marks included.
  const bool overwrite = !insert_mode_ && cur_pos_ < Length() && ShownWidth(ch) != 0;
  const std::size_t replaced = overwrite ? static_cast<std::size_t>(NextPos(cur_pos_) - cur_pos_) : 0;
  const std::string_view old = std::string_view(text_).substr(at, replaced);
  // The length is checked as it would be after the change, so overwriting at full length is
  // allowed. If the text is refused, the selection has still been deleted, which counts as a
  // change.
  if (Counted(text_) - Counted(old) + Counted(typed) > max_length_) return had_selection;
  text_.replace(at, replaced, typed);
  MoveTo(cur_pos_ + static_cast<int>(typed.size()), false);
  return true;
}

bool LineEditor::Backspace() {
  if (HasSelection()) {
    DeleteSelection();
    return true;
  }
  if (cur_pos_ == 0) return false;
  const int from = PrevPos(cur_pos_);
  // The whole character before the cursor goes, combining marks included.
  text_.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(cur_pos_ - from));
  MoveTo(from, false);
  return true;
}

bool LineEditor::DeleteForward() {
  if (HasSelection()) {
    DeleteSelection();
    return true;
  }
  if (cur_pos_ >= Length()) return false;
  text_.erase(static_cast<std::size_t>(cur_pos_), static_cast<std::size_t>(NextPos(cur_pos_) - cur_pos_));
  // Clears any anchor left over, keeping the cursor where it is.
  MoveTo(cur_pos_, false);
  return true;
}

bool LineEditor::DeleteAll() {
  if (text_.empty()) return false;
  text_.clear();
  MoveTo(0, false);
  return true;
}

int LineEditor::Columns(int from, int to) const {
  from = std::clamp(from, 0, Length());
  to = std::clamp(to, from, Length());
  return Utf8Width(std::string_view(text_).substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)));
}

int LineEditor::PosAtColumn(int column) const {
  // A column on either half of a wide character is before it.
  int p = first_pos_;
  for (int used = 0; p < Length();) {
    const int next = NextPos(p);
    used += Columns(p, next);
    if (used > column) break;
    p = next;
  }
  return p;
}

int LineEditor::LastFirstPos(int visible) const {
  int p = Length();
  while (p > 0) {
    const int prev = PrevPos(p);
    // Stops before the character whose inclusion would make the tail wider than the window.
    if (Columns(prev, Length()) > visible) break;
    p = prev;
  }
  return p;
}

void LineEditor::ScrollToCursor(int visible) {
  visible = std::max(visible, 1);
  // A cursor left of the window brings the window back to it; the loop below covers a cursor to
  // the right.
  first_pos_ = std::min(first_pos_, cur_pos_);
  while (Columns(first_pos_, cur_pos_) > visible) first_pos_ = NextPos(first_pos_);
  // No blank room at the right while text is hidden at the left.
  first_pos_ = std::min(first_pos_, LastFirstPos(visible));
}

bool LineEditor::CanScroll(int delta, int visible) const {
  if (delta < 0) return first_pos_ > 0;
  // Scrolling right is possible only while the text from the first visible character on is wider
  // than the window.
  if (delta > 0) return Columns(first_pos_, Length()) > visible;
  return false;
}

void LineEditor::ScrollBy(int delta, int visible) {
  for (; delta < 0 && first_pos_ > 0; ++delta) first_pos_ = PrevPos(first_pos_);
  for (; delta > 0 && CanScroll(1, visible); --delta) first_pos_ = NextPos(first_pos_);
}

}  // namespace vx::ui

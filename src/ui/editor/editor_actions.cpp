// TEditor: what the keys do — movement, typing, deleting, blocks, undo.

#include <algorithm>

#include "document/motion.h"
#include "text/utf8.h"
#include "ui/core/program.h"
#include "ui/editor/editor.h"
#include "ui/editor/editor_dialog.h"

namespace vx::ui {
namespace {

// Only space and tab count as indentation that NewLine copies; any other character ends the copied
// run.
bool IsBlank(unsigned char c) { return c == ' ' || c == '\t'; }

// The bell of a refused key: short, so typing on is not held up.
constexpr int kBellFrequency = 1000;
constexpr int kBellDuration = 100;

// Without an Application the refusal is silent, so an editor used with no running program still
// refuses the key.
void Bell() {
  if (Application != nullptr) Application->GetBackend().Tone(kBellFrequency, kBellDuration);
}

}  // namespace

// Predicts the buffer's size after [from, to) is replaced by `inserted`, without changing
// anything. When line_end_weight_ is nonzero, each line end in the resulting text adds that
// weight. Example: text "a\nb" (3 bytes, 2 lines), [1,2) replaced by "xy", weight 1: bytes 3 - 1 +
// 2 = 4, line ends 1 - 1 + 0 = 0, result 4.
std::size_t TEditor::SizeAfter(std::size_t from, std::size_t to, std::string_view inserted) const {
  const TextBuffer& text = doc_.Buffer();
  const std::size_t bytes = text.size() - (to - from) + inserted.size();
  if (line_end_weight_ == 0) return bytes;
  // Line ends are counted as one fewer than the lines; the newlines in the removed range come off,
  // those in `inserted` are added.
  std::size_t line_ends = text.LineCount() - 1;
  for (std::size_t i = from; i < to; ++i) line_ends -= text.at(i) == '\n' ? 1 : 0;
  line_ends += static_cast<std::size_t>(std::count(inserted.begin(), inserted.end(), '\n'));
  return bytes + line_end_weight_ * line_ends;
}

// Every edit in this file passes through here. The size check refuses only an edit that both
// exceeds buf_size_ and grows the text, since SizeAfter(from, from, {}) is the current size. So a
// text already over its limit can still shrink: limit 10, size 12, deleting one byte gives 11,
// which is allowed.
bool TEditor::EditRange(std::size_t from, std::size_t to, std::string_view bytes, EditKind kind) {
  if (buf_size_ != kUnlimited && SizeAfter(from, to, bytes) > buf_size_ &&
      SizeAfter(from, to, bytes) > SizeAfter(from, from, {})) {
    // A full buffer (a memo's) refuses quietly: the bell, no message about
    // memory for what is only a full field.
    Bell();
    return false;
  }
  // A failed replace is reported through the hook and leaves the mark and desired column
  // untouched. After success, a mark at or past `to` moves by the size change (unsigned
  // wrap-around still gives the right sum): mark 10, with [2,4) replaced by "abc", becomes 10 + 3
  // - 2 = 11. A mark strictly inside the range goes to `from`.
  if (!doc_.Replace(from, to, bytes, kind)) {
    ReportOutOfMemory();
    return false;
  }
  // A block's start marked with Ctrl+K B stays on its character when text
  // before it changes.
  if (block_mark_ && *block_mark_ >= to)
    *block_mark_ += bytes.size() - (to - from);
  else if (block_mark_ && *block_mark_ > from)
    *block_mark_ = from;
  // The column is taken from the cursor after the edit, so the next vertical move starts from
  // where typing left it.
  desired_column_ = ColumnAt(doc_.Buffer(), CursorOffset());
  Changed();
  return true;
}

// The current selection is replaced (an empty one means a plain insert at the cursor). With
// select_text the inserted bytes, counted from the selection's start, become the new selection.
// Nothing is selected when EditRange refuses.
bool TEditor::InsertText(std::string_view bytes, bool select_text) {
  const Selection sel = doc_.CurrentSelection();
  if (!EditRange(sel.begin(), sel.end(), bytes, EditKind::kOther)) return false;
  if (select_text) SetSelect(sel.begin(), sel.begin() + bytes.size());
  return true;
}

// The source's selection is inserted, and it is selected here only when this editor is the
// clipboard, which keeps the newest piece selected for Paste.
bool TEditor::InsertFrom(const TEditor& editor) { return InsertText(editor.SelectedText(), IsClipboard()); }

// Does nothing without a selection; EditRange's answer is not passed on.
void TEditor::DeleteSelect() {
  if (HasSelection()) EditRange(doc_.CurrentSelection().begin(), doc_.CurrentSelection().end(), {}, EditKind::kOther);
}

// Ignored when undo is off for this editor or the document has nothing to undo; otherwise the
// remembered column follows the cursor's new place.
void TEditor::Undo() {
  if (!can_undo_ || !doc_.Undo()) return;
  desired_column_ = ColumnAt(doc_.Buffer(), CursorOffset());
  Changed();
}

void TEditor::Redo() {
  if (!can_undo_ || !doc_.Redo()) return;
  desired_column_ = ColumnAt(doc_.Buffer(), CursorOffset());
  Changed();
}

// keep_column is true only for vertical moves, so a column survives short lines. With a column of
// 20, passing a 5-character line and then a long one puts the cursor back at column 20. Any other
// move resets it.
void TEditor::Move(std::size_t pos, bool extend, bool keep_column) {
  doc_.SetCursor(pos, extend);
  if (!keep_column) desired_column_ = ColumnAt(doc_.Buffer(), CursorOffset());
  Changed();
}

// The target is found from desired_column_, not from the cursor's actual column.
void TEditor::MoveVertical(long lines, bool extend) {
  Move(MoveLines(doc_.Buffer(), CursorOffset(), lines, desired_column_), extend, true);
}

// A page is the view's height minus one line (at least 1), so one line stays in sight. The scroll
// is clamped to [0, lines - height]. Example: height 25, 100 lines, top at 70, Page Down: page 24,
// last top 75, so 70 + 24 is clamped to 75, and the cursor still moves 24 lines.
void TEditor::PageMove(long direction, bool extend) {
  const long page = std::max(1, size.y - 1);
  const long last_top = std::max(0L, static_cast<long>(doc_.Buffer().LineCount()) - size.y);
  delta_.y = static_cast<int>(std::clamp(delta_.y + direction * page, 0L, last_top));
  MoveVertical(direction * page, extend);
}

void TEditor::WindowEdge(bool bottom, bool extend) {
  const TextBuffer& text = doc_.Buffer();
  std::size_t line = static_cast<std::size_t>(delta_.y);
  if (bottom) line = std::min(line + static_cast<std::size_t>(std::max(1, size.y) - 1), text.LineCount() - 1);
  line = std::min(line, text.LineCount() - 1);
  Move(OffsetInLine(text, line, desired_column_), extend, true);
}

// The character is encoded leniently to UTF-8 first. Overwrite applies only with no selection and
// a character under the cursor that is not a line break. At the text's end or a line's end it
// inserts, so lines are never joined.
void TEditor::TypeChar(char32_t ch) {
  std::string bytes;
  AppendUtf8Lenient(bytes, ch);
  const std::size_t pos = CursorOffset();
  const TextBuffer& text = doc_.Buffer();
  if (overwrite_ && !HasSelection() && pos < text.size() && text.at(pos) != '\n') {
    // Overwriting replaces the whole character under the cursor, marks and all.
    EditRange(pos, NextChar(text, pos), bytes, EditKind::kTyping);
  } else {
    EditRange(doc_.CurrentSelection().begin(), doc_.CurrentSelection().end(), bytes, EditKind::kTyping);
  }
}

// Enter: a line break, and with auto-indent the blanks that start the
// current line (as far as they lie before the cursor).
void TEditor::NewLine() {
  // Indentation is taken from the line holding the selection's start, and only up to that point.
  // With "    x" and the cursor after the first space, the new line gets one space.
  const TextBuffer& text = doc_.Buffer();
  const std::size_t from = doc_.CurrentSelection().begin();
  std::string bytes = "\n";
  if (auto_indent_) {
    for (std::size_t i = LineStartOf(text, from); i < from && IsBlank(text.at(i)); ++i)
      bytes += static_cast<char>(text.at(i));
  }
  EditRange(from, doc_.CurrentSelection().end(), bytes, EditKind::kOther);
}

// Without a selection, a cursor at offset 0 does nothing; PrevChar steps back over a whole
// character, marks included.
void TEditor::BackSpace() {
  const std::size_t pos = CursorOffset();
  if (HasSelection())
    DeleteSelect();
  else if (pos > 0)
    EditRange(PrevChar(doc_.Buffer(), pos), pos, {}, EditKind::kDeleteBackward);
}

// At the text's end, with no selection, nothing is deleted.
void TEditor::DelChar() {
  const std::size_t pos = CursorOffset();
  if (HasSelection())
    DeleteSelect();
  else if (pos < doc_.size())
    EditRange(pos, NextChar(doc_.Buffer(), pos), {}, EditKind::kDeleteForward);
}

// With no mark set nothing happens. Otherwise the selection runs from the mark, kept within the
// text, to the cursor.
void TEditor::MarkBlockEnd() {
  // Undo and replace-all do not move the mark; it never lies past the text.
  if (block_mark_) SetSelect(std::min(*block_mark_, doc_.size()), CursorOffset());
}

// Returns false only for kNone, so the caller can let the key go elsewhere. Pending and ignored
// keys count as handled. `extend` makes each movement stretch the selection.
bool TEditor::Perform(const EditKey& key) {
  const TextBuffer& text = doc_.Buffer();
  const std::size_t pos = CursorOffset();
  const bool x = key.extend;
  switch (key.action) {
    case EditAction::kNone:
      return false;
    case EditAction::kPending:
    case EditAction::kIgnored:
      break;
    case EditAction::kInsertChar:
      TypeChar(key.ch);
      break;
    case EditAction::kCharLeft:
      Move(PrevChar(text, pos), x);
      break;
    case EditAction::kCharRight:
      Move(NextChar(text, pos), x);
      break;
    case EditAction::kWordLeft:
      Move(PrevWord(text, pos), x);
      break;
    case EditAction::kWordRight:
      Move(NextWord(text, pos), x);
      break;
    case EditAction::kLineUp:
      MoveVertical(-1, x);
      break;
    case EditAction::kLineDown:
      MoveVertical(1, x);
      break;
    case EditAction::kLineStart:
      Move(LineStartOf(text, pos), x);
      break;
    case EditAction::kLineEnd:
      Move(LineEndOf(text, pos), x);
      break;
    case EditAction::kPageUp:
      PageMove(-1, x);
      break;
    case EditAction::kPageDown:
      PageMove(1, x);
      break;
    case EditAction::kTextStart:
      Move(TextStart(), x);
      break;
    case EditAction::kTextEnd:
      Move(TextEnd(text), x);
      break;
    case EditAction::kWindowTop:
      WindowEdge(false, x);
      break;
    case EditAction::kWindowBottom:
      WindowEdge(true, x);
      break;
    case EditAction::kNewLine:
      NewLine();
      break;
    case EditAction::kTab:
      TypeChar('\t');
      break;
    case EditAction::kBackSpace:
      BackSpace();
      break;
    case EditAction::kDelChar:
      DelChar();
      break;
    // At a line's end this deletes the line break (nothing at the text's end). Elsewhere it
    // deletes up to the next word but never past the line's end.
    case EditAction::kDelWord: {
      const std::size_t end = LineEndOf(text, pos);
      EditRange(pos, pos == end ? std::min(pos + 1, text.size()) : std::min(NextWord(text, pos), end), {},
                EditKind::kOther);
      break;
    }
    // Deletes the line with its break. On the last line it deletes up to the text's end, keeping
    // the break before it.
    case EditAction::kDelLine: {
      const std::size_t line = text.LineOf(pos);
      const std::size_t next = line + 1 < text.LineCount() ? text.LineStart(line + 1) : text.size();
      EditRange(text.LineStart(line), next, {}, EditKind::kOther);
      break;
    }
    // The line break itself stays.
    case EditAction::kDelToLineEnd:
      EditRange(pos, LineEndOf(text, pos), {}, EditKind::kOther);
      break;
    case EditAction::kDelToLineStart:
      EditRange(LineStartOf(text, pos), pos, {}, EditKind::kOther);
      break;
    // Only the overwrite toggle calls Changed; the indent toggle just flips the flag.
    case EditAction::kToggleInsert:
      overwrite_ = !overwrite_;
      Changed();
      break;
    case EditAction::kToggleIndent:
      auto_indent_ = !auto_indent_;
      break;
    // Setting the mark also collapses any selection at the cursor; Ctrl+K K then selects from
    // here.
    case EditAction::kMarkBlockBegin:
      block_mark_ = pos;
      SetSelect(pos, pos);
      break;
    case EditAction::kMarkBlockEnd:
      MarkBlockEnd();
      break;
    // Hiding the block only collapses the selection at the cursor; the text and the mark are
    // unchanged.
    case EditAction::kHideBlock:
      SetSelect(pos, pos);
      break;
    case EditAction::kDelBlock:
      DeleteSelect();
      break;
    case EditAction::kUndo:
      Undo();
      break;
    case EditAction::kRedo:
      Redo();
      break;
    case EditAction::kCut:
      ClipCut();
      break;
    case EditAction::kCopy:
      ClipCopy();
      break;
    case EditAction::kPaste:
      ClipPaste();
      break;
    case EditAction::kClear:
      DeleteSelect();
      break;
    case EditAction::kFind:
      Find();
      break;
    case EditAction::kReplace:
      Replace();
      break;
    case EditAction::kSearchAgain:
      DoSearchReplace();
      break;
  }
  return true;
}

}  // namespace vx::ui

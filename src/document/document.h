#pragma once
// The text document that edit windows show and change: UTF-8 text (an
// invalid byte is kept as it is and counts as one character) with a selection, an undo history, and the format of the
// file it came from. Pure logic: no screen, no keys. Views call these operations and redraw.
//
// Offsets are 0-based byte offsets into the text; lines end with LF. Edits
// take whatever offsets they are given: callers move by whole characters
// (motion.h, characters.h).

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "document/edit_command.h"
#include "document/file_format.h"
#include "document/file_io.h"
#include "document/search.h"
#include "document/selection.h"
#include "document/text_buffer.h"
#include "document/undo_history.h"

namespace vx {

class Document {
 public:
  Document() = default;
  // A new, unmodified document holding `text` (UTF-8, LF line ends).
  explicit Document(std::string_view text);

  // Reading.
  const TextBuffer& Buffer() const { return text_; }
  std::size_t size() const { return text_.size(); }
  std::string Text(std::size_t from, std::size_t to) const { return text_.Text(from, to); }

  // The selection; edits and undo move it. Offsets are clamped to the text.
  // Moving it ends the current undo step, so typing elsewhere is a new step.
  const Selection& CurrentSelection() const { return selection_; }
  void Select(Selection selection);
  void SetCursor(std::size_t pos, bool extend = false);
  std::string SelectedText() const { return Text(selection_.begin(), selection_.end()); }

  // Editing. Each replaces [from, to) (clamped) and puts the cursor after the
  // new bytes; it returns false, changing nothing, when memory runs out.
  bool Replace(std::size_t from, std::size_t to, std::string_view bytes, EditKind kind = EditKind::kOther);
  bool Insert(std::size_t pos, std::string_view bytes, EditKind kind = EditKind::kOther) {
    return Replace(pos, pos, bytes, kind);
  }
  bool Erase(std::size_t from, std::size_t to, EditKind kind = EditKind::kOther) { return Replace(from, to, {}, kind); }
  // Typing and pasting: the selection is replaced by `bytes`.
  bool ReplaceSelection(std::string_view bytes, EditKind kind = EditKind::kOther) {
    return Replace(selection_.begin(), selection_.end(), bytes, kind);
  }
  // Replaces every match at or after `from` with `replacement` as one undo
  // step in one pass; returns the number replaced (0 when out of memory).
  std::size_t ReplaceAll(std::string_view needle, std::string_view replacement, const SearchOptions& options,
                         std::size_t from = 0);

  // Undo. Undo and redo restore the selection as it was before / after the step.
  bool CanUndo() const { return undo_enabled_ && history_.CanUndo(); }
  bool CanRedo() const { return undo_enabled_ && history_.CanRedo(); }
  bool Undo();
  bool Redo();
  // Ends the current undo step, so the next typing starts a new one (moving
  // the selection does this already).
  void CloseUndoStep() { history_.CloseStep(); }
  // Without undo (the clipboard) edits keep no history.
  void SetUndoEnabled(bool enabled);
  void SetUndoBudget(std::size_t bytes) { history_.SetBudget(bytes); }
  const UndoHistory& History() const { return history_; }

  // True when the text differs from the last load or save, as far as the
  // history can tell: undoing back to the saved state makes it false again.
  bool Modified() const { return !history_.AtCleanMark(); }
  void MarkClean() { history_.MarkClean(); }

  // Files. Load replaces the text, forgets the history and keeps the file's
  // format, reading it in `encoding` when one is given; on failure the
  // document is unchanged. Save writes the text in that format (see
  // SaveTextFile) and marks it clean.
  FileResult Load(const std::string& path, const FileProgress& progress = {},
                  std::optional<TextEncoding> encoding = std::nullopt);
  FileResult Save(const std::string& path, const SaveOptions& options = {}, const FileProgress& progress = {});
  const FileFormat& Format() const { return format_; }
  // The encoding the next save writes; the text stays as it is.
  void SetEncoding(TextEncoding encoding);
  // True when every character of the text can be saved in `encoding`.
  bool Fits(TextEncoding encoding) const { return FitsEncoding(text_, encoding); }

 private:
  bool Execute(std::unique_ptr<EditCommand> command);
  std::size_t Clamp(std::size_t pos) const { return pos < size() ? pos : size(); }

  TextBuffer text_;
  Selection selection_;
  UndoHistory history_;
  FileFormat format_;
  bool undo_enabled_ = true;
};

}  // namespace vx

/*
 * Carries out every edit as a command object that is applied to the buffer first and then pushed
 * to the undo history. When memory runs out at either step, the text is left as it was. Replace
 * and ReplaceAll build the commands and set the selection they leave. Undo and Redo move through
 * the history and run Revert or Apply again, restoring the selection stored on the command. Moving
 * the selection closes the current undo step, so later typing starts a new one.
 */
#include "document/document.h"

#include <new>
#include <utility>

#include "document/characters.h"

namespace vx {

Document::Document(std::string_view text) : text_(text) {}

void Document::Select(Selection selection) {
  // An offset from outside (a stored desktop, a changed file) may fall inside
  // a character: the cursor stands before that character instead.
  const Selection clamped{SnapToCharacter(text_, Clamp(selection.anchor)),
                          SnapToCharacter(text_, Clamp(selection.cursor))};
  // Typing somewhere else must not join the step typed here.
  if (clamped != selection_) history_.CloseStep();
  selection_ = clamped;
}

void Document::SetCursor(std::size_t pos, bool extend) { Select({extend ? selection_.anchor : pos, pos}); }

bool Document::Execute(std::unique_ptr<EditCommand> command) {
  try {
    command->Apply(text_);
  } catch (const std::bad_alloc&) {
    return false;  // TextBuffer reserves before it changes anything
  }
  // Without undo, the history is emptied after every edit and the command is dropped once it has
  // been applied.
  if (!undo_enabled_) {
    history_.Clear(false);
  } else {
    try {
      history_.Push(std::move(command));
    } catch (const std::bad_alloc&) {
      command->Revert(text_);  // needs no memory: the room it takes was just freed
      return false;
    }
  }
  return true;
}

bool Document::Replace(std::size_t from, std::size_t to, std::string_view bytes, EditKind kind) {
  from = Clamp(from);
  to = Clamp(to);
  if (from > to) std::swap(from, to);
  // An empty range with nothing to insert builds no command, so the selection and history stay as
  // they are.
  if (from == to && bytes.empty()) return true;
  const Selection before = selection_;
  std::unique_ptr<ReplaceCommand> command;
  try {
    command = std::make_unique<ReplaceCommand>(from, text_.Text(from, to), std::string(bytes), kind);
  } catch (const std::bad_alloc&) {
    return false;
  }
  command->before = before;
  // Replacing [3, 5) with "abc" leaves the cursor at 6.
  command->after = Selection::At(from + bytes.size());
  if (!Execute(std::move(command))) return false;
  // The selection changes only after Execute succeeds, so a failed edit leaves it where it was.
  selection_ = Selection::At(from + bytes.size());
  return true;
}

std::size_t Document::ReplaceAll(std::string_view needle, std::string_view replacement, const SearchOptions& options,
                                 std::size_t from) {
  try {
    std::vector<std::size_t> positions = FindAll(text_, needle, Clamp(from), options);
    if (positions.empty()) return 0;
    std::string removed;
    removed.reserve(positions.size() * needle.size());
    for (std::size_t pos : positions) removed += text_.Text(pos, pos + needle.size());
    const std::size_t count = positions.size();
    // This is where the last match starts once the earlier ones have changed the length. With
    // matches at 2, 10 and 20, a needle of 3 and a replacement of 5, it is 20 + 2*5 - 2*3 = 24.
    const std::size_t last = positions.back() + (count - 1) * replacement.size() - (count - 1) * needle.size();
    auto command = std::make_unique<ReplaceManyCommand>(std::move(positions), std::move(removed), needle.size(),
                                                        std::string(replacement));
    command->before = selection_;
    // The last replacement ends up selected.
    command->after = Selection{last, last + replacement.size()};
    const Selection after = command->after;
    if (!Execute(std::move(command))) return 0;
    selection_ = after;
    return count;
  } catch (const std::bad_alloc&) {
    return 0;
  }
}

bool Document::Undo() {
  // This is also false whenever undo is turned off.
  if (!CanUndo()) return false;
  const EditCommand* command = history_.Undo();
  try {
    command->Revert(text_);
  } catch (const std::bad_alloc&) {
    history_.Redo();  // only moves the position back: the text is unchanged
    return false;
  }
  selection_ = command->before;
  return true;
}

bool Document::Redo() {
  if (!CanRedo()) return false;
  const EditCommand* command = history_.Redo();
  try {
    command->Apply(text_);
  } catch (const std::bad_alloc&) {
    // As in Execute, a failed Apply has changed nothing, so stepping the history back keeps it in
    // line with the text.
    history_.Undo();
    return false;
  }
  selection_ = command->after;
  return true;
}

void Document::SetUndoEnabled(bool enabled) {
  // The emptied history is told whether it stood at its clean mark.
  if (!enabled && undo_enabled_) history_.Clear(history_.AtCleanMark());
  undo_enabled_ = enabled;
}

FileResult Document::Load(const std::string& path, const FileProgress& progress, std::optional<TextEncoding> encoding) {
  FileResult result = LoadTextFile(path, text_, format_, progress, encoding);
  if (!result.Ok()) return result;
  // Only a successful load puts the cursor at the start of the text and clears the history.
  selection_ = {};
  history_.Clear(true);
  return result;
}

FileResult Document::Save(const std::string& path, const SaveOptions& options, const FileProgress& progress) {
  FileResult result = SaveTextFile(path, text_, format_, options, progress);
  // A failed save leaves the clean mark, and so Modified, as it was.
  if (result.Ok()) history_.MarkClean();
  return result;
}

void Document::SetEncoding(TextEncoding encoding) {
  format_.encoding = encoding;
  // Only UTF-8 has a byte order mark; one chosen again starts without it.
  format_.byte_order_mark = false;
}

}  // namespace vx

#pragma once
// The undo history: the applied commands, then the undone ones that redo can
// bring back. A clean mark remembers the point where the text matched its file.

#include <cstddef>
#include <deque>
#include <memory>

#include "document/edit_command.h"

namespace vx {

class UndoHistory {
 public:
  static constexpr std::size_t kDefaultBudget = 32u << 20;

  // Records a command that has just been applied: the redo tail is dropped,
  // and the command merges into the last step when it continues it (unless
  // the step is closed or the clean mark stands right after it). The oldest
  // steps go when the history outgrows its budget; the newest always stays.
  // If memory runs out, `command` is left with the caller.
  void Push(std::unique_ptr<EditCommand>&& command);

  bool CanUndo() const { return current_ > 0; }
  bool CanRedo() const { return current_ < steps_.size(); }
  // The command to revert / to apply again, with the position moved; the
  // caller applies it. Null when there is nothing to undo / redo.
  const EditCommand* Undo();
  const EditCommand* Redo();

  // Ends the current step: the next typing starts a new one.
  void CloseStep() { open_ = false; }
  // The text now matches its file.
  void MarkClean();
  bool AtCleanMark() const { return clean_ == current_; }
  // Forgets every step; the text is unmodified only when `clean` is true.
  void Clear(bool clean);

  void SetBudget(std::size_t bytes);
  std::size_t MemoryBytes() const { return bytes_; }
  std::size_t UndoCount() const { return current_; }
  std::size_t RedoCount() const { return steps_.size() - current_; }

 private:
  static constexpr std::size_t kNoMark = static_cast<std::size_t>(-1);
  void DropRedoTail();
  void Trim();

  std::deque<std::unique_ptr<EditCommand>> steps_;
  std::size_t current_ = 0;  // steps [0, current_) are applied
  std::size_t clean_ = 0;    // value of current_ that matches the file, or kNoMark
  std::size_t bytes_ = 0;
  std::size_t budget_ = kDefaultBudget;
  bool open_ = false;  // the last step may take the next command
};

}  // namespace vx

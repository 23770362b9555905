/*
 * Keeps `steps_` split by `current_` into applied and undone commands, with `bytes_` the sum of
 * their `MemoryBytes`. `clean_` holds the `current_` value that matches the file; it is shifted or
 * dropped whenever steps are removed. `Push` drops the redo tail, then merges or appends the
 * command, and then `Trim` evicts steps to fit `budget_`.
 */
#include "document/undo_history.h"

#include <utility>

namespace vx {

void UndoHistory::DropRedoTail() {
  if (clean_ != kNoMark && clean_ > current_) clean_ = kNoMark;  // that state is gone for good
  while (steps_.size() > current_) {
    bytes_ -= steps_.back()->MemoryBytes();
    steps_.pop_back();
  }
}

void UndoHistory::Push(std::unique_ptr<EditCommand>&& command) {
  DropRedoTail();
  // Merging is refused when the clean mark equals `current_`, because the absorbed edit would
  // change the text that the mark says matches the file.
  if (open_ && current_ > 0 && clean_ != current_) {
    EditCommand& last = *steps_.back();
    const std::size_t was = last.MemoryBytes();
    if (last.Absorb(*command)) {
      // Absorbing changes the step's size, so its old size is replaced by its new one.
      bytes_ = bytes_ - was + last.MemoryBytes();
      Trim();
      return;
    }
  }
  bytes_ += command->MemoryBytes();
  steps_.push_back(std::move(command));
  ++current_;
  open_ = true;
  Trim();
}

void UndoHistory::Trim() {
  while (steps_.size() > 1 && bytes_ > budget_) {
    // With no applied steps left, the front cannot be dropped as history, so the farthest redo
    // step goes.
    if (current_ == 0) {  // only undone steps are left: drop the farthest redo
      bytes_ -= steps_.back()->MemoryBytes();
      steps_.pop_back();
      if (clean_ != kNoMark && clean_ > steps_.size()) clean_ = kNoMark;
      continue;
    }
    bytes_ -= steps_.front()->MemoryBytes();
    steps_.pop_front();
    --current_;
    // Indices shift down by one; a mark at 0 named the state before the dropped step, which can no
    // longer be reached.
    if (clean_ != kNoMark) clean_ = clean_ == 0 ? kNoMark : clean_ - 1;
  }
}

const EditCommand* UndoHistory::Undo() {
  open_ = false;
  if (!CanUndo()) return nullptr;
  return steps_[--current_].get();
}

const EditCommand* UndoHistory::Redo() {
  open_ = false;
  if (!CanRedo()) return nullptr;
  return steps_[current_++].get();
}

void UndoHistory::MarkClean() {
  clean_ = current_;
  open_ = false;
}

void UndoHistory::Clear(bool clean) {
  steps_.clear();
  current_ = 0;
  bytes_ = 0;
  open_ = false;
  clean_ = clean ? 0 : kNoMark;
}

void UndoHistory::SetBudget(std::size_t bytes) {
  budget_ = bytes;
  Trim();
}

}  // namespace vx

#pragma once
// Edits as command objects: each can be applied (done, redone) and reverted
// (undone), and remembers the selection before and after it.

#include <cstddef>
#include <string>
#include <vector>

#include "document/selection.h"
#include "document/text_buffer.h"

namespace vx {

// How an edit was made; consecutive edits of the same kind that continue one
// another merge into one undo step.
enum class EditKind { kOther, kTyping, kDeleteBackward, kDeleteForward };

class EditCommand {
 public:
  virtual ~EditCommand() = default;
  virtual void Apply(TextBuffer& text) const = 0;
  virtual void Revert(TextBuffer& text) const = 0;
  // Bytes the command keeps alive, for the history's memory budget.
  virtual std::size_t MemoryBytes() const = 0;
  // Takes `next` into this command when it continues it; false otherwise.
  virtual bool Absorb(const EditCommand& next) {
    (void)next;
    return false;
  }

  Selection before;  // restored by undo
  Selection after;   // restored by redo
};

// Replaces the bytes at [pos, pos + removed.size()) with `inserted`; insertion
// and deletion are the cases with one side empty.
class ReplaceCommand final : public EditCommand {
 public:
  ReplaceCommand(std::size_t pos, std::string removed, std::string inserted, EditKind kind);
  void Apply(TextBuffer& text) const override;
  void Revert(TextBuffer& text) const override;
  std::size_t MemoryBytes() const override;
  bool Absorb(const EditCommand& next) override;

 private:
  std::size_t pos_;
  std::string removed_;
  std::string inserted_;
  EditKind kind_;
};

// Replaces `removedLength` bytes at each of the ascending `positions` with the
// same `replacement` (replace all). `removed` holds the replaced bytes in order.
class ReplaceManyCommand final : public EditCommand {
 public:
  ReplaceManyCommand(std::vector<std::size_t> positions, std::string removed, std::size_t removed_length,
                     std::string replacement);
  void Apply(TextBuffer& text) const override;
  void Revert(TextBuffer& text) const override;
  std::size_t MemoryBytes() const override;

 private:
  std::vector<std::size_t> positions_;  // in the text before the command
  std::string removed_;
  std::size_t removed_length_;
  std::string replacement_;
};

}  // namespace vx

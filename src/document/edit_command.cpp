/*
 * Records edits as commands that keep the bytes they remove and insert, so Apply and Revert can
 * redo and undo them on a TextBuffer. ReplaceCommand holds one replacement. Absorb can merge the
 * next command of the same kind into it, turning a run of typing, Backspace or Delete into one
 * undo step. ReplaceManyCommand holds replacements of one needle length at many positions, with
 * the removed texts stored end to end. MemoryBytes gives each command's estimated size.
 */
#include "document/edit_command.h"

#include <utility>

namespace vx {

namespace {
constexpr std::size_t kCommandOverhead = 64;  // object, strings and history slot
}

ReplaceCommand::ReplaceCommand(std::size_t pos, std::string removed, std::string inserted, EditKind kind)
    : pos_(pos), removed_(std::move(removed)), inserted_(std::move(inserted)), kind_(kind) {}

void ReplaceCommand::Apply(TextBuffer& text) const { text.Replace(pos_, pos_ + removed_.size(), inserted_); }

void ReplaceCommand::Revert(TextBuffer& text) const { text.Replace(pos_, pos_ + inserted_.size(), removed_); }

std::size_t ReplaceCommand::MemoryBytes() const {
  return kCommandOverhead + removed_.capacity() + inserted_.capacity();
}

bool ReplaceCommand::Absorb(const EditCommand& next) {
  const auto* n = dynamic_cast<const ReplaceCommand*>(&next);
  if (n == nullptr || n->kind_ != kind_) return false;
  switch (kind_) {
    case EditKind::kTyping:  // typed right after what this step typed
      // Typing "ab" at 4 leaves pos 4 with two bytes inserted; typing "c" at 6 then joins to make
      // "abc".
      if (!n->removed_.empty() || n->pos_ != pos_ + inserted_.size()) return false;
      inserted_ += n->inserted_;
      break;
    case EditKind::kDeleteBackward:  // Backspace: the next deletion ends where this one began
      // Deleting [9, 10) and then [8, 9) puts the byte from 8 first in removed_ and moves pos_ to
      // 8.
      if (!inserted_.empty() || !n->inserted_.empty() || n->pos_ + n->removed_.size() != pos_) return false;
      removed_.insert(0, n->removed_);
      pos_ = n->pos_;
      break;
    case EditKind::kDeleteForward:  // Delete: the next deletion starts at the same place
      if (!inserted_.empty() || !n->inserted_.empty() || n->pos_ != pos_) return false;
      removed_ += n->removed_;
      break;
    case EditKind::kOther:
      return false;
  }
  // The merged step takes the later selection, so redoing it restores the cursor as it stood after
  // the last merged edit.
  after = next.after;
  return true;
}

ReplaceManyCommand::ReplaceManyCommand(std::vector<std::size_t> positions, std::string removed,
                                       std::size_t removed_length, std::string replacement)
    : positions_(std::move(positions)),
      removed_(std::move(removed)),
      removed_length_(removed_length),
      replacement_(std::move(replacement)) {}

void ReplaceManyCommand::Apply(TextBuffer& text) const {
  text.ReplaceMany(positions_, removed_length_, replacement_.size(),
                   [this](std::size_t) { return replacement_.data(); });
}

void ReplaceManyCommand::Revert(TextBuffer& text) const {
  // Where each replacement stands now: every earlier one changed the length.
  std::vector<std::size_t> now(positions_.size());
  // positions_ are offsets in the text before Apply. With 2 and 10, a needle of 3 and a
  // replacement of 5, the second now stands at 10 - 3 + 5 = 12.
  for (std::size_t i = 0; i < positions_.size(); ++i)
    now[i] = positions_[i] - i * removed_length_ + i * replacement_.size();
  text.ReplaceMany(now, replacement_.size(), removed_length_,
                   [this](std::size_t i) { return removed_.data() + i * removed_length_; });
}

std::size_t ReplaceManyCommand::MemoryBytes() const {
  return kCommandOverhead + positions_.capacity() * sizeof(std::size_t) + removed_.capacity() + replacement_.capacity();
}

}  // namespace vx

/*
 * Keeps the gap buffer `bytes_` and the line index `lines_` in step for every edit. Single edits
 * tell `lines_` of the change first, while `size()` is still the old size, and then change the
 * bytes. Whole-text changes (`Assign`, `Adopt`, `ReplaceMany`) rebuild the index from the text's
 * pieces instead. Allocations are made before anything changes, so a failed one leaves both
 * structures as they were.
 */
#include "document/text_buffer.h"

#include <algorithm>
#include <cstring>

namespace vx {

void TextBuffer::Assign(std::string_view text) {
  // One byte more than the text is allocated and passed on as the capacity; the copy is skipped
  // for an empty view, whose `data()` may be null.
  auto data = std::make_unique_for_overwrite<char[]>(text.size() + 1);
  if (!text.empty()) std::memcpy(data.get(), text.data(), text.size());
  Adopt(std::move(data), text.size(), text.size() + 1);
}

bool TextBuffer::Adopt(std::unique_ptr<char[]> data, std::size_t size, std::size_t capacity,
                       const PassProgress& progress) {
  bytes_.Adopt(std::move(data), size, capacity);
  auto [first, second] = bytes_.Pieces(0, size);
  return lines_.Rebuild(first, second, progress);
}

// The end is the byte before the next line's start, which is this line's LF; for "ab\ncd",
// LineEnd(0) is 2 and LineEnd(1) is 5.
std::size_t TextBuffer::LineEnd(std::size_t line) const {
  if (line + 1 < LineCount()) return LineStart(line + 1) - 1;
  return size();
}

void TextBuffer::Insert(std::size_t pos, std::string_view bytes) {
  if (bytes.empty()) return;
  // Grow first so that a failed allocation leaves both structures untouched.
  bytes_.Reserve(bytes.size());
  lines_.ReserveFor(bytes);
  lines_.Inserted(pos, bytes, size());
  bytes_.Insert(pos, bytes);
}

void TextBuffer::Erase(std::size_t from, std::size_t to) {
  if (from >= to) return;
  lines_.Erased(from, to, size());
  bytes_.Erase(from, to);
}

void TextBuffer::Replace(std::size_t from, std::size_t to, std::string_view bytes) {
  // Room for the whole new text is reserved before `Erase` runs, so a failed allocation comes
  // before anything is removed.
  bytes_.Reserve(bytes.size());
  lines_.ReserveFor(bytes);
  Erase(from, to);
  Insert(from, bytes);
}

void TextBuffer::ReplaceManyRaw(const std::vector<std::size_t>& positions, std::size_t old_length,
                                std::size_t new_length, const char* (*piece)(const void*, std::size_t),
                                const void* context) {
  if (positions.empty()) return;
  const std::size_t old_size = size();
  const std::size_t count = positions.size();
  // For example, 3 positions with old_length 4 and new_length 2 turn a 100-byte text into 100 - 12
  // + 6 = 94 bytes.
  const std::size_t new_size = old_size - count * old_length + count * new_length;
  // Every allocation comes before the first byte changes, so that running
  // out of memory leaves the text and its line index as they were.
  std::size_t lines = LineCount();
  for (std::size_t i = 0; i < count; ++i) {
    // The exact new line count is each removed LF subtracted and each inserted LF added;
    // `piece(context, i)` is called here and again while copying, so it must give the same bytes
    // both times.
    for (std::size_t k = positions[i]; k < positions[i] + old_length; ++k) lines -= at(k) == '\n' ? 1 : 0;
    const char* replacement = piece(context, i);
    lines += static_cast<std::size_t>(std::count(replacement, replacement + new_length, '\n'));
  }
  lines_.ReserveLines(lines);
  // One contiguous array with room for the larger size, so the growing path can write past the old
  // end.
  char* d = bytes_.ContiguousStorage(std::max(old_size, new_size));
  if (new_length <= old_length) {
    // Shrinking or equal: compact from left to right; writes never pass reads.
    std::size_t read = 0, write = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t keep = positions[i] - read;
      std::memmove(d + write, d + read, keep);
      write += keep;
      std::memcpy(d + write, piece(context, i), new_length);
      write += new_length;
      read = positions[i] + old_length;
    }
    std::memmove(d + write, d + read, old_size - read);
  } else {
    // Growing: fill from right to left into the enlarged storage.
    std::size_t read = old_size, write = new_size;
    // From right to left, writes stay at or right of the unread bytes; for "ab" with position 0,
    // old 1 and new 3, "b" moves to offset 3, then the 3 new bytes fill 0 to 2.
    for (std::size_t i = count; i-- > 0;) {
      const std::size_t keep_from = positions[i] + old_length;
      const std::size_t keep = read - keep_from;
      write -= keep;
      std::memmove(d + write, d + keep_from, keep);
      write -= new_length;
      std::memcpy(d + write, piece(context, i), new_length);
      read = positions[i];
    }
  }
  bytes_.SetContiguousSize(new_size);
  auto [first, second] = bytes_.Pieces(0, new_size);
  // The index is rebuilt from scratch, with no progress reporting.
  lines_.Rebuild(first, second);
}

}  // namespace vx

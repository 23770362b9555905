#pragma once
// The text of a document: UTF-8 bytes (lenient: see characters.h) in a gap buffer with a line
// index that every edit keeps current. Lines end with LF; the LF belongs to the
// line it ends.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/file_progress.h"
#include "document/gap_buffer.h"
#include "document/line_index.h"

namespace vx {

class TextBuffer {
 public:
  TextBuffer() { lines_.Rebuild({}); }
  explicit TextBuffer(std::string_view text) { Assign(text); }

  void Assign(std::string_view text);
  // Takes over a text read straight into `data` (see GapBuffer::Adopt).
  // With `progress` the line index is built a chunk at a time; false when
  // it stopped that, and the buffer must then be dropped.
  bool Adopt(std::unique_ptr<char[]> data, std::size_t size, std::size_t capacity, const PassProgress& progress = {});

  std::size_t size() const { return bytes_.size(); }
  bool empty() const { return size() == 0; }
  unsigned char at(std::size_t pos) const { return static_cast<unsigned char>(bytes_.at(pos)); }
  std::string Text(std::size_t from, std::size_t to) const { return bytes_.Copy(from, to); }
  std::string Text() const { return Text(0, size()); }
  // [from, to) as at most two pieces without copying; valid until the next edit.
  std::pair<std::string_view, std::string_view> Pieces(std::size_t from, std::size_t to) const {
    return bytes_.Pieces(from, to);
  }

  std::size_t LineCount() const { return lines_.LineCount(); }
  std::size_t LineStart(std::size_t line) const { return lines_.LineStart(line); }
  // Offset of the line's LF, or the text size for a last line without one.
  std::size_t LineEnd(std::size_t line) const;
  std::size_t LineOf(std::size_t offset) const { return lines_.LineOf(offset); }
  // The bytes of a line without its LF.
  std::string Line(std::size_t line) const { return Text(LineStart(line), LineEnd(line)); }

  void Insert(std::size_t pos, std::string_view bytes);
  void Erase(std::size_t from, std::size_t to);
  void Replace(std::size_t from, std::size_t to, std::string_view bytes);
  // Replaces `oldLength` bytes at each of the ascending, non-overlapping
  // `positions` with `newLength` bytes from `piece(i)`, in one pass over the text.
  template <typename PieceFn>
  void ReplaceMany(const std::vector<std::size_t>& positions, std::size_t old_length, std::size_t new_length,
                   PieceFn piece);

 private:
  void ReplaceManyRaw(const std::vector<std::size_t>& positions, std::size_t old_length, std::size_t new_length,
                      const char* (*piece)(const void*, std::size_t), const void* context);

  GapBuffer bytes_;
  LineIndex lines_;
};

template <typename PieceFn>
void TextBuffer::ReplaceMany(const std::vector<std::size_t>& positions, std::size_t old_length, std::size_t new_length,
                             PieceFn piece) {
  ReplaceManyRaw(
      positions, old_length, new_length,
      [](const void* fn, std::size_t i) -> const char* { return (*static_cast<const PieceFn*>(fn))(i); }, &piece);
}

}  // namespace vx

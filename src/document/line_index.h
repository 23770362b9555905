#pragma once
// The start offsets of lines 1..N-1 of a text (line 0 starts at 0), kept up to
// date on every edit without touching the whole table.
//
// The table has a gap like the text itself: entries before the gap hold
// absolute offsets, entries after it hold their distance from the end of the
// text. An edit only changes entries around the gap, because an insertion or
// deletion shifts every later line start and the text end by the same amount.

#include <cstddef>
#include <string_view>
#include <vector>

#include "document/file_progress.h"

namespace vx {

class LineIndex {
 public:
  // Rebuilds the table for a whole text given as pieces in order.
  void Rebuild(std::string_view first, std::string_view second = {});
  // The same a chunk at a time, reporting each; false when `progress` stopped
  // it, and the table is then incomplete.
  bool Rebuild(std::string_view first, std::string_view second, const PassProgress& progress);

  std::size_t LineCount() const { return 1 + starts_.size() - (gap_end_ - gap_start_); }
  // Offset of the first byte of `line` (0-based, < lineCount()).
  std::size_t LineStart(std::size_t line) const;
  // The line that holds `offset` (offset <= text size).
  std::size_t LineOf(std::size_t offset) const;

  // Makes room for a rebuilt table of `lineCount` lines, so that Rebuild cannot fail.
  void ReserveLines(std::size_t line_count);
  // Makes room for the line starts of `bytes`, so that Inserted cannot fail.
  void ReserveFor(std::string_view bytes);
  // `bytes` was inserted at `pos` (the text size before it was `textSize`).
  void Inserted(std::size_t pos, std::string_view bytes, std::size_t text_size);
  // [from, to) was erased from a text that had `textSize` bytes.
  void Erased(std::size_t from, std::size_t to, std::size_t text_size);

 private:
  std::size_t Entry(std::size_t i) const;  // start of line i + 1
  std::size_t CountStartsAtOrBefore(std::size_t offset) const;
  void MoveGap(std::size_t index);
  void Grow(std::size_t needed);

  std::vector<std::size_t> starts_;  // storage, gap included
  std::size_t gap_start_ = 0;
  std::size_t gap_end_ = 0;
  std::size_t text_size_ = 0;
};

}  // namespace vx

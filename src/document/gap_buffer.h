#pragma once
// A byte buffer with a movable gap: inserting or erasing where the gap is costs
// only the bytes involved, and moving the gap costs the distance moved.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace vx {

class GapBuffer {
 public:
  GapBuffer() = default;

  // Takes over `data`, whose first `size` bytes are the text and whose
  // allocation holds `capacity` bytes (capacity >= size).
  void Adopt(std::unique_ptr<char[]> data, std::size_t size, std::size_t capacity);

  std::size_t size() const { return capacity_ - (gap_end_ - gap_start_); }
  std::size_t capacity() const { return capacity_; }
  char at(std::size_t pos) const { return data_[pos < gap_start_ ? pos : pos + (gap_end_ - gap_start_)]; }

  // The bytes [from, to) as at most two contiguous pieces (the second empty
  // when the range does not cross the gap). Valid until the next change.
  std::pair<std::string_view, std::string_view> Pieces(std::size_t from, std::size_t to) const;
  std::string Copy(std::size_t from, std::size_t to) const;

  void Insert(std::size_t pos, std::string_view bytes);
  void Erase(std::size_t from, std::size_t to);
  // Makes room for `extra` more bytes without moving the text again.
  void Reserve(std::size_t extra);

  // Direct access for whole-text rewrites: moves the gap to the end, makes the
  // capacity at least `minCapacity` and returns the storage; the caller then
  // states the new size with SetContiguousSize.
  char* ContiguousStorage(std::size_t min_capacity);
  void SetContiguousSize(std::size_t size);

 private:
  void MoveGap(std::size_t pos);
  void Grow(std::size_t needed);

  std::unique_ptr<char[]> data_;
  std::size_t capacity_ = 0;
  std::size_t gap_start_ = 0;
  std::size_t gap_end_ = 0;
};

}  // namespace vx

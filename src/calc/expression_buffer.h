#pragma once
// ExpressionBuffer: a fixed-capacity byte text with 1-based positions. The evaluator
// keeps its work text in one, and the expression correction builds its text in
// one, since that text may run past 255 characters before it is finished.
// Nothing here touches the heap; an operation that would pass the capacity
// does nothing and marks the buffer as overflowed.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace vx {

class ExpressionBuffer {
 public:
  static constexpr int kCapacity = 1100;

  ExpressionBuffer() = default;
  // Copies only the bytes in use.
  ExpressionBuffer(const ExpressionBuffer& other) : length_(other.length_), overflowed_(other.overflowed_) {
    std::memcpy(data_, other.data_, static_cast<std::size_t>(other.length_));
  }
  ExpressionBuffer& operator=(const ExpressionBuffer& other) {
    if (this != &other) {
      std::memcpy(data_, other.data_, static_cast<std::size_t>(other.length_));
      length_ = other.length_;
      overflowed_ = other.overflowed_;
    }
    return *this;
  }

  int Length() const { return length_; }
  bool Empty() const { return length_ == 0; }
  bool Overflowed() const { return overflowed_; }
  // The byte at a 1-based position; 0 outside 1..Length(), so scans may look
  // one place past either end.
  std::uint8_t At(int p) const { return p >= 1 && p <= length_ ? static_cast<std::uint8_t>(data_[p - 1]) : 0; }
  void Set(int p, char c) { data_[p - 1] = c; }
  std::string_view View() const { return {data_, static_cast<std::size_t>(length_)}; }
  std::string_view View(int p, int n) const { return {data_ + p - 1, static_cast<std::size_t>(n)}; }
  bool EndsWith(char c) const { return length_ > 0 && data_[length_ - 1] == c; }

  void Clear() {
    length_ = 0;
    overflowed_ = false;
  }
  void Assign(std::string_view s) {
    Clear();
    Append(s);
  }
  void Append(char c) { Insert(length_ + 1, std::string_view(&c, 1)); }
  void Append(std::string_view s) { Insert(length_ + 1, s); }
  void AppendRun(char c, int n) {
    for (int i = 0; i < n; ++i) Append(c);
  }
  // Inserts before position p (Length() + 1 appends).
  void Insert(int p, std::string_view s) {
    int n = static_cast<int>(s.size());
    if (length_ + n > kCapacity) {
      overflowed_ = true;
      return;
    }
    p = std::clamp(p, 1, length_ + 1);
    std::memmove(data_ + p - 1 + n, data_ + p - 1, static_cast<std::size_t>(length_ - p + 1));
    std::memcpy(data_ + p - 1, s.data(), static_cast<std::size_t>(n));
    length_ += n;
  }
  // Removes n bytes from position p; nothing outside the text.
  void Delete(int p, int n) {
    if (p < 1 || p > length_ || n <= 0) return;
    n = std::min(n, length_ - p + 1);
    std::memmove(data_ + p - 1, data_ + p - 1 + n, static_cast<std::size_t>(length_ - p + 1 - n));
    length_ -= n;
  }

 private:
  int length_ = 0;
  bool overflowed_ = false;
  char data_[kCapacity];
};

}  // namespace vx

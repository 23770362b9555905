#pragma once
// ShortString: the text type of the whole program. A length-counted string of
// at most 255 code page 866 bytes, held inline (no heap), copied by value.
// Every operation that would make it longer than 255 bytes cuts the text.
// Positions in the 1-based helpers count from 1; 0 means "none".

#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vx {

class ShortString {
 public:
  static constexpr std::size_t kMaxLength = 255;

  constexpr ShortString() = default;
  // Implicit on purpose: a literal or a view can stand wherever a text is wanted.
  constexpr ShortString(std::string_view text) { Assign(text); }
  constexpr ShortString(const char* text) : ShortString(std::string_view(text)) {}
  ShortString(const std::string& text) : ShortString(std::string_view(text)) {}
  constexpr ShortString(std::size_t count, char c) { Assign(count, c); }

  constexpr void Assign(std::string_view text) {
    length_ = static_cast<std::uint8_t>(std::min(text.size(), kMaxLength));
    for (std::size_t i = 0; i < length_; ++i) data_[i] = text[i];
  }
  constexpr void Assign(std::size_t count, char c) {
    length_ = static_cast<std::uint8_t>(std::min(count, kMaxLength));
    for (std::size_t i = 0; i < length_; ++i) data_[i] = c;
  }

  constexpr std::size_t size() const { return length_; }
  constexpr std::size_t length() const { return length_; }
  constexpr bool empty() const { return length_ == 0; }
  constexpr bool full() const { return length_ == kMaxLength; }
  static constexpr std::size_t capacity() { return kMaxLength; }

  constexpr const char* data() const { return data_; }
  constexpr char* data() { return data_; }
  constexpr const char* begin() const { return data_; }
  constexpr const char* end() const { return data_ + length_; }
  constexpr char* begin() { return data_; }
  constexpr char* end() { return data_ + length_; }

  // 0-based access; the caller keeps the index below size().
  constexpr char operator[](std::size_t i) const { return data_[i]; }
  constexpr char& operator[](std::size_t i) { return data_[i]; }
  constexpr char front() const { return data_[0]; }
  constexpr char back() const { return data_[length_ - 1]; }

  // 1-based byte at a position; 0 outside 1..size(), so scans may look one
  // place past either end without a separate test.
  constexpr std::uint8_t At(std::size_t position) const {
    return position >= 1 && position <= length_ ? static_cast<std::uint8_t>(data_[position - 1]) : 0;
  }

  constexpr std::string_view view() const { return {data_, length_}; }
  constexpr operator std::string_view() const { return view(); }
  // Allocates: for code outside the calculator's evaluation (files, terminal, tests).
  std::string str() const { return std::string(view()); }

  constexpr void clear() { length_ = 0; }
  // Sets the length; new bytes are filled with `fill`. Cut at 255.
  constexpr void resize(std::size_t count, char fill = ' ') {
    count = std::min(count, kMaxLength);
    for (std::size_t i = length_; i < count; ++i) data_[i] = fill;
    length_ = static_cast<std::uint8_t>(count);
  }

  constexpr ShortString& Append(std::string_view text) {
    std::size_t room = kMaxLength - length_;
    std::size_t n = std::min(room, text.size());
    for (std::size_t i = 0; i < n; ++i) data_[length_ + i] = text[i];
    length_ = static_cast<std::uint8_t>(length_ + n);
    return *this;
  }
  constexpr ShortString& Append(char c) {
    if (length_ < kMaxLength) data_[length_++] = c;
    return *this;
  }
  constexpr ShortString& operator+=(std::string_view text) { return Append(text); }
  constexpr ShortString& operator+=(const char* text) { return Append(std::string_view(text)); }
  constexpr ShortString& operator+=(const ShortString& text) { return Append(text.view()); }
  constexpr ShortString& operator+=(char c) { return Append(c); }

  // The `count` bytes from 1-based `position` on (fewer at the end; empty
  // when the position lies outside the text).
  constexpr ShortString Copy(std::size_t position, std::size_t count) const {
    if (position < 1 || position > length_) return {};
    return ShortString(view().substr(position - 1, count));
  }
  // Removes `count` bytes from 1-based `position`; nothing outside the text.
  constexpr void Delete(std::size_t position, std::size_t count) {
    if (position < 1 || position > length_) return;
    count = std::min(count, length_ - position + 1);
    for (std::size_t i = position - 1; i + count < length_; ++i) data_[i] = data_[i + count];
    length_ = static_cast<std::uint8_t>(length_ - count);
  }
  // Inserts `text` before 1-based `position` (size() + 1 appends); the
  // result is cut to 255 bytes.
  constexpr void Insert(std::string_view text, std::size_t position) {
    if (position < 1) position = 1;
    if (position > length_ + 1u) position = length_ + 1u;
    std::size_t at = position - 1;
    std::size_t new_length = std::min(kMaxLength, length_ + text.size());
    std::size_t kept_tail = new_length > at + text.size() ? new_length - at - text.size() : 0;
    for (std::size_t i = kept_tail; i-- > 0;) data_[at + text.size() + i] = data_[at + i];
    for (std::size_t i = 0; i < text.size() && at + i < kMaxLength; ++i) data_[at + i] = text[i];
    length_ = static_cast<std::uint8_t>(new_length);
  }
  // 1-based position of the first occurrence of `text`, 0 if none or empty.
  constexpr std::size_t Pos(std::string_view text) const {
    if (text.empty()) return 0;
    std::size_t found = view().find(text);
    return found == std::string_view::npos ? 0 : found + 1;
  }

  friend constexpr bool operator==(const ShortString& a, std::string_view b) { return a.view() == b; }
  // Byte order (as unsigned codes), like the code page's sort order.
  friend constexpr std::strong_ordering operator<=>(const ShortString& a, std::string_view b) {
    int c = a.view().compare(b);
    return c < 0 ? std::strong_ordering::less : (c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
  }

 private:
  char data_[kMaxLength]{};
  std::uint8_t length_ = 0;
};

// Concatenation, cut at 255 bytes.
constexpr ShortString operator+(ShortString a, std::string_view b) { return a.Append(b); }
constexpr ShortString operator+(ShortString a, const ShortString& b) { return a.Append(b.view()); }
constexpr ShortString operator+(ShortString a, const char* b) { return a.Append(std::string_view(b)); }
constexpr ShortString operator+(ShortString a, char b) { return a.Append(b); }

}  // namespace vx

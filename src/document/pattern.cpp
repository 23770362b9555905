#include "document/pattern.h"

#include <cstring>

#include "document/char_class.h"

namespace vx {

Pattern::Pattern(std::string_view needle, bool case_sensitive) : needle_(needle), case_sensitive_(case_sensitive) {
  const auto& fold_case = FoldCaseTable();
  for (unsigned c = 0; c < 256; ++c) fold_[c] = case_sensitive ? static_cast<std::uint8_t>(c) : fold_case[c];
  for (char& c : needle_) c = static_cast<char>(fold_[static_cast<std::uint8_t>(c)]);
  const std::size_t m = needle_.size();
  std::array<std::size_t, 256> forward{};
  std::array<std::size_t, 256> backward{};
  forward.fill(m);
  backward.fill(m);
  for (std::size_t i = 0; i + 1 < m; ++i) forward[static_cast<std::uint8_t>(needle_[i])] = m - 1 - i;
  for (std::size_t i = m; i-- > 1;) backward[static_cast<std::uint8_t>(needle_[i])] = i;
  // Index the shifts by the raw text byte so the loop folds nothing itself.
  for (unsigned c = 0; c < 256; ++c) {
    forward_shift_[c] = forward[fold_[c]];
    backward_shift_[c] = backward[fold_[c]];
  }
}

bool Pattern::MatchesAt(const unsigned char* p) const {
  for (std::size_t i = 0; i < needle_.size(); ++i)
    if (fold_[p[i]] != static_cast<std::uint8_t>(needle_[i])) return false;
  return true;
}

std::size_t Pattern::FindFirst(std::string_view text) const {
  const std::size_t m = needle_.size();
  if (m == 0 || text.size() < m) return std::string_view::npos;
  if (case_sensitive_) {
    const void* hit = ::memmem(text.data(), text.size(), needle_.data(), m);
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text.data()) : std::string_view::npos;
  }
  const auto* t = reinterpret_cast<const unsigned char*>(text.data());
  const auto last = static_cast<std::uint8_t>(needle_[m - 1]);
  for (std::size_t pos = 0; pos + m <= text.size();) {
    const unsigned char tail = t[pos + m - 1];
    if (fold_[tail] == last && MatchesAt(t + pos)) return pos;
    pos += forward_shift_[tail];
  }
  return std::string_view::npos;
}

std::size_t Pattern::FindLast(std::string_view text) const {
  const std::size_t m = needle_.size();
  if (m == 0 || text.size() < m) return std::string_view::npos;
  const auto* t = reinterpret_cast<const unsigned char*>(text.data());
  const auto first = static_cast<std::uint8_t>(needle_[0]);
  for (std::size_t pos = text.size() - m;;) {
    const unsigned char head = t[pos];
    if (fold_[head] == first && MatchesAt(t + pos)) return pos;
    const std::size_t shift = backward_shift_[head];
    if (shift > pos) return std::string_view::npos;
    pos -= shift;
  }
}

}  // namespace vx

#include "document/search.h"

#include <algorithm>
#include <string>

#include "document/char_class.h"
#include "document/characters.h"
#include "document/pattern.h"

namespace vx {

namespace {

constexpr std::size_t kNpos = std::string_view::npos;

bool IsWholeWord(const TextBuffer& text, std::size_t begin, std::size_t end) {
  return (begin == 0 || !IsWordChar(CodePointAt(text, PrevCharOffset(text, begin)).code)) &&
         (end == text.size() || !IsWordChar(CodePointAt(text, end).code));
}

// A match is whole characters: it neither begins nor ends inside one (in a
// code point's bytes, or between a base and its marks).
bool Acceptable(const TextBuffer& text, std::size_t begin, std::size_t end, bool whole_words) {
  if (!IsCharBoundary(text, begin) || !IsCharBoundary(text, end)) return false;
  return !whole_words || IsWholeWord(text, begin, end);
}

// The first raw match beginning in [from, text end). The text is at most two
// pieces around the gap; matches that straddle the gap are looked for in a
// small copy of the bytes on either side of it.
std::size_t FirstMatch(const TextBuffer& text, const Pattern& pattern, std::size_t from) {
  const std::size_t m = pattern.size();
  auto [first, second] = text.Pieces(from, text.size());
  if (std::size_t hit = pattern.FindFirst(first); hit != kNpos) return from + hit;
  if (second.empty()) return kNpos;
  const std::size_t seam = from + first.size();
  const std::size_t seam_from = seam - std::min(first.size(), m - 1);
  const std::size_t seam_to = std::min(text.size(), seam + m - 1);
  if (std::size_t hit = pattern.FindFirst(text.Text(seam_from, seam_to)); hit != kNpos) return seam_from + hit;
  if (std::size_t hit = pattern.FindFirst(second); hit != kNpos) return seam + hit;
  return kNpos;
}

// The last raw match lying wholly in [0, limit).
std::size_t LastMatch(const TextBuffer& text, const Pattern& pattern, std::size_t limit) {
  const std::size_t m = pattern.size();
  auto [first, second] = text.Pieces(0, limit);
  if (!second.empty()) {
    const std::size_t seam = first.size();
    if (std::size_t hit = pattern.FindLast(second); hit != kNpos) return seam + hit;
    const std::size_t seam_from = seam - std::min(seam, m - 1);
    const std::size_t seam_to = std::min(limit, seam + m - 1);
    if (std::size_t hit = pattern.FindLast(text.Text(seam_from, seam_to)); hit != kNpos) return seam_from + hit;
  }
  return pattern.FindLast(first);
}

std::size_t NextAcceptable(const TextBuffer& text, const Pattern& pattern, std::size_t from, bool whole_words) {
  for (std::size_t pos = from; pos < text.size();) {
    const std::size_t hit = FirstMatch(text, pattern, pos);
    if (hit == kNpos || Acceptable(text, hit, hit + pattern.size(), whole_words)) return hit;
    pos = hit + 1;
  }
  return kNpos;
}

}  // namespace

std::optional<TextRange> FindNext(const TextBuffer& text, std::string_view needle, std::size_t from,
                                  const SearchOptions& options) {
  if (needle.empty()) return std::nullopt;
  const Pattern pattern(needle, options.case_sensitive);
  const std::size_t hit = NextAcceptable(text, pattern, from, options.whole_words);
  if (hit == kNpos) return std::nullopt;
  return TextRange{hit, hit + needle.size()};
}

std::optional<TextRange> FindPrevious(const TextBuffer& text, std::string_view needle, std::size_t before,
                                      const SearchOptions& options) {
  if (needle.empty() || before == 0) return std::nullopt;
  const Pattern pattern(needle, options.case_sensitive);
  // A match beginning before `before` ends at most needle.size() - 1 bytes after it.
  std::size_t limit = std::min(text.size(), before - 1 + needle.size());
  while (limit >= needle.size()) {
    const std::size_t hit = LastMatch(text, pattern, limit);
    if (hit == kNpos) break;
    if (Acceptable(text, hit, hit + needle.size(), options.whole_words)) return TextRange{hit, hit + needle.size()};
    limit = hit + needle.size() - 1;
  }
  return std::nullopt;
}

std::vector<std::size_t> FindAll(const TextBuffer& text, std::string_view needle, std::size_t from,
                                 const SearchOptions& options) {
  std::vector<std::size_t> found;
  if (needle.empty()) return found;
  const Pattern pattern(needle, options.case_sensitive);
  for (std::size_t hit; (hit = NextAcceptable(text, pattern, from, options.whole_words)) != kNpos;) {
    found.push_back(hit);
    from = hit + needle.size();
  }
  return found;
}

}  // namespace vx

/*
 * Implements the CP866 string helpers: case mapping through the code page's letter tables, 1-based
 * scans and searches, and in-place edits of a ShortString. ScanChar and ScanSet share one walk and
 * differ only in the test applied to each byte. ReplaceAll, Spaces and SkipSpaces are built from
 * the other functions here.
 */
#include "text/string_ops.h"

#include <algorithm>
#include <cstdint>

#include "text/char_class.h"

namespace vx {

namespace {

std::uint8_t Code(char c) { return static_cast<std::uint8_t>(c); }

// The shared walk of ScanChar and ScanSet: `passes(code)` is the test. The
// character at `start` is tested first; a backward walk from beyond the end
// begins at the last character.
template <typename Test>
int Walk(std::string_view s, int start, bool backward, Test passes) {
  // A backward walk clamps start to the length, and a forward walk clamps it to 1. A backward
  // start below 1, or a forward start past the end, tests nothing and gives 0.
  const int length = static_cast<int>(s.size());
  if (backward) {
    for (int p = std::min(start, length); p >= 1; --p)
      if (passes(Code(s[p - 1]))) return p;
  } else {
    for (int p = std::max(start, 1); p <= length; ++p)
      if (passes(Code(s[p - 1]))) return p;
  }
  return 0;
}

}  // namespace

char LowCaseChar(char c) { return static_cast<char>(Cp866ToLower(Code(c))); }

char UpCaseChar(char c) { return static_cast<char>(Cp866ToUpper(Code(c))); }

ShortString UpCaseStr(ShortString s) {
  for (char& c : s) c = UpCaseChar(c);
  return s;
}

void LowCaseInSet(ShortString& s, const CharSet& set) {
  for (char& c : s)
    if (set.Contains(c)) c = LowCaseChar(c);
}

int PosFrom(std::string_view sub, std::string_view s, int start) {
  // The 1-based start becomes a 0-based find offset, and the hit is turned back to 1-based. For
  // example, PosFrom("b", "abab", 3) finds offset 3 and gives 4.
  if (sub.empty() || start < 1 || start > static_cast<int>(s.size())) return 0;
  std::size_t found = s.find(sub, static_cast<std::size_t>(start - 1));
  return found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
}

int ScanChar(char c, std::string_view s, int start, bool match, bool backward) {
  const std::uint8_t wanted = Code(c);
  return Walk(s, start, backward, [&](std::uint8_t x) { return (x == wanted) == match; });
}

int ScanSet(const CharSet& set, std::string_view s, int start, bool in_set, bool backward) {
  return Walk(s, start, backward, [&](std::uint8_t x) { return set.Contains(x) == in_set; });
}

int SkipSpaces(std::string_view s, int start) { return ScanChar(' ', s, start, false, false); }

// Example: a count of 300 gives 255 copies, and a count of -5 gives an empty text.
ShortString Replicate(char c, int count) { return ShortString(static_cast<std::size_t>(std::clamp(count, 0, 255)), c); }

ShortString Spaces(int count) { return Replicate(' ', count); }

void ReplaceAll(ShortString& s, std::string_view find, std::string_view replacement) {
  if (find.empty()) return;
  // Searching on from behind the inserted text keeps a replacement that contains `find` from being
  // replaced again. Example: "aaa" with "a" replaced by "aa" becomes six a's, with each original
  // doubled, instead of growing without end.
  int next = 1;
  for (;;) {
    int p = PosFrom(find, s.view(), next);
    if (p == 0) return;
    s.Delete(static_cast<std::size_t>(p), find.size());
    s.Insert(replacement, static_cast<std::size_t>(p));
    next = p + static_cast<int>(replacement.size());
  }
}

void PutStr(ShortString& dest, std::string_view source, int index) {
  for (std::size_t i = 0; i < source.size(); ++i) {
    // Each byte's target is computed in long and tested on its own, so a negative index still
    // writes the bytes that reach position 1 or later.
    long position = static_cast<long>(index) + static_cast<long>(i);
    if (position >= 1 && position <= static_cast<long>(ShortString::kMaxLength)) dest.data()[position - 1] = source[i];
  }
}

char MirrorBracket(char c) {
  switch (c) {
    case '(':
      return ')';
    case ')':
      return '(';
    case '[':
      return ']';
    case ']':
      return '[';
    case '{':
      return '}';
    case '}':
      return '{';
    default:
      return c;
  }
}

}  // namespace vx

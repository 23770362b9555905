/*
 * Implements Pattern's search. A case-sensitive needle is found forward with memmem and backward
 * with a Horspool scan keyed by the window's first byte. A case-insensitive needle is kept in
 * lower and upper case, along with the byte length of each of its characters. The constructor
 * picks the needle's rarest character as the anchor. FindFirst and FindLast test 16 anchor
 * positions at once through AnchorMask (SSE2 on x86-64, a byte loop elsewhere) and confirm each
 * candidate with MatchesAt, one character at a time.
 */
#include "document/pattern.h"

#include <cstring>
#include <string_view>

#include "text/char_class.h"
#include "text/utf8.h"

#if defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace vx {

namespace {

constexpr std::size_t kNpos = std::string_view::npos;

// How common a character is in ordinary Russian and English text, to pick
// the rarest one of a needle as its anchor: letters by their frequency,
// the blank most common, anything else rare.
int Commonness(char32_t lower) {
  static constexpr std::u32string_view kRussian = U"оеаинтсрвлкмдпуяыьгзбчйхжшюцщэфъё";
  // Earlier in each string means more common, so in English 'e' scores 60 and 'z' 35.
  static constexpr std::u32string_view kEnglish = U"etaoinshrdlcumwfgypbvkjxqz";
  if (lower == ' ') return 100;
  if (const std::size_t i = kRussian.find(lower); i != kNpos) return 60 - static_cast<int>(i);
  if (const std::size_t i = kEnglish.find(lower); i != kNpos) return 60 - static_cast<int>(i);
  if (lower >= '0' && lower <= '9') return 20;
  if (lower < 0x80) return 10;
  return 1;
}

}  // namespace

Pattern::Pattern(std::string_view needle, bool case_sensitive) : case_sensitive_(case_sensitive) {
  if (case_sensitive) {
    lower_ = needle;
  } else {
    // This starts above any Commonness value, so the first character always becomes the anchor; a
    // later one replaces it only when strictly rarer, so ties keep the earliest.
    int rarest = 1000;
    for (std::size_t i = 0; i < needle.size();) {
      const std::size_t start = i;
      const char32_t c = DecodeUtf8Lenient(needle, i);
      AppendUtf8Lenient(lower_, ToLowerLetter(c));
      AppendUtf8Lenient(upper_, ToUpperLetter(c));
      units_.push_back(static_cast<std::uint8_t>(i - start));
      if (const int commonness = Commonness(ToLowerLetter(c)); commonness < rarest) {
        rarest = commonness;
        anchor_ = start;
        // A multibyte anchor compares two bytes, because its lead byte alone is shared by many
        // characters.
        anchor_length_ = i - start > 1 ? 2 : 1;
      }
    }
    // Folding keeps byte lengths, so the anchor sits at the same offset in lower_ and upper_.
    for (std::size_t k = 0; k < anchor_length_ && anchor_ + k < lower_.size(); ++k) {
      anchor_lower_[k] = static_cast<unsigned char>(lower_[anchor_ + k]);
      anchor_upper_[k] = static_cast<unsigned char>(upper_[anchor_ + k]);
    }
  }
  const std::size_t m = lower_.size();
  backward_shift_.fill(m);
  // For each byte at needle index i >= 1 this stores the smallest such i, and bytes absent from
  // needle[1..] get the full length m. For "abca", 'a' gets 3, 'b' 1, 'c' 2, and every other byte
  // 4.
  for (std::size_t i = m; i-- > 1;) backward_shift_[static_cast<std::uint8_t>(lower_[i])] = i;
}

bool Pattern::MatchesAt(const unsigned char* p) const {
  const auto* lower = reinterpret_cast<const unsigned char*>(lower_.data());
  const auto* upper = reinterpret_cast<const unsigned char*>(upper_.data());
  std::size_t o = 0;
  for (const std::uint8_t length : units_) {
    // A character matches in one case as a whole: mixing the bytes of both
    // could spell a third character.
    if (std::memcmp(p + o, lower + o, length) != 0 && std::memcmp(p + o, upper + o, length) != 0) return false;
    o += length;
  }
  return true;
}

// Reads p[0..15], and also p[16] when the anchor is two bytes long; the callers' bounds keep all
// of these inside the text.
unsigned Pattern::AnchorMask(const unsigned char* p) const {
#if defined(__x86_64__)
  const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  __m128i lower = _mm_cmpeq_epi8(a, _mm_set1_epi8(static_cast<char>(anchor_lower_[0])));
  __m128i upper = _mm_cmpeq_epi8(a, _mm_set1_epi8(static_cast<char>(anchor_upper_[0])));
  if (anchor_length_ == 2) {
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
    lower = _mm_and_si128(lower, _mm_cmpeq_epi8(b, _mm_set1_epi8(static_cast<char>(anchor_lower_[1]))));
    upper = _mm_and_si128(upper, _mm_cmpeq_epi8(b, _mm_set1_epi8(static_cast<char>(anchor_upper_[1]))));
  }
  // Both anchor bytes must match in the same case. movemask packs the high bit of each of the 16
  // lanes into bits 0..15.
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(lower, upper)));
#else
  unsigned mask = 0;
  for (unsigned k = 0; k < 16; ++k) {
    bool hit = p[k] == anchor_lower_[0] && (anchor_length_ == 1 || p[k + 1] == anchor_lower_[1]);
    hit = hit || (p[k] == anchor_upper_[0] && (anchor_length_ == 1 || p[k + 1] == anchor_upper_[1]));
    mask |= static_cast<unsigned>(hit) << k;
  }
  return mask;
#endif
}

std::size_t Pattern::FindFirst(std::string_view text) const {
  const std::size_t m = size();
  if (m == 0 || text.size() < m) return kNpos;
  if (case_sensitive_) {
    const void* hit = ::memmem(text.data(), text.size(), lower_.data(), m);
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text.data()) : kNpos;
  }
  const auto* t = reinterpret_cast<const unsigned char*>(text.data());
  // The anchor of a match at i lies at q = i + anchor_; every byte a block
  // reads (q + 16 plus the anchor's second byte) stays inside the text.
  const std::size_t q_end = text.size() - m + anchor_ + 1;
  std::size_t q = anchor_;
  for (; q + 16 <= q_end; q += 16) {
    for (unsigned mask = AnchorMask(t + q); mask != 0; mask &= mask - 1) {
      // ctz takes the lowest set bit, so candidates are tried left to right and the first hit is
      // the leftmost match.
      const std::size_t i = q + static_cast<std::size_t>(__builtin_ctz(mask)) - anchor_;
      if (MatchesAt(t + i)) return i;
    }
  }
  // Fewer than 16 anchor positions remain here, and they are tried one by one.
  for (; q < q_end; ++q)
    if (MatchesAt(t + q - anchor_)) return q - anchor_;
  return kNpos;
}

std::size_t Pattern::FindLast(std::string_view text) const {
  const std::size_t m = size();
  if (m == 0 || text.size() < m) return kNpos;
  if (case_sensitive_) return FindLastExact(text);
  const auto* t = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t q_end = text.size() - m + anchor_ + 1;
  // Blocks are taken backwards from the end, each covering [q_end - 16, q_end), until fewer than
  // 16 positions above anchor_ remain.
  for (; q_end >= anchor_ + 16; q_end -= 16) {
    const std::size_t q = q_end - 16;
    for (unsigned mask = AnchorMask(t + q); mask != 0;) {
      // The highest set bit comes first, so the rightmost candidate in the block is tried first.
      const unsigned bit = 31u - static_cast<unsigned>(__builtin_clz(mask));
      const std::size_t i = q + bit - anchor_;
      if (MatchesAt(t + i)) return i;
      mask &= ~(1u << bit);
    }
  }
  // The leftover positions from q_end - 1 down to anchor_ are tried in turn.
  for (std::size_t q = q_end; q-- > anchor_;)
    if (MatchesAt(t + q - anchor_)) return q - anchor_;
  return kNpos;
}

std::size_t Pattern::FindLastExact(std::string_view text) const {
  const std::size_t m = size();
  const auto* t = reinterpret_cast<const unsigned char*>(text.data());
  const auto first = static_cast<unsigned char>(lower_[0]);
  // The window starts at the last possible start and moves back; comparing the first byte filters
  // before memcmp.
  for (std::size_t pos = text.size() - m;;) {
    const unsigned char head = t[pos];
    if (head == first && std::memcmp(t + pos, lower_.data(), m) == 0) return pos;
    const std::size_t shift = backward_shift_[head];
    // A shift past the text start means no earlier window is left, and it also keeps the unsigned
    // pos from wrapping.
    if (shift > pos) return kNpos;
    pos -= shift;
  }
}

}  // namespace vx

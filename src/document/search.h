#pragma once
// Finding text in a document's text (UTF-8). Case-insensitive search folds
// Latin and Cyrillic letters (Ё with ё); a match is always whole characters
// (a needle "е" does not match the "е" of "е" + a combining accent); "whole
// words" requires that the match is not preceded or followed by a word
// character (see IsWordChar).

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "document/text_buffer.h"

namespace vx {

struct SearchOptions {
  bool case_sensitive = false;
  bool whole_words = false;
};

// The editor's search option bits: bit 0 case sensitive, bit 1 whole words
// only (bit 2, prompt on replace, and bit 3, replace all, steer the editor's
// replace loop and are not search options).
constexpr SearchOptions SearchOptionsFromBits(unsigned bits) {
  return SearchOptions{(bits & 1u) != 0, (bits & 2u) != 0};
}

struct TextRange {
  std::size_t begin = 0;
  std::size_t end = 0;
  friend bool operator==(const TextRange&, const TextRange&) = default;
};

// The first match that begins at or after `from`. An empty needle finds nothing.
std::optional<TextRange> FindNext(const TextBuffer& text, std::string_view needle, std::size_t from,
                                  const SearchOptions& options);

// The last match that begins before `before`.
std::optional<TextRange> FindPrevious(const TextBuffer& text, std::string_view needle, std::size_t before,
                                      const SearchOptions& options);

// The begin offsets of all non-overlapping matches at or after `from`, left
// to right, in one pass over the text.
std::vector<std::size_t> FindAll(const TextBuffer& text, std::string_view needle, std::size_t from,
                                 const SearchOptions& options);

}  // namespace vx

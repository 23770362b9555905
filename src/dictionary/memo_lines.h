#pragma once
// Laying a condensed translation out in the lines the dictionary dialog's
// memo shows. The memo does not wrap: a translation kept as one long line
// would show only its first columns, so the file holds it already broken
// into lines of the memo's width, separated by CR LF as the memo's text is.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/article.h"

namespace vx::dictd {

// The columns of the dictionary dialog's translation memo.
inline constexpr std::size_t kMemoColumns = 52;

// The text broken at blanks into lines of at most `width` bytes, joined by
// CR LF; the blank at each break is dropped, and a word longer than a line
// is split at the width.
std::string WrapForMemo(std::string_view text, std::size_t width = kMemoColumns);

// CondenseArticles laid out by WrapForMemo, in at most `limit` bytes line
// breaks included: the condensed text is made shorter until it fits.
std::string CondenseForMemo(const std::vector<Article>& articles, std::size_t limit, std::size_t width = kMemoColumns);

}  // namespace vx::dictd

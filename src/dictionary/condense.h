#pragma once
// Condensing dictionary articles into the one line of translation the
// dictionary file holds for a word.

#include <cstddef>
#include <string>
#include <vector>

#include "dictionary/article.h"

namespace vx::dictd {

// One line of at most `limit` code page 866 bytes from the articles of one
// key (several when headwords that differ only in case share the key). Each
// part of speech contributes its first meanings in turn, marked "сущ.",
// "гл."… when there are several, separated by " | "; meanings are separated
// by "; " and only whole pieces are taken, except that a first piece too long
// for the room left is cut after a comma or a word. Empty when the articles
// hold no Russian text at all.
std::string CondenseArticles(const std::vector<Article>& articles, std::size_t limit = 255);

}  // namespace vx::dictd

#pragma once
// Helpers for the document tests: a naive model of line starts to check the
// buffer's line index against, with the shared literal and file helpers.

#include <string>
#include <string_view>
#include <vector>

#include "document/text_buffer.h"
#include "support/cp866_literal.h"
#include "support/temp_dir.h"

namespace vx::test {

// Line starts of `text` computed the obvious way.
inline std::vector<std::size_t> NaiveLineStarts(std::string_view text) {
  std::vector<std::size_t> starts{0};
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n') starts.push_back(i + 1);
  return starts;
}

// Compares the buffer's bytes and every line query with the naive model;
// returns a description of the first difference, or "" when all agree.
std::string CheckAgainstModel(const TextBuffer& buffer, std::string_view model);

}  // namespace vx::test

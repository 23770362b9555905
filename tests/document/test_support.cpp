/*
 * Checks a TextBuffer against a plain string. It compares the bytes, the line count, each line
 * start and the line of every offset with starts recomputed from the string, and returns at the
 * first mismatch.
 */
#include "test_support.h"

#include <sstream>

namespace vx::test {

std::string CheckAgainstModel(const TextBuffer& buffer, std::string_view model) {
  std::ostringstream why;
  if (buffer.Text() != model) return "text differs";
  const auto starts = NaiveLineStarts(model);
  if (buffer.LineCount() != starts.size()) {
    why << "lineCount " << buffer.LineCount() << " != " << starts.size();
    return why.str();
  }
  for (std::size_t line = 0; line < starts.size(); ++line) {
    if (buffer.LineStart(line) != starts[line]) {
      why << "LineStart(" << line << ") " << buffer.LineStart(line) << " != " << starts[line];
      return why.str();
    }
  }
  std::size_t line = 0;
  for (std::size_t offset = 0; offset <= model.size(); ++offset) {
    while (line + 1 < starts.size() && starts[line + 1] <= offset) ++line;
    if (buffer.LineOf(offset) != line) {
      why << "LineOf(" << offset << ") " << buffer.LineOf(offset) << " != " << line;
      return why.str();
    }
  }
  return "";
}

}  // namespace vx::test

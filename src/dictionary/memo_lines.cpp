#include "dictionary/memo_lines.h"

#include <algorithm>

#include "dictionary/condense.h"

namespace vx::dictd {

std::string WrapForMemo(std::string_view text, std::size_t width) {
  if (width == 0) return std::string(text);
  std::string out;
  std::size_t line = 0;  // bytes in the current line
  auto break_line = [&] {
    out += "\r\n";
    line = 0;
  };
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == ' ') {
      ++at;
      continue;
    }
    const std::size_t end = std::min(text.find(' ', at), text.size());
    std::string_view word = text.substr(at, end - at);
    at = end;
    if (line > 0 && line + 1 + word.size() > width) break_line();
    if (line > 0) {
      out += ' ';
      ++line;
    }
    while (word.size() > width - line) {  // only a word longer than a whole line
      out.append(word.substr(0, width - line));
      word.remove_prefix(width - line);
      break_line();
    }
    out.append(word);
    line += word.size();
  }
  return out;
}

std::string CondenseForMemo(const std::vector<Article>& articles, std::size_t limit, std::size_t width) {
  std::size_t room = limit;
  for (;;) {
    std::string text = WrapForMemo(CondenseArticles(articles, room), width);
    if (text.size() <= limit || room == 0) return text.size() <= limit ? text : std::string();
    // Every break costs a byte more than the blank it replaces.
    room -= std::min(room, text.size() - limit);
  }
}

}  // namespace vx::dictd

#include "cli/line_reader.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vx::cli {
namespace {

// Every line as read, with "+rest" appended for an overflowing line's rest
// when it is taken (every other line's rest is dropped).
std::vector<std::string> ReadAll(const std::string& input, bool take_rest) {
  std::istringstream in(input);
  LineReader reader(in);
  std::vector<std::string> lines;
  while (reader.Next()) {
    std::string line(reader.Line());
    if (reader.Overflowed()) {
      line += "|overflow";
      if (take_rest) {
        std::string rest;
        reader.TakeRest([&](std::string_view piece) { rest += piece; });
        line += "|" + rest;
      }
    }
    lines.push_back(line);
  }
  return lines;
}

using Lines = std::vector<std::string>;

TEST(LineReader, LineEnds) {
  struct Case {
    const char* name;
    std::string input;
    Lines lines;
  };
  const Case cases[] = {
      {"nothing", "", {}},
      {"LF", "1+1\n2\n", {"1+1", "2"}},
      {"CR LF", "1+1\r\n2\r\n", {"1+1", "2"}},
      {"last line without LF", "1\n2", {"1", "2"}},
      {"empty lines", "\n\r\n\n", {"", "", ""}},
      {"CR inside a line stays", "1\r2\n3\r", {"1\r2", "3\r"}},
      {"Cyrillic bytes", "\xD0\xB5\n", {"\xD0\xB5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadAll(c.input, false), c.lines);
  }
}

TEST(LineReader, KeepsAtMostTheLimitOfALongLine) {
  const std::size_t limit = LineReader::kKeptBytes;
  const std::string full(limit, 'x');
  const std::string longer = full + std::string(3000, 'y') + "\r\nnext\n";
  EXPECT_EQ(ReadAll(longer, false), (Lines{full + "|overflow", "next"}));
  EXPECT_EQ(ReadAll(longer, true), (Lines{full + "|overflow|" + std::string(3000, 'y'), "next"}));
  // Exactly at the limit, with either line end or none: nothing unread.
  EXPECT_EQ(ReadAll(full + "\nnext", true), (Lines{full, "next"}));
  EXPECT_EQ(ReadAll(full, true), (Lines{full}));
  // The limit reached just before CR LF: the rest is empty.
  EXPECT_EQ(ReadAll(full + "\r\nnext", true), (Lines{full + "|overflow|", "next"}));
  // A CR that is not part of the line end is part of the rest.
  EXPECT_EQ(ReadAll(full + "a\rb\r\n", true), (Lines{full + "|overflow|a\rb"}));
}

}  // namespace
}  // namespace vx::cli

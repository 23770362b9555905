#pragma once
// Helpers for the document tests: Russian text written as UTF-8 in the source
// and turned into code page 866, a naive model of line starts, and a
// temporary directory.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "document/text_buffer.h"
#include "text/cp866.h"

namespace vx::test {

// Code page 866 bytes of a UTF-8 literal.
inline std::string Cp(std::string_view utf8) { return Utf8ToCp866(utf8).text; }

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

class TempDir {
public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::string Path(std::string_view name) const { return (root_ / name).string(); }
  const std::filesystem::path& root() const { return root_; }

private:
  std::filesystem::path root_;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, std::string_view bytes);

}  // namespace vx::test

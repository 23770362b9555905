#include "test_support.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vx::test {

std::string CheckAgainstModel(const TextBuffer& buffer, std::string_view model) {
  std::ostringstream why;
  if (buffer.Text() != model) return "text differs";
  const auto starts = NaiveLineStarts(model);
  if (buffer.lineCount() != starts.size()) {
    why << "lineCount " << buffer.lineCount() << " != " << starts.size();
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

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vx_document_XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  root_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::permissions(root_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(root_, ignored);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace vx::test

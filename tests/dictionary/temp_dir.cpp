/*
 * Creates a unique scratch directory under the system temp path and removes it recursively when
 * destroyed. Write puts files into it. ChangeDirectory switches the working directory and restores
 * the previous one on destruction.
 */
#include "dictionary/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace vx::testing {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vxdictXXXXXX").string();
  // mkdtemp fills in the XXXXXX suffix in place, so the edited pattern becomes the new path.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // Errors are ignored so cleanup never throws from a destructor.
  std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::Write(std::string_view name, std::string_view bytes) const {
  const auto file = path_ / name;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
  return file.string();
}

ChangeDirectory::ChangeDirectory(const std::filesystem::path& dir)
    : previous_(std::filesystem::current_path()) {
  std::filesystem::current_path(dir);
}

ChangeDirectory::~ChangeDirectory() {
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
}

}  // namespace vx::testing

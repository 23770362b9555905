#include "document/emergency_copy.h"

#include <sys/stat.h>

#include <cerrno>
#include <string_view>

#include "document/file_io.h"

namespace vx {
namespace {

bool Exists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "varnelix-N.SAV" in `directory` for the first N not in use.
std::string UntitledCopyIn(const std::string& directory) {
  const std::string prefix = directory.empty() ? std::string() : directory + "/";
  for (int n = 1;; ++n) {
    std::string name = prefix + "varnelix-" + std::to_string(n) + ".SAV";
    if (!Exists(name)) return name;
  }
}

}  // namespace

EmergencyCopyResult SaveEmergencyCopy(const std::string& file, const TextBuffer& text, const FileFormat& format,
                                      const std::string& home) {
  std::string places[2];
  if (file.empty()) {
    places[0] = UntitledCopyIn("");
    if (!home.empty()) places[1] = UntitledCopyIn(home);
  } else {
    places[0] = file + ".SAV";
    if (!home.empty()) places[1] = home + "/" + BaseName(file) + ".SAV";
  }
  EmergencyCopyResult result;
  SaveOptions options;
  options.backup = false;
  // No one is there to ask: a text its file's encoding cannot hold is
  // copied in UTF-8, which holds every character.
  FileFormat copy_format = format;
  if (!FitsEncoding(text, format.encoding)) copy_format = {format.line_ends, TextEncoding::kUtf8, false};
  for (const std::string& place : places) {
    if (place.empty()) continue;
    const FileResult saved = SaveTextFile(place, text, copy_format, options);
    if (saved.Ok()) return {place, 0};
    result.system_error = saved.system_error;
  }
  return result;
}

}  // namespace vx

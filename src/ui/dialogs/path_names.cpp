/*
 * Pure helpers for the file and directory dialogs: DOS-style wildcard matching, textual path
 * normalisation and expansion, splitting a path into directory and name, converting between the
 * file system's bytes and code page 866 for display, and reading the home and current directories.
 * Paths are handled as byte strings split on '/'. NormalizePath is the common last step of
 * ExpandPath, HomeDirectory and CurrentDirectory, so each returns an absolute path without "." or
 * "..". The working directory is read with getcwd into a fixed buffer.
 */
#include "ui/dialogs/path_names.h"

#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "text/cp866.h"
#include "text/string_ops.h"

namespace vx::ui {
namespace {

// Both characters go through UpCaseChar, so a pattern letter matches the name's letter in either
// case.
bool SameLetter(char a, char b) { return UpCaseChar(a) == UpCaseChar(b); }

// Classic backtracking match: remembers the last * and retries from there.
bool GlobMatch(std::string_view name, std::string_view pattern) {
  std::size_t n = 0;
  std::size_t p = 0;
  std::size_t star = std::string_view::npos;
  std::size_t resume = 0;
  // Trace: name "abc", pattern "a*c": 'a' matches; '*' sets star=1, resume=0; 'c' fails against
  // 'b', so the star takes one more byte (p=2, n=1), then again (n=2); 'c' matches and the pattern
  // is used up.
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || SameLetter(pattern[p], name[n]))) {
      ++p;
      ++n;
    } else if (star != std::string_view::npos) {
      // Backtrack: the last star absorbs one more name byte and matching restarts just after it.
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

// Empty parts are dropped, so leading, trailing and repeated slashes vanish: "/a//b/" gives {"a",
// "b"}.
std::vector<std::string_view> Components(std::string_view path) {
  std::vector<std::string_view> parts;
  std::size_t i = 0;
  while (i < path.size()) {
    const std::size_t slash = path.find('/', i);
    const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
    if (end > i) parts.push_back(path.substr(i, end - i));
    i = end + 1;
  }
  return parts;
}

}  // namespace

bool HasWildcards(std::string_view name) { return name.find_first_of("*?") != std::string_view::npos; }

bool MatchesWildcard(std::string_view name, std::string_view pattern) {
  if (GlobMatch(name, pattern)) return true;
  // "name.*" also takes "name": the DOS reading of an empty extension.
  if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" && name.find('.') == std::string_view::npos) {
    return GlobMatch(name, pattern.substr(0, pattern.size() - 2));
  }
  return false;
}

std::string NormalizePath(std::string_view path) {
  std::vector<std::string_view> kept;
  for (std::string_view part : Components(path)) {
    if (part == ".") continue;
    if (part == "..") {
      // A ".." at the root is dropped, not kept: "/../a" becomes "/a".
      if (!kept.empty()) kept.pop_back();
      continue;
    }
    kept.push_back(part);
  }
  std::string out;
  for (std::string_view part : kept) {
    out += '/';
    out += part;
  }
  // When every part was removed, such as "/" or "/a/..", the result is the root.
  return out.empty() ? std::string("/") : out;
}

std::string ExpandPath(std::string_view path, std::string_view base_dir, std::string_view home) {
  // Only "~" or "~/…" starts at home; "~user" falls through and is taken relative to base_dir.
  // "~/x" yields home + "//x", and normalising collapses the double slash.
  if (path == "~" || path.starts_with("~/"))
    return NormalizePath(std::string(home) + "/" + std::string(path.substr(1)));
  if (path.starts_with("/")) return NormalizePath(path);
  return NormalizePath(std::string(base_dir) + "/" + std::string(path));
}

std::string DirectoryOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  // A path without any slash has the root as its directory.
  if (slash == std::string_view::npos) return "/";
  // The slash is kept: "/a/b" gives "/a/", and "/" gives "/".
  return std::string(path.substr(0, slash + 1));
}

std::string NameOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  // Everything after the last slash, so "/" gives an empty name.
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string WithSlash(std::string_view dir) {
  std::string out(dir);
  // An empty dir becomes "/".
  if (out.empty() || out.back() != '/') out += '/';
  return out;
}

std::string ShownName(std::string_view system) { return Utf8ToCp866(system).text; }

std::string Cp866ToSystem(std::string_view cp866) { return Cp866ToUtf8(cp866); }

std::string HomeDirectory() {
  const char* home = std::getenv("HOME");
  // A HOME that is unset, empty or relative falls back to the root.
  return home != nullptr && home[0] == '/' ? NormalizePath(home) : std::string("/");
}

std::string CurrentDirectory() {
  std::vector<char> buffer(4096);
  // getcwd fails when the directory was removed or its path does not fit the 4096 bytes; the home
  // directory is used then.
  if (getcwd(buffer.data(), buffer.size()) == nullptr) return HomeDirectory();
  return NormalizePath(buffer.data());
}

// Uses the same getcwd test as CurrentDirectory, so the warning and the fallback to home agree.
bool CurrentDirectoryLost() {
  std::vector<char> buffer(4096);
  return getcwd(buffer.data(), buffer.size()) == nullptr;
}

}  // namespace vx::ui

/*
 * Lists directories through opendir and readdir, turning each name into a DirEntry by stat and
 * sorting names without case. ReadDirectory keeps subdirectories and the files that match the
 * wildcard in separate vectors, sorts each, then emits "..", the directories and the files in that
 * order. ReadSubdirectories keeps only directories, for the tree. Each handle is closed by a
 * unique_ptr deleter, whichever way the function returns.
 */
#include "ui/dialogs/directory_scan.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "text/string_ops.h"
#include "ui/dialogs/path_names.h"

namespace vx::ui {
namespace {

// Lets unique_ptr call closedir, so the early returns and the too-many break still release the
// handle.
struct DirCloser {
  void operator()(DIR* d) const { closedir(d); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

// The entry for `name` in `dir`, following symbolic links; a dangling link
// is taken as the link itself.
std::optional<DirEntry> StatEntry(const std::string& dir, std::string_view name) {
  const std::string path = WithSlash(dir) + std::string(name);
  struct stat st {};
  // stat follows links; when it fails, lstat describes the link itself, so a dangling link is
  // listed as a non-directory. The name is dropped only when both fail.
  if (stat(path.c_str(), &st) != 0 && lstat(path.c_str(), &st) != 0) return std::nullopt;
  DirEntry e;
  e.name = ShownName(name);
  e.system_name = std::string(name);
  e.is_directory = S_ISDIR(st.st_mode);
  e.size = e.is_directory ? 0 : static_cast<std::int64_t>(st.st_size);
  e.mtime = static_cast<std::int64_t>(st.st_mtime);
  return e;
}

void SortByName(std::vector<DirEntry>& entries) {
  std::sort(entries.begin(), entries.end(),
            [](const DirEntry& a, const DirEntry& b) { return NameLess(a.name, b.name); });
}

}  // namespace

// Compares the common prefix after UpCaseChar; on a tie the shorter name comes first, and equal
// lengths fall back to raw bytes, so names differing only in case still sort in a fixed order.
// "abc" against "ABD": 'C' < 'D', so true.
bool NameLess(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto ua = static_cast<unsigned char>(UpCaseChar(a[i]));
    const auto ub = static_cast<unsigned char>(UpCaseChar(b[i]));
    if (ua != ub) return ua < ub;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

DirListing ReadDirectory(const std::string& dir, std::string_view wildcard, std::size_t max_entries) {
  DirListing listing;
  DirHandle handle(opendir(dir.c_str()));
  if (!handle) return listing;
  listing.ok = true;
  // Hidden names are shown only when the wildcard begins with a dot.
  const bool show_hidden = !wildcard.empty() && wildcard.front() == '.';
  std::vector<DirEntry> dirs;
  std::vector<DirEntry> files;
  while (const dirent* d = readdir(handle.get())) {
    const std::string_view name = d->d_name;
    if (name == "." || name == "..") continue;
    if (name.front() == '.' && !show_hidden) continue;
    std::optional<DirEntry> e = StatEntry(dir, name);
    // Directories are listed whatever the wildcard, so the user can move into them; names that
    // cannot be stat'ed are skipped.
    if (!e || (!e->is_directory && !MatchesWildcard(e->system_name, wildcard))) continue;
    // The limit counts directories and files together, not "..", and stops the reading, so which
    // entries remain depends on readdir's order rather than on the sort.
    if (dirs.size() + files.size() >= max_entries) {
      listing.too_many = true;
      break;
    }
    (e->is_directory ? dirs : files).push_back(std::move(*e));
  }
  SortByName(dirs);
  SortByName(files);
  // ".." is stat'ed separately after sorting so that it heads the list; the root gets none.
  if (dir != "/") {
    if (std::optional<DirEntry> up = StatEntry(dir, "..")) listing.entries.push_back(std::move(*up));
  }
  for (auto* part : {&dirs, &files})
    for (DirEntry& e : *part) listing.entries.push_back(std::move(e));
  return listing;
}

std::vector<DirEntry> ReadSubdirectories(const std::string& dir) {
  std::vector<DirEntry> dirs;
  DirHandle handle(opendir(dir.c_str()));
  if (!handle) return dirs;
  while (const dirent* d = readdir(handle.get())) {
    const std::string_view name = d->d_name;
    // Drops ".", ".." and every other hidden name, with no wildcard to show them.
    if (name.front() == '.') continue;
    std::optional<DirEntry> e = StatEntry(dir, name);
    if (e && e->is_directory) dirs.push_back(std::move(*e));
  }
  SortByName(dirs);
  return dirs;
}

// Opening is the test, so a directory that exists but cannot be opened fails here while
// IsDirectory accepts it.
bool IsReadableDirectory(const std::string& path) {
  DirHandle handle(opendir(path.c_str()));
  return handle != nullptr;
}

bool IsDirectory(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace vx::ui

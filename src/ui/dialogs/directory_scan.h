#pragma once
// Reading a directory for the file and directory dialogs. No framework code.
//
// Names that start with a dot are hidden unless the wildcard itself starts
// with one (".*" shows them). Every other name is listed, whatever its
// characters or bytes: it is shown as ShownName gives it and opened by its
// exact bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vx::ui {

struct DirEntry {
  std::string name;         // as shown, code page 866 (ShownName): "..", "docs", "notes.txt"
  std::string system_name;  // the file system's bytes
  bool is_directory = false;
  std::int64_t size = 0;   // bytes; 0 for directories
  std::int64_t mtime = 0;  // last change, seconds since the epoch
};

struct DirListing {
  bool ok = false;        // false: the directory could not be opened
  bool too_many = false;  // more entries than `max_entries`; the rest are left out
  std::vector<DirEntry> entries;
};

// The entries of `dir` (file system bytes, absolute): ".." first (not in the
// root), then the subdirectories, then the files whose names match
// `wildcard` (code page 866, see MatchesWildcard); each part sorted by name,
// letters compared without case. A symbolic link counts as what it points to.
DirListing ReadDirectory(const std::string& dir, std::string_view wildcard, std::size_t max_entries);

// The subdirectories of `dir`, sorted as above, without "..". Empty when the
// directory cannot be read.
std::vector<DirEntry> ReadSubdirectories(const std::string& dir);

// True when `path` names a directory that can be opened (and so listed).
bool IsReadableDirectory(const std::string& path);
// True when `path` names an existing directory.
bool IsDirectory(const std::string& path);

// Orders names as the dialogs list them: letters without case, then bytes.
bool NameLess(std::string_view a, std::string_view b);

}  // namespace vx::ui

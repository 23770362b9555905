/*
 * Builds the change-directory dialog's tree as a flat list of drawn lines: the root entry, one
 * line per component of the normalised directory, each two spaces deeper than the one before, then
 * the subdirectories one level further in. Indentation and tree glyphs are code page 866 text
 * converted to UTF-8, while the names are appended as their own bytes.
 */
#include "ui/dialogs/dir_tree.h"

#include "text/cp866.h"
#include "ui/dialogs/path_names.h"

namespace vx::ui {
namespace {

constexpr ShortString kDrives = Cp866Text("Диски");
constexpr ShortString kLastBranch = Cp866Text("└──");
constexpr ShortString kLastOpen = Cp866Text("└─┬");
constexpr ShortString kMidBranch = Cp866Text("├──");

// Splits an absolute path into "/" followed by its non-empty components, so doubled or trailing
// slashes add no empty parts: "/home//user/" gives "/", "home", "user", and "/" gives only "/".
std::vector<std::string> PathParts(const std::string& dir) {
  std::vector<std::string> parts{"/"};
  std::size_t i = 1;
  while (i < dir.size()) {
    std::size_t slash = dir.find('/', i);
    if (slash == std::string::npos) slash = dir.size();
    if (slash > i) parts.push_back(dir.substr(i, slash - i));
    i = slash + 1;
  }
  return parts;
}

}  // namespace

DirTree BuildDirTree(const std::string& dir, const std::vector<DirEntry>& subdirs) {
  DirTree tree;
  tree.nodes.push_back({Cp866ToUtf8(kDrives.view()), "/"});
  const std::vector<std::string> parts = PathParts(NormalizePath(dir));
  std::string path;
  for (std::size_t level = 0; level < parts.size(); ++level) {
    // Each level appends its part to the path built by the levels before it, so the loop must run
    // in order.
    path = level == 0 ? "/" : WithSlash(path) + parts[level];
    // Every level above the last has a child below it; the last opens only when it has
    // subdirectories.
    const bool open = level + 1 < parts.size() || !subdirs.empty();
    const ShortString& branch = open ? kLastOpen : kLastBranch;
    tree.nodes.push_back({Cp866ToUtf8(std::string(2 * level, ' ') + std::string(branch.view())) + parts[level], path});
  }
  tree.current = static_cast<int>(tree.nodes.size()) - 1;
  // One level below the last part: for "/home/user" the three parts put subdirectories six spaces
  // in.
  const std::string indent(2 * parts.size(), ' ');
  for (std::size_t i = 0; i < subdirs.size(); ++i) {
    // Every subdirectory but the last gets a branch that continues down.
    const ShortString& branch = i + 1 < subdirs.size() ? kMidBranch : kLastBranch;
    tree.nodes.push_back({Cp866ToUtf8(indent + std::string(branch.view())) + subdirs[i].system_name,
                          WithSlash(path) + subdirs[i].system_name});
  }
  return tree;
}

}  // namespace vx::ui

#pragma once
// The entries of the change-directory dialog's tree. No framework code.
//
//   Диски
//   └─┬/
//     └─┬home
//       └─┬user        <- the directory shown
//         ├──docs
//         └──src

#include <string>
#include <vector>

#include "ui/dialogs/directory_scan.h"

namespace vx::ui {

struct DirTreeNode {
  std::string text;  // UTF-8 as drawn: indentation, tree lines and the name's own bytes
  std::string path;  // the directory it stands for, file system bytes
};

struct DirTree {
  std::vector<DirTreeNode> nodes;
  int current = 0;  // the node of the directory shown
};

// The tree for `dir` (absolute, normalised): the root entry "Диски" (which
// stands for "/"), every directory from "/" down to `dir`, then `subdirs`,
// the subdirectories of `dir`.
DirTree BuildDirTree(const std::string& dir, const std::vector<DirEntry>& subdirs);

}  // namespace vx::ui

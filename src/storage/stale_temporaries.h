#pragma once
// Temporary files that an earlier replacement left behind when its process was
// killed before it could rename or remove them (internal to ReplaceFile).

#include <string>

namespace vx {

// Removes from `directory` the temporaries of replacements of `name` (a file name
// without directory): only names of the exact form ".NAME.XXXXXX" (six
// letters or digits, as ReplaceFile makes them), regular files of this user,
// last written before this process started and not within the last minute,
// so a replacement still running in another process is never touched. Best effort.
void RemoveStaleTemporaries(const std::string& directory, const std::string& name);

}  // namespace vx

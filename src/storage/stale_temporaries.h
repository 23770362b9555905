#pragma once
// Temporary files that an earlier replacement left behind when its process was
// killed before it could rename or remove them (internal to ReplaceFile).

#include <string>

namespace vx {

// Removes from `directory` the temporaries of replacements of `name` (a file name
// without directory): only names of the exact form ".NAME.XXXXXX" (NAME cut
// as TemporaryPattern cuts it; six
// letters or digits, as ReplaceFile makes them), regular files of this user,
// last written before this process started and not within the last minute,
// so a replacement still running in another process is never touched. Best effort.
void RemoveStaleTemporaries(const std::string& directory, const std::string& name);

// The mkostemp pattern of a temporary beside `path`: "DIR/.NAME.XXXXXX",
// NAME cut so that the temporary's name stays within the system's limit on
// a name (255 bytes), so that a file with a name of any allowed length can
// be replaced.
std::string TemporaryPattern(const std::string& path);

}  // namespace vx

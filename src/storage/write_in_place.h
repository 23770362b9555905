#pragma once
// Writing into the existing file instead of replacing it (internal to
// ReplaceFile).
//
// Replacing a file by renaming a new one over it gives the new file a new
// identity: another hard link keeps the old contents, the writing user
// becomes its owner, and a dangling symbolic link becomes a regular file. In
// those cases the contents are written into the file itself, once a copy of
// the previous version is safely on disk (the backup, or a hidden copy when
// there is to be none), so that a failed write can still be undone.

#include <sys/stat.h>

#include <string>

#include "storage/replace_file.h"

namespace vx {

// True when `old` (the file a replacement replaces) must be written in place:
// it has more than one link, or its owner or group is not one this user can
// give a new file.
bool MustWriteInPlace(const struct stat& old);

// Writes into `target` (an existing regular file) after the copy of its
// previous version is made; on a failed write the previous version is written
// back, and when even that fails the copy stays (under `backup` when there
// is one). `backup` is "" for none.
ReplaceResult WriteInPlace(const std::string& target, const ContentWriter& write, const std::string& backup,
                           bool keep_backup);

// Creates the file a dangling symbolic link `path` points to and writes into
// it; the link stays a link.
ReplaceResult WriteThroughDanglingLink(const std::string& path, const ContentWriter& write, mode_t mode);

}  // namespace vx

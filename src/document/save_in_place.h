#pragma once
// Saving into the existing file instead of replacing it (internal to saving).
//
// Replacing a file by renaming a new one over it gives the new file a new
// identity: another hard link keeps the old text, the saving user becomes its
// owner, and a dangling symbolic link becomes a regular file. In those cases
// the text is written into the file itself, once a copy of the previous
// version is safely on disk (the .BAK file, or a hidden copy when backups
// are off), so that a failed write can still be undone.

#include <sys/stat.h>

#include <string>

#include "document/file_format.h"
#include "document/file_io.h"
#include "document/text_buffer.h"

namespace vx {

// True when `old` (the file a save replaces) must be written in place: it has
// more than one link, or its owner or group is not one this user can give a
// new file.
bool MustWriteInPlace(const struct stat& old);

// Writes the text into `target` (an existing regular file) after the
// copy of its previous version is made; on a failed write the previous
// version is written back, and when even that fails the copy stays under
// the backup name. `progress` hears of the text written; stopping it puts
// the previous version back too.
FileResult SaveInPlace(const std::string& target, const TextBuffer& text, const FileFormat& format, bool backup,
                       const FileProgress& progress);

// Creates the file a dangling symbolic link `path` points to and writes the
// text into it; the link stays a link.
FileResult SaveThroughDanglingLink(const std::string& path, const TextBuffer& text, const FileFormat& format,
                                   mode_t mode, const FileProgress& progress);

// Writes the file form of the whole text to `fd`, a chunk at a time, telling
// `progress` of each (save_file.cpp); 0, an errno, or ECANCELED when
// `progress` stopped the write.
int WriteFileText(int fd, const TextBuffer& text, const FileFormat& format, const FileProgress& progress);

}  // namespace vx

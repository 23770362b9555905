#pragma once
// Replacing a file so that a failure never harms the version already there.
//
// The new contents go to a hidden temporary beside the file (".NAME.XXXXXX"),
// which is given the old file's owner (where permitted) and mode, flushed to
// disk and renamed over the name; the directory is flushed after. A failure
// at any point removes the temporary and leaves the previous file as it was.
// Where a rename would change which file the name is (other hard links, an
// owner or group the user cannot give a new file, a symbolic link to a file
// that does not exist yet) the contents are written into the file itself
// instead, after a copy of its previous version is safely on disk; a write
// that fails then puts the previous version back. A symbolic link is
// followed: the file it points to is replaced and the link stays. Hidden
// temporaries that a killed earlier replacement left behind are removed.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace vx {

// Produces the new contents by writing them to `fd` from its start (with
// WriteAll, storage/posix_file.h); returns 0 or an errno. Returning
// ECANCELED stops the replacement on purpose; nothing is changed then.
using ContentWriter = std::function<int(int fd)>;

struct ReplaceOptions {
  // The name the previous version is kept under, from the path of the file
  // replaced (the link's target for a symbolic link); none when empty or
  // equal to that path. An older file of that name is replaced.
  std::function<std::string(const std::string& target)> backup_name;
  // Keep that previous version; when false, the name is used only for the
  // copy that a failed write in place could not put back.
  bool keep_backup = true;
  // Leave alone an existing file without any write permission bit even when
  // the user (the superuser) could write it.
  bool refuse_read_only = false;
};

struct ReplaceResult {
  enum class Stage {
    kNone,
    kCreate,  // before any new contents were written: the file, its copy or the temporary could not be made
    kWrite,   // writing, flushing or renaming the new contents (also the writer's own errors)
  };
  Stage stage = Stage::kNone;
  int error = 0;  // errno of the failing call
  bool Ok() const { return stage == Stage::kNone; }
};

// Replaces the contents of `path` by what `write` produces, as above. A
// missing file is created with the mode 0666 less the umask. An existing
// name that is no regular file fails with EISDIR; a file the user may not
// write with EACCES (both at kCreate).
ReplaceResult ReplaceFile(const std::string& path, const ContentWriter& write, const ReplaceOptions& options = {});

// The same for contents already in memory.
ReplaceResult ReplaceFile(const std::string& path, std::string_view bytes, const ReplaceOptions& options = {});
ReplaceResult ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes,
                          const ReplaceOptions& options = {});

}  // namespace vx

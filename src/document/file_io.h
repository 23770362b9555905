#pragma once
// Reading and writing text files.
//
// Saving replaces the file through ReplaceFile (storage/replace_file.h): the
// text goes to a new temporary file in the same directory, which is flushed
// to disk, given the old file's owner and permissions and then renamed over
// the old name, so a failed save leaves the previous file as it was. Before
// the rename the previous version is kept as the backup file (see
// BackupName). Where a rename would change which file the name is (other
// hard links, an owner the user cannot give, a dangling symbolic link) the
// text is written in place after a copy of the previous version, which a
// failed write puts back.

#include <optional>
#include <string>
#include <string_view>

#include "document/file_format.h"
#include "document/file_progress.h"
#include "document/text_buffer.h"

namespace vx {

// What went wrong, in the terms the editor reports to the user.
enum class FileError {
  kNone,
  kOutOfMemory,  // "Нет памяти для этой операции."
  kRead,         // "Ошибка чтения файла %s." (missing, unreadable, not a regular file)
  kWrite,        // "Ошибка записи файла %s." (disk full, I/O error)
  kCreate,       // "Ошибка создания файла %s." (no permission, no such directory)
  kCancelled,    // the progress callback stopped it; nothing was changed
  kUnencodable,  // the text holds a character the file's encoding lacks; nothing was written
};

struct FileResult {
  FileError error = FileError::kNone;
  int system_error = 0;  // errno of the failing call, 0 when not from the system
  bool Ok() const { return error == FileError::kNone; }
};

// Reads `path` and decodes it (see DecodeFileBytes), in `encoding` when one
// is given. On failure `text` and `format` are left as they were. `progress`
// hears of the reading, the decoding and the line index as three passes over
// the file's size.
FileResult LoadTextFile(const std::string& path, TextBuffer& text, FileFormat& format,
                        const FileProgress& progress = {}, std::optional<TextEncoding> encoding = std::nullopt);

struct SaveOptions {
  bool backup = true;  // keep the previous version as BackupName(path)
};

// Writes `text` in `format` to `path` as described above. A symbolic link is
// followed: the file it points to is replaced and the link stays. `progress`
// hears of the text written (done of text.size()); stopping it keeps the old file.
FileResult SaveTextFile(const std::string& path, const TextBuffer& text, const FileFormat& format,
                        const SaveOptions& options = {}, const FileProgress& progress = {});

// True when every character of `text` has a byte in `encoding`; a save in
// an encoding that cannot hold the text fails with kUnencodable, writing
// nothing.
bool FitsEncoding(const TextBuffer& text, TextEncoding encoding);

// The backup name of `path`: the extension of its last component (from its
// last dot, unless that dot starts the name) replaced by ".BAK", or ".BAK"
// appended when there is none: "a.txt" -> "a.BAK", "a.b.c" -> "a.b.BAK",
// "notes" -> "notes.BAK", ".profile" -> ".profile.BAK".
std::string BackupName(std::string_view path);

}  // namespace vx

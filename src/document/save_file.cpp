// Saving a text: its file form written through the one safe replacement.

#include <algorithm>
#include <cerrno>
#include <new>
#include <string>

#include "document/file_io.h"
#include "storage/posix_file.h"
#include "storage/replace_file.h"

namespace vx {

namespace {

// This is the number of text bytes encoded and written per step.
constexpr std::size_t kChunk = 256 * 1024;

}  // namespace

int WriteFileText(int fd, const TextBuffer& text, const FileFormat& format, const FileProgress& progress) {
  // For an empty text the loop never runs, and the final WriteAll writes the prefix alone.
  std::string out(FilePrefix(format));
  out.reserve(kChunk * 3 + 16);
  for (std::size_t from = 0; from < text.size();) {
    std::size_t to = std::min(text.size(), from + kChunk);
    // No character is split between two chunks.
    to += CutForEncoding(text.Text(to, std::min(text.size(), to + 3)), 0);
    auto [first, second] = text.Pieces(from, to);
    // A range that Pieces gives as one view is encoded directly; a split range is encoded from
    // Text(from, to) instead.
    const bool encoded =
        second.empty() ? EncodeFileBytes(out, first, format) : EncodeFileBytes(out, text.Text(from, to), format);
    // A character the encoding lacks is never dropped: nothing is written.
    if (!encoded) return EILSEQ;
    if (const int error = WriteAll(fd, out.data(), out.size()); error != 0) return error;
    out.clear();
    from = to;
    // Progress is reported after each chunk is written. A false return stops the write with
    // ECANCELED, and the bytes already written stay.
    if (progress && !progress(to, text.size())) return ECANCELED;
  }
  return WriteAll(fd, out.data(), out.size());
}

// Checks the same chunks that WriteFileText writes. UTF-8 holds every character and is not
// scanned.
bool FitsEncoding(const TextBuffer& text, TextEncoding encoding) {
  if (encoding == TextEncoding::kUtf8) return true;
  for (std::size_t from = 0; from < text.size();) {
    std::size_t to = std::min(text.size(), from + kChunk);
    to += CutForEncoding(text.Text(to, std::min(text.size(), to + 3)), 0);
    if (!FitsEncoding(text.Text(from, to), encoding)) return false;
    from = to;
  }
  return true;
}

// Replaces the extension of the last path component with .BAK, or appends it: "dir/a.txt" gives
// "dir/a.BAK", while "d.x/a" and ".profile" only get ".BAK" appended.
std::string BackupName(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t name_start = slash == std::string_view::npos ? 0 : slash + 1;
  const std::size_t dot = path.rfind('.');
  std::string result(path);
  if (dot != std::string_view::npos && dot > name_start) result.resize(dot);
  return result + ".BAK";
}

FileResult SaveTextFile(const std::string& path, const TextBuffer& text, const FileFormat& format,
                        const SaveOptions& options, const FileProgress& progress) {
  // The check runs before ReplaceFile is called, so nothing is created for an unencodable text.
  if (!FitsEncoding(text, format.encoding)) return {FileError::kUnencodable, EILSEQ};
  ReplaceOptions replace;
  replace.backup_name = [](const std::string& target) { return BackupName(target); };
  replace.keep_backup = options.backup;
  // Called by ReplaceFile with the descriptor to fill. Running out of memory while encoding
  // becomes the error code ENOMEM.
  const ContentWriter write = [&](int fd) {
    try {
      return WriteFileText(fd, text, format, progress);
    } catch (const std::bad_alloc&) {
      return ENOMEM;
    }
  };
  const ReplaceResult result = ReplaceFile(path, write, replace);
  if (result.Ok()) return {};
  if (result.error == ECANCELED) return {FileError::kCancelled, result.error};
  if (result.error == ENOMEM) return {FileError::kOutOfMemory, result.error};
  // Cancellation and lack of memory are told apart by the error code, and any other failure by the
  // stage at which it happened.
  return {result.stage == ReplaceResult::Stage::kCreate ? FileError::kCreate : FileError::kWrite, result.error};
}

}  // namespace vx

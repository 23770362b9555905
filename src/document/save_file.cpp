// Saving a text: its file form written through the one safe replacement.

#include <algorithm>
#include <cerrno>
#include <new>
#include <string>

#include "document/characters.h"
#include "document/file_io.h"
#include "storage/posix_file.h"
#include "storage/replace_file.h"
#include "text/single_byte.h"
#include "text/utf8.h"

namespace vx {

namespace {

constexpr std::size_t kChunk = 256 * 1024;

// The code page 866 bytes of a piece of text that a code page 866 file was
// decoded from: each character back to its byte, an invalid byte as itself.
// A character the code page lacks (typed or pasted) keeps its UTF-8 bytes, so
// that nothing is lost.
std::string EncodeCp866(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t start = i;
    const char32_t c = DecodeUtf8Lenient(utf8, i);
    if (const auto byte = UnicodeToSingleByte(SingleByteEncoding::kCp866, c))
      out += static_cast<char>(*byte);
    else
      out.append(utf8.substr(start, i - start));
  }
  return out;
}

}  // namespace

int WriteFileText(int fd, const TextBuffer& text, const FileFormat& format, const FileProgress& progress) {
  std::string out(FilePrefix(format));
  out.reserve(kChunk * 3 + 16);
  const bool cp866 = format.encoding == TextEncoding::kCp866;
  for (std::size_t from = 0, to = 0; from < text.size(); from = to) {
    to = std::min(text.size(), from + kChunk);
    if (cp866) {
      // Chunks end between characters, so that each converts whole.
      while (to < text.size() && to > from + 1 && !IsCharBoundary(text, to)) --to;
      EncodeFileBytes(out, EncodeCp866(text.Text(from, to)), format);
    } else {
      auto [first, second] = text.Pieces(from, to);
      EncodeFileBytes(out, first, format);
      EncodeFileBytes(out, second, format);
    }
    if (const int error = WriteAll(fd, out.data(), out.size()); error != 0) return error;
    out.clear();
    if (progress && !progress(to, text.size())) return ECANCELED;
  }
  return WriteAll(fd, out.data(), out.size());
}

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
  ReplaceOptions replace;
  replace.backup_name = [](const std::string& target) { return BackupName(target); };
  replace.keep_backup = options.backup;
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
  return {result.stage == ReplaceResult::Stage::kCreate ? FileError::kCreate : FileError::kWrite, result.error};
}

}  // namespace vx

#pragma once
// How a file's bytes relate to the text: its line ends, its encoding and its
// byte order mark. Decoding then encoding an unedited text gives the file's
// bytes back exactly.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "document/encoding.h"
#include "document/file_progress.h"
#include "document/line_ends.h"

namespace vx {

// A new text is saved with LF line ends and in UTF-8, as the other programs
// of a Linux system expect it.
struct FileFormat {
  LineEnds line_ends = LineEnds::kLf;
  TextEncoding encoding = TextEncoding::kUtf8;
  bool byte_order_mark = false;  // UTF-8 file that starts with EF BB BF
  friend bool operator==(const FileFormat&, const FileFormat&) = default;
};

// Bytes in a buffer with room after them: a file as read, then its text.
struct TextBytes {
  std::unique_ptr<char[]> data;
  std::size_t size = 0;
  std::size_t capacity = 0;
};

// Turns the file bytes in `bytes` into the document's text (UTF-8, LF line
// ends) and sets `format` to what it found: the encoding `given`, or the one
// DetectEncoding sees. A UTF-8 file stays as it is (without its byte order
// mark), invalid bytes too; a single-byte file is decoded into a new buffer
// with `slack` bytes of room after the text. Reports the bytes done so far
// every kProgressChunk bytes; false when `progress` stopped it, and the
// bytes are then to be dropped.
bool DecodeFileBytes(TextBytes& bytes, FileFormat& format, std::optional<TextEncoding> given = std::nullopt,
                     const PassProgress& progress = {}, std::size_t slack = 0);
// The same for a string (tests, fuzzing): the text, and the format found.
std::string DecodeFileBytes(std::string_view file, FileFormat& format, std::optional<TextEncoding> given = std::nullopt,
                            const PassProgress& progress = {});

// The offset of the first character of `text` that `encoding` cannot hold;
// npos when the text can be saved in that encoding.
std::size_t FindUnencodable(std::string_view text, TextEncoding encoding);
inline bool FitsEncoding(std::string_view text, TextEncoding encoding) {
  return FindUnencodable(text, encoding) == std::string_view::npos;
}

// Appends the file form of a piece of text to `out`. False, with part of it
// appended, at a character the encoding cannot hold: callers check
// FitsEncoding first, and never write such a file. Pieces are cut at
// CutForEncoding, so that no character is split between two of them.
bool EncodeFileBytes(std::string& out, std::string_view text, const FileFormat& format);
// An offset at or after `pos` where `text` may be cut before encoding.
std::size_t CutForEncoding(std::string_view text, std::size_t pos);
// The bytes a file in `format` starts with (the byte order mark, or nothing).
std::string_view FilePrefix(const FileFormat& format);

}  // namespace vx

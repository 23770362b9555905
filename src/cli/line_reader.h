#pragma once
// Reads standard input line by line as it arrives, never holding more than a
// bounded prefix of a line: a huge line costs no memory, only its first bytes
// are kept and the rest can be passed on or dropped.

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace vx::cli {

class LineReader {
 public:
  // More bytes than 255 characters can take in UTF-8 (at most four bytes
  // each), so a line that fills them is too long whatever it holds.
  static constexpr std::size_t kKeptBytes = 1024;

  explicit LineReader(std::istream& in);

  // Reads the next line without its end (LF, or CR LF). A last line without
  // LF counts. Returns false at the end of the input. The rest of an
  // overflowing previous line that was not taken is dropped first.
  bool Next();

  // The line's first bytes, at most kKeptBytes of them.
  std::string_view Line() const { return line_; }
  // True when Line() is full and the line may go on; the rest is unread.
  bool Overflowed() const { return overflowed_; }
  // Hands the unread rest of an overflowing line to write, in pieces of
  // bytes without the line's end; the next line follows.
  template <typename Write>
  void TakeRest(Write&& write) {
    while (overflowed_) write(NextPiece());
  }

  // True when more input can be read without waiting.
  bool InputWaiting() const;

 private:
  static constexpr int kEndOfLine = -2;
  // The next byte of the line's text, kEndOfLine or end of file.
  int NextByte();
  std::string_view NextPiece();

  std::streambuf* in_;
  std::string line_;
  std::string piece_;
  bool overflowed_ = false;
};

}  // namespace vx::cli

/*
 * Reads straight from the stream buffer byte by byte: Next keeps at most kKeptBytes of a line and
 * marks it overflowed when more follows, TakeRest passes that rest out through NextPiece, and Next
 * drops any rest left untaken.
 */
#include "cli/line_reader.h"

#include <istream>

namespace vx::cli {
namespace {

constexpr int kEof = std::char_traits<char>::eof();

}  // namespace

LineReader::LineReader(std::istream& in) : in_(in.rdbuf()) {
  line_.reserve(kKeptBytes);
  piece_.reserve(kKeptBytes);
}

bool LineReader::InputWaiting() const { return in_ != nullptr && in_->in_avail() > 0; }

int LineReader::NextByte() {
  const int c = in_->sbumpc();
  if (c == '\n') return kEndOfLine;
  // A CR ends a line only before LF; a lone CR stays in the text.
  if (c == '\r' && in_->sgetc() == '\n') {
    in_->sbumpc();
    return kEndOfLine;
  }
  return c;
}

bool LineReader::Next() {
  TakeRest([](std::string_view) {});
  line_.clear();
  if (in_ == nullptr || in_->sgetc() == kEof) return false;
  for (int c = NextByte(); c != kEndOfLine && c != kEof; c = NextByte()) {
    line_ += static_cast<char>(c);
    if (line_.size() == kKeptBytes) {
      const int next = in_->sgetc();
      // A line of exactly kKeptBytes bytes followed by LF is complete, not overflowed.
      if (next == '\n') in_->sbumpc();
      overflowed_ = next != '\n' && next != kEof;
      break;
    }
  }
  return true;
}

std::string_view LineReader::NextPiece() {
  piece_.clear();
  while (piece_.size() < kKeptBytes) {
    const int c = NextByte();
    if (c == kEndOfLine || c == kEof) {
      overflowed_ = false;
      break;
    }
    piece_ += static_cast<char>(c);
  }
  return piece_;
}

}  // namespace vx::cli

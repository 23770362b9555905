// TStream: typed reading and writing, the error state and the peer links.

#include "ui/streams/stream.h"

#include <algorithm>
#include <array>

namespace vx::ui {

void TStream::Error(StreamStatus status) {
  // Only the first failure is kept; Reset() is the one way back to kOk.
  if (status_ == StreamStatus::kOk) status_ = status;
}

void TStream::Read(std::span<std::uint8_t> out) {
  if (out.empty()) return;
  std::size_t got = 0;
  // On a stream that has already failed, DoRead is not called, so got stays 0 and the output is
  // zeroed.
  if (Ok()) got = DoRead(out);
  if (got < out.size()) {
    // A read that cannot be whole gives nothing of what it found.
    std::fill(out.begin(), out.end(), std::uint8_t{0});
    Error(StreamStatus::kReadError);
  }
}

void TStream::Write(std::span<const std::uint8_t> bytes) {
  // A write on a stream that has already failed is dropped without changing the error.
  if (bytes.empty() || !Ok()) return;
  if (!DoWrite(bytes)) Error(StreamStatus::kWriteError);
}

std::uint8_t TStream::ReadU8() {
  std::array<std::uint8_t, 1> b{};
  Read(b);
  return b[0];
}

std::uint16_t TStream::ReadU16() {
  std::array<std::uint8_t, 2> b{};
  Read(b);
  // The bytes are little-endian: 0x34 followed by 0x12 gives 0x1234.
  return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

std::uint32_t TStream::ReadU32() {
  std::array<std::uint8_t, 4> b{};
  Read(b);
  return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
         (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

void TStream::WriteU8(std::uint8_t v) { Write(std::array<std::uint8_t, 1>{v}); }

void TStream::WriteU16(std::uint16_t v) {
  // The low byte is written first, matching ReadU16.
  Write(std::array<std::uint8_t, 2>{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)});
}

void TStream::WriteU32(std::uint32_t v) {
  Write(std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                                    static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)});
}

namespace {

std::span<const std::uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::string TStream::ReadText(std::size_t length) {
  std::string text(length, '\0');
  Read({reinterpret_cast<std::uint8_t*>(text.data()), text.size()});
  // Any failure, including one from an earlier read, gives an empty string instead of a
  // zero-filled one.
  if (!Ok()) text.clear();
  return text;
}

// When the length byte cannot be read, ReadU8 gives 0, so the result is the empty string.
std::string TStream::ReadStr() { return ReadText(ReadU8()); }

void TStream::WriteStr(std::string_view text) {
  // The cut counts bytes, so the size always fits in the one-byte length.
  text = text.substr(0, 255);
  WriteU8(static_cast<std::uint8_t>(text.size()));
  Write(Bytes(text));
}

std::string TStream::ReadLongStr(std::size_t max_length) { return ReadText(ReadCount(max_length, 1)); }

void TStream::WriteLongStr(std::string_view text) {
  text = text.substr(0, 0xFFFF);
  WriteU16(static_cast<std::uint16_t>(text.size()));
  Write(Bytes(text));
}

std::size_t TStream::ReadCount(std::size_t max_count, std::size_t min_item_bytes) {
  const std::size_t count = ReadU16();
  const std::optional<std::size_t> left = Remaining();
  // Dividing avoids an overflow in count * min_item_bytes. Example: count 100 with 4-byte items
  // and 300 bytes left gives 300 / 4 = 75, which is below 100, so the count is refused.
  const bool fits = !left || min_item_bytes == 0 || count <= *left / min_item_bytes;
  // !Ok() catches a failed ReadU16, whose zeros would otherwise pass as a count of 0.
  if (!Ok() || count > max_count || !fits) {
    Error(StreamStatus::kFormatError);
    return 0;
  }
  return count;
}

void TStream::OpenPeerScope() { scopes_.emplace_back(); }

void TStream::DeferLink(LinkFixup fixup) {
  if (scopes_.empty())
    fixup({});
  else
    scopes_.back().push_back(std::move(fixup));
}

void TStream::ClosePeerScope(std::span<TStreamable* const> peers) {
  if (scopes_.empty()) return;
  // The scope is popped before anything else, so opens and closes stay paired even when its links
  // are dropped.
  std::vector<LinkFixup> fixups = std::move(scopes_.back());
  scopes_.pop_back();
  if (!Ok()) return;
  for (const LinkFixup& f : fixups) f(peers);
}

bool TStream::EnterObject() {
  // The depth limit bounds how far Get can recurse through nested objects.
  if (depth_ >= kMaxDepth) {
    Error(StreamStatus::kFormatError);
    return false;
  }
  ++depth_;
  return true;
}

}  // namespace vx::ui

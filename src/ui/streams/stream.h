#pragma once
// TStream: a sequence of bytes read or written in order, with typed helpers
// for little-endian integers and length-prefixed strings, and an error state.
//
// Reading past the end, or from a stream that failed, gives zero bytes and
// sets the error; once set, the error stays (every later read gives zeros,
// every later write is dropped) until Reset(). Callers may therefore read a
// whole record and test Ok() once at its end.
//
// Numbers and lengths read from outside input are checked by the caller with
// ReadCount and ReadStr, which refuse values that the rest of the stream
// could not hold: a damaged stream never leads to a large allocation.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vx::ui {

class TStreamable;

enum class StreamStatus : std::uint8_t {
  kOk,
  kOpenError,    // the file could not be opened or created
  kReadError,    // read past the end, or the file failed
  kWriteError,   // the file could not take the bytes
  kFormatError,  // the bytes do not describe a valid object
};

class TStream {
 public:
  TStream() = default;
  virtual ~TStream() = default;
  TStream(const TStream&) = delete;
  TStream& operator=(const TStream&) = delete;

  StreamStatus Status() const { return status_; }
  bool Ok() const { return status_ == StreamStatus::kOk; }
  // Records the first failure; later ones keep it.
  void Error(StreamStatus status);
  void Reset() { status_ = StreamStatus::kOk; }

  // Fills `out` from the stream; on failure `out` is all zeros.
  void Read(std::span<std::uint8_t> out);
  void Write(std::span<const std::uint8_t> bytes);
  // Bytes left to read, when the stream knows them.
  virtual std::optional<std::size_t> Remaining() const = 0;

  std::uint8_t ReadU8();
  std::uint16_t ReadU16();
  std::uint32_t ReadU32();
  std::int16_t ReadI16() { return static_cast<std::int16_t>(ReadU16()); }
  std::int32_t ReadI32() { return static_cast<std::int32_t>(ReadU32()); }
  void WriteU8(std::uint8_t v);
  void WriteU16(std::uint16_t v);
  void WriteU32(std::uint32_t v);
  void WriteI16(std::int16_t v) { WriteU16(static_cast<std::uint16_t>(v)); }
  void WriteI32(std::int32_t v) { WriteU32(static_cast<std::uint32_t>(v)); }

  // A string with a one-byte length (at most 255 characters; longer text is
  // cut). A length of 0 gives the empty string.
  std::string ReadStr();
  void WriteStr(std::string_view text);
  // A string with a 16-bit length, for texts that may be longer (paths).
  // A length above `max_length` or beyond the stream's end is an error.
  std::string ReadLongStr(std::size_t max_length);
  void WriteLongStr(std::string_view text);

  // A 16-bit count of items that take at least `min_item_bytes` each: above
  // `max_count`, or more than the rest of the stream can hold, is a format
  // error and gives 0.
  std::size_t ReadCount(std::size_t max_count, std::size_t min_item_bytes);

  // --- links between objects read side by side ---
  // An object that refers to a peer (another child of the same owner) reads
  // the peer's index and defers the link: the owner opens a scope before
  // reading its children and closes it with them, which runs every deferred
  // link of the scope with the children in order. A scope closed on a failed
  // stream drops its links unrun (the objects that made them are gone).
  // Without an open scope a link runs at once with no peers.
  using LinkFixup = std::function<void(std::span<TStreamable* const> peers)>;
  void OpenPeerScope();
  void DeferLink(LinkFixup fixup);
  void ClosePeerScope(std::span<TStreamable* const> peers);

  // --- nesting of objects (Get) ---
  // False, with a format error, once objects nest deeper than kMaxDepth.
  static constexpr int kMaxDepth = 24;
  bool EnterObject();
  void LeaveObject() { --depth_; }

 protected:
  // Moves up to out.size() bytes; returns how many were read. A short read
  // is a read error for TStream.
  virtual std::size_t DoRead(std::span<std::uint8_t> out) = 0;
  // Writes all bytes or returns false.
  virtual bool DoWrite(std::span<const std::uint8_t> bytes) = 0;

 private:
  // `length` bytes as text; empty when the stream cannot give them all.
  std::string ReadText(std::size_t length);
  StreamStatus status_ = StreamStatus::kOk;
  std::vector<std::vector<LinkFixup>> scopes_;
  int depth_ = 0;
};

}  // namespace vx::ui

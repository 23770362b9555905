#pragma once
// TBufStream: a stream over a file, read or written through a buffer of
// 1024 bytes. It opens the file when made and closes it when destroyed,
// writing out what the buffer still holds. A file that cannot be opened
// leaves the stream failed (openError): reads give zeros, writes are dropped.

#include <array>
#include <cstdint>
#include <string>

#include "ui/streams/stream.h"

namespace vx::ui {

enum class StreamMode : std::uint8_t {
  kOpenRead,  // an existing file, for reading
  kCreate,    // a new file, or an existing one emptied, for writing
};

class TBufStream : public TStream {
 public:
  static constexpr std::size_t kBufferSize = 1024;

  // `path` is the file's name as the system takes it.
  TBufStream(const std::string& path, StreamMode mode);
  ~TBufStream() override;

  // Writes out the buffer; false (with a write error) when the file refuses it.
  bool Flush();
  // Flushes and closes the file; false when anything written was lost.
  bool Close();
  std::optional<std::size_t> Remaining() const override;

 protected:
  std::size_t DoRead(std::span<std::uint8_t> out) override;
  bool DoWrite(std::span<const std::uint8_t> bytes) override;

 private:
  bool Fill();

  int fd_ = -1;
  StreamMode mode_;
  std::array<std::uint8_t, kBufferSize> buffer_{};
  std::size_t begin_ = 0;      // reading: next byte in the buffer
  std::size_t end_ = 0;        // reading: bytes in the buffer; writing: bytes waiting
  std::size_t file_left_ = 0;  // reading: bytes of the file not yet in the buffer
};

}  // namespace vx::ui

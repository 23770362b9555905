#pragma once
// TMemoryStream: a stream over bytes held in memory. Writing appends at the
// position (overwriting what is there); reading starts at the beginning.

#include <cstdint>
#include <span>
#include <vector>

#include "ui/streams/stream.h"

namespace vx::ui {

class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;
  // A stream that reads a copy of `bytes`.
  explicit TMemoryStream(std::span<const std::uint8_t> bytes) : bytes_(bytes.begin(), bytes.end()) {}

  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  std::size_t Position() const { return position_; }
  void Seek(std::size_t position) { position_ = position < bytes_.size() ? position : bytes_.size(); }
  std::optional<std::size_t> Remaining() const override { return bytes_.size() - position_; }

 protected:
  std::size_t DoRead(std::span<std::uint8_t> out) override;
  bool DoWrite(std::span<const std::uint8_t> bytes) override;

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

}  // namespace vx::ui

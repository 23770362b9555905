#pragma once
// Random access to the bytes of a dictionary file. The lookup reads only the
// few small windows it needs through this interface, so the file is never
// held in memory; tests and the fuzzer hand it bytes kept in memory instead.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vx {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual std::uint64_t Size() const = 0;
  // Fills `out` with the bytes at `offset`. Callers ask only for ranges inside
  // Size(); false means the bytes could not be read (an I/O error).
  virtual bool ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const = 0;
};

// Bytes held by the caller; the view must outlive the source.
class MemoryByteSource final : public ByteSource {
 public:
  explicit MemoryByteSource(std::string_view bytes) : bytes_(bytes) {}
  std::uint64_t Size() const override { return bytes_.size(); }
  bool ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const override;

 private:
  std::string_view bytes_;
};

// A file opened read-only; closed when the object goes away.
class FileByteSource final : public ByteSource {
 public:
  // Opens a regular file; nullopt when it is missing, unreadable or not a
  // regular file (a directory or a device is never a dictionary).
  static std::optional<FileByteSource> Open(const std::string& path);
  FileByteSource(FileByteSource&& other) noexcept;
  FileByteSource& operator=(FileByteSource&& other) noexcept;
  FileByteSource(const FileByteSource&) = delete;
  FileByteSource& operator=(const FileByteSource&) = delete;
  ~FileByteSource() override;

  std::uint64_t Size() const override { return size_; }
  bool ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const override;

 private:
  FileByteSource(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
  int fd_ = -1;
  std::uint64_t size_ = 0;
};

}  // namespace vx

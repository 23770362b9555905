// links: vx_dictionary vx_text
// Arbitrary bytes as a dictionary file. The first byte gives the length of
// the key to look up (taken from the bytes after it), the rest is the file.
// The search must not crash nor ask for a byte outside the file; and when
// the file is a sound dictionary (entries tiling the index in order, every
// record inside the file) it must give exactly what a walk of the index gives.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "dictionary/byte_source.h"
#include "dictionary/dictionary_format.h"
#include "dictionary/index_search.h"

namespace {

// Bytes in memory that stop the run on any request outside them.
class StrictSource final : public vx::ByteSource {
 public:
  explicit StrictSource(std::string_view bytes) : bytes_(bytes) {}
  std::uint64_t Size() const override { return bytes_.size(); }
  bool ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const override {
    if (offset > bytes_.size() || out.size() > bytes_.size() - offset) __builtin_trap();
    if (!out.empty()) std::memcpy(out.data(), bytes_.data() + offset, out.size());
    return true;
  }

 private:
  std::string_view bytes_;
};

std::uint32_t Offset(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= std::uint32_t{static_cast<std::uint8_t>(bytes[at + i])} << (8 * i);
  return value;
}

// The whole dictionary read by walking its index, or nullopt when the file
// is not a sound dictionary.
std::optional<std::map<std::string, std::string>> Walk(std::string_view file) {
  std::map<std::string, std::string> words;
  std::size_t pos = 0;
  std::size_t index_end = file.size();
  std::string previous;
  while (pos < index_end) {
    if (file[pos] != '\0') return std::nullopt;
    const std::size_t end = file.find_first_of(std::string_view("\0\1", 2), pos + 1);
    if (end == std::string_view::npos || file[end] != '\1' || end == pos + 1 || end + 5 > index_end)
      return std::nullopt;
    std::string key(file.substr(pos + 1, end - pos - 1));
    const std::uint32_t offset = Offset(file, end + 1);
    if (words.empty()) {
      index_end = offset;
      if (index_end < end + 5 || index_end > file.size()) return std::nullopt;
    } else if (!vx::KeyLess(previous, key)) {
      return std::nullopt;
    }
    if (offset < index_end || offset >= file.size()) return std::nullopt;
    const std::size_t length = static_cast<std::uint8_t>(file[offset]);
    if (length > file.size() - offset - 1) return std::nullopt;
    words[key] = std::string(file.substr(offset + 1, length));
    previous = key;
    pos = end + 5;
  }
  if (words.empty()) return std::nullopt;
  return words;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t key_length = std::min<std::size_t>(input[0] % 61, size - 1);
  const std::string key(input.substr(1, key_length));
  const std::string_view file = input.substr(1 + key_length);

  StrictSource source(file);
  std::string translation;
  const vx::SearchResult result = vx::FindTranslation(source, key, translation);
  if (result != vx::SearchResult::kFound && !translation.empty()) __builtin_trap();

  if (const auto words = Walk(file)) {
    const auto it = words->find(key);
    const bool found = result == vx::SearchResult::kFound;
    if (found != (it != words->end())) __builtin_trap();
    if (found && translation != it->second) __builtin_trap();
  }
  // Every key of a sound file is found by the search.
  if (const auto words = Walk(file)) {
    for (const auto& [word, text] : *words) {
      if (vx::FindTranslation(source, word, translation) != vx::SearchResult::kFound || translation != text)
        __builtin_trap();
    }
  }
  return 0;
}

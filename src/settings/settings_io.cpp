#include <fstream>
#include <iterator>

#include "settings/replace_file.h"
#include "settings/settings_file.h"

namespace vx {
namespace {

// Longest file the items can fill: 255-byte palette and selection, a history
// length of 0xFFFF and the 16 fixed bytes. Anything beyond is never read.
constexpr std::size_t kLongestFile = 1 + 255 + 1 + 255 + 2 + 0xFFFF + 2 + 1 + 5;

}  // namespace

std::optional<SettingsRecord> ReadSettingsFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::vector<std::uint8_t> bytes(kLongestFile);
  file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  return ReadSettings(bytes);
}

bool WriteSettingsFile(const std::string& path, const SettingsRecord& record) {
  return WriteFileReplacing(path, WriteSettings(record));
}

}  // namespace vx

// links: vx_settings
// Reads arbitrary bytes as a settings file. Whatever is read must write back
// to a file that reads as the same record.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "settings/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto record = vx::ReadSettings(std::span(data, size));
  if (!record) return 0;
  const auto again = vx::ReadSettings(vx::WriteSettings(*record));
  if (!again || !(*again == *record)) std::abort();
  return 0;
}

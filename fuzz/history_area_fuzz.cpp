// links: vx_ui_controls
// The history area comes from the settings file: whatever it holds, loading
// must keep the store well formed, within 1024 bytes, and stable when saved
// and loaded again; adding entries afterwards must keep it so.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "ui/controls/history_store.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

void CheckWellFormed(const vx::ui::HistoryStore& store) {
  const auto area = store.Area();
  Check(!area.empty() && area.size() <= vx::ui::HistoryStore::kCapacity && area[0] == 0);
  vx::ui::HistoryStore copy;
  Check(copy.LoadArea(area));
  Check(std::vector<std::uint8_t>(copy.Area().begin(), copy.Area().end()) ==
        std::vector<std::uint8_t>(area.begin(), area.end()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vx::ui::HistoryStore store;
  store.LoadArea(std::span<const std::uint8_t>(data, size));
  CheckWellFormed(store);
  // Use the input's first bytes once more as entries to add.
  for (std::size_t i = 0; i + 2 <= size && i < 64; i += 2) {
    const auto length = static_cast<std::size_t>(data[i + 1]);
    store.Add(data[i], std::string_view(reinterpret_cast<const char*>(data), std::min(length, size)));
    CheckWellFormed(store);
    Check(store.Count(data[i]) >= 1 || length == 0 || size == 0);
  }
  return 0;
}

#pragma once
// The history lists of all input lines, kept in one byte area exactly as the
// settings file stores it, so saving and loading is a copy of the bytes.

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vx::ui {

// Layout of the area: one zero byte, then the entries newest first, each a
// zero byte, the number of its list (1 byte) and a length-prefixed CP866
// text. All lists share the area; it never grows beyond kCapacity bytes.
class HistoryStore {
 public:
  static constexpr std::size_t kCapacity = 1024;
  static constexpr std::size_t kMaxText = 255;

  HistoryStore() { Clear(); }

  // Records text as the newest entry of list id. An equal entry of the same
  // list moves to the front instead of being repeated; the oldest entries of
  // any list are dropped until the new one fits. Empty text is not recorded;
  // longer text than kMaxText is cut.
  void Add(std::uint8_t id, std::string_view text);

  // Number of entries of list id.
  int Count(std::uint8_t id) const;
  // The index-th entry of list id, newest first from 0; empty when there is none.
  std::string Entry(std::uint8_t id, int index) const;
  // All entries of list id, newest first.
  std::vector<std::string> Entries(std::uint8_t id) const;

  // The bytes in use, leading zero byte included (at least one byte).
  std::span<const std::uint8_t> Area() const { return area_; }

  // Replaces the area by bytes read from the settings file. Only whole, well
  // formed entries that fit into kCapacity are kept; a missing leading zero
  // byte rejects everything. Returns false when anything was dropped.
  bool LoadArea(std::span<const std::uint8_t> bytes);

  // The lists of lines that hold UTF-8 (LineData::kUtf8). Their texts are
  // kept in memory as they are, newest first; a text that code page 866 can
  // hold is recorded in the area as well, so the settings file keeps it.
  // Utf8Entries lists the memory's texts, then the area's texts of the list
  // (as UTF-8) that the memory does not hold.
  void AddUtf8(std::uint8_t id, std::string_view utf8);
  std::vector<std::string> Utf8Entries(std::uint8_t id) const;

  // Forgets every list.
  void Clear() {
    area_.assign(1, 0);
    utf8_lists_.clear();
  }

 private:
  struct Span {
    std::size_t offset;
    std::size_t size;
  };
  std::vector<Span> EntriesOf(std::uint8_t id) const;
  void DropOldestUntilFree(std::size_t needed);

  std::vector<std::uint8_t> area_;
  std::map<std::uint8_t, std::vector<std::string>> utf8_lists_;
};

// The program's history lists: the one store that every history view uses
// and that the settings file saves and loads.
HistoryStore& HistoryLists();

}  // namespace vx::ui

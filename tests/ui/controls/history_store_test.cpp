/*
 * Exercises HistoryStore, which keeps all history lists in one byte area: a leading zero byte,
 * then entries of zero, list number, length and text, newest first. Adding a text moves an equal
 * entry of the same list to the front, and oldest entries of any list are dropped to keep the area
 * within 1024 bytes. LoadArea replaces the area with saved bytes, keeping only whole entries, and
 * reports whether nothing was cut.
 */
#include "ui/controls/history_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vx::ui {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies the area so gtest can compare and print it as a byte vector.
Bytes AreaOf(const HistoryStore& store) { return {store.Area().begin(), store.Area().end()}; }

TEST(HistoryStore, EmptyAreaIsOneZeroByte) {
  HistoryStore store;
  EXPECT_EQ(AreaOf(store), Bytes{0});
  EXPECT_EQ(store.Count(0), 0);
  EXPECT_EQ(store.Entry(0, 0), "");
}

TEST(HistoryStore, EntriesAreStoredNewestFirstInTheSettingsFileLayout) {
  HistoryStore store;
  store.Add(0, "ab");
  store.Add(1, "x");
  store.Add(0, "cde");
  // Each entry costs three header bytes plus its text: "cde" of list 0 is 0, 0, 3, 'c', 'd', 'e'.
  // The newest entry comes right after the leading zero.
  EXPECT_EQ(AreaOf(store), (Bytes{0, 0, 0, 3, 'c', 'd', 'e', 0, 1, 1, 'x', 0, 0, 2, 'a', 'b'}));
  EXPECT_EQ(store.Entries(0), (std::vector<std::string>{"cde", "ab"}));
  EXPECT_EQ(store.Entries(1), (std::vector<std::string>{"x"}));
  EXPECT_EQ(store.Count(2), 0);
}

TEST(HistoryStore, RepeatedTextMovesToTheFrontOfItsOwnListOnly) {
  HistoryStore store;
  store.Add(0, "one");
  store.Add(0, "two");
  store.Add(5, "one");
  store.Add(0, "one");
  EXPECT_EQ(store.Entries(0), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(store.Entries(5), (std::vector<std::string>{"one"}));
  // The repeated "one" of list 0 was moved rather than added, so three entries remain: one leading
  // byte, three headers and nine text bytes.
  EXPECT_EQ(store.Area().size(), 1u + 3 * 3 + 3 + 3 + 3);
}

TEST(HistoryStore, EmptyTextIsNotRecordedAndLongTextIsCut) {
  HistoryStore store;
  store.Add(3, "");
  EXPECT_EQ(store.Count(3), 0);
  store.Add(3, std::string(300, 'q'));
  // The length is a single byte, so text is cut to 255 characters.
  EXPECT_EQ(store.Entry(3, 0), std::string(255, 'q'));
}

TEST(HistoryStore, OldestEntriesOfAnyListAreDroppedToStayWithin1024Bytes) {
  HistoryStore store;
  // Entries of 100 characters take 103 bytes: nine fit after the leading byte (928 bytes).
  for (int i = 0; i < 9; ++i) store.Add(static_cast<std::uint8_t>(i % 2), std::string(100, char('a' + i)));
  EXPECT_EQ(store.Area().size(), 928u);
  // 928 + 103 = 1031 exceeds 1024, so the oldest entry, "a" of list 0, goes even though list 7 is
  // the one growing.
  store.Add(7, std::string(100, 'z'));  // 1031 bytes would be too many
  EXPECT_EQ(store.Area().size(), 928u);
  EXPECT_EQ(store.Entry(7, 0), std::string(100, 'z'));
  EXPECT_EQ(store.Entries(0).back(), std::string(100, 'c'));  // "a" (list 0) was the oldest
  store.Add(7, std::string(255, 'y'));                        // 258 bytes push out "b" and "c"
  // 928 + 258 = 1186; dropping "b" leaves 1083, still too many, and dropping "c" leaves 980.
  EXPECT_EQ(store.Area().size(), 928u - 2 * 103 + 258);
  EXPECT_EQ(store.Entries(7), (std::vector<std::string>{std::string(255, 'y'), std::string(100, 'z')}));
  EXPECT_EQ(store.Entries(0).back(), std::string(100, 'e'));
  EXPECT_EQ(store.Entries(1).back(), std::string(100, 'd'));
}

TEST(HistoryStore, FillsTheAreaExactlyToCapacity) {
  HistoryStore store;
  store.Add(1, std::string(255, 'a'));  // 258
  store.Add(1, std::string(255, 'b'));  // 516
  store.Add(1, std::string(255, 'c'));  // 774
  store.Add(1, std::string(246, 'd'));  // 1023 + leading byte = 1024
  EXPECT_EQ(store.Area().size(), 1024u);
  EXPECT_EQ(store.Count(1), 4);
  // "e" needs 4 bytes; 1028 is too many, so the oldest "a" goes and the count stays at four, "b"
  // now last.
  store.Add(1, "e");
  EXPECT_EQ(store.Count(1), 4);
  EXPECT_EQ(store.Entry(1, 3), std::string(255, 'b'));
}

TEST(HistoryStore, SavedAreaLoadsBackUnchanged) {
  HistoryStore store;
  store.Add(10, "find me");
  store.Add(100, "C:\\TEXT.TXT");
  store.Add(0, "2+2");
  HistoryStore copy;
  EXPECT_TRUE(copy.LoadArea(store.Area()));
  EXPECT_EQ(AreaOf(copy), AreaOf(store));
  copy.Add(10, "again");
  EXPECT_EQ(copy.Entries(10), (std::vector<std::string>{"again", "find me"}));
}

// Each case first adds "old", which disappears in every case because loading replaces the whole
// area. Text past the end, a header cut short or an entry not starting with zero stops reading,
// and everything before it is kept.
TEST(HistoryStore, DamagedAreasAreClippedToTheirWholeEntries) {
  struct Case {
    const char* name;
    Bytes input;
    Bytes kept;
    bool clean;
  };
  const std::vector<Case> cases = {
      {"empty", {}, {0}, false},
      {"no leading zero", {1, 0, 0, 1, 'a'}, {0}, false},
      {"just the leading zero", {0}, {0}, true},
      {"text runs past the end", {0, 0, 1, 1, 'a', 0, 2, 9, 'b'}, {0, 0, 1, 1, 'a'}, false},
      {"entry without its zero byte", {0, 0, 1, 1, 'a', 7, 2, 1, 'b'}, {0, 0, 1, 1, 'a'}, false},
      {"header cut short", {0, 0, 1, 1, 'a', 0, 2}, {0, 0, 1, 1, 'a'}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HistoryStore store;
    store.Add(4, "old");
    EXPECT_EQ(store.LoadArea(c.input), c.clean);
    EXPECT_EQ(AreaOf(store), c.kept);
  }
}

// Five entries of 253 bytes after the leading zero make 1266 bytes. Four make 1013 and fit, the
// fifth would pass 1024. The first entry in the area is the newest of list 2.
TEST(HistoryStore, OversizedAreaIsClippedToCapacity) {
  Bytes big{0};
  for (int i = 0; i < 5; ++i) {
    Bytes entry{0, 2, 250};
    entry.resize(253, static_cast<std::uint8_t>('0' + i));
    big.insert(big.end(), entry.begin(), entry.end());
  }
  HistoryStore store;
  EXPECT_FALSE(store.LoadArea(big));
  EXPECT_EQ(store.Area().size(), 1u + 4 * 253);
  EXPECT_EQ(store.Count(2), 4);
  EXPECT_EQ(store.Entry(2, 0), std::string(250, '0'));
}

}  // namespace
}  // namespace vx::ui

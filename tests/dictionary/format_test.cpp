// The bytes BuildDictionaryImage writes and the entries it refuses.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "dictionary/dictionary_format.h"

namespace vx {
namespace {

using namespace std::string_literals;

TEST(DictionaryImage, LaysOutSortedIndexThenRecordsInKeyOrder) {
  const std::string image = BuildDictionaryImage({{"B", "xy"}, {"A", ""}, {"AB", "z"}});
  // Index: three entries of 6 bytes plus their keys = 22 bytes; records follow.
  const std::string expected =
      "\0A\1\x16\0\0\0"s   // A  -> 22
      "\0AB\1\x17\0\0\0"s  // AB -> 23
      "\0B\1\x19\0\0\0"s   // B  -> 25
      "\0"
      "\1z"
      "\2xy"s;  // records in the same order
  EXPECT_EQ(image, expected);
}

TEST(DictionaryImage, OrdersKeysAsUnsignedBytesWithPrefixesFirst) {
  EXPECT_TRUE(KeyLess("HOUS", "HOUSE"));
  EXPECT_FALSE(KeyLess("HOUSE", "HOUS"));
  EXPECT_TRUE(KeyLess("Z", "\x80"));  // Cyrillic after Latin
  EXPECT_TRUE(KeyLess("", "A"));
  EXPECT_FALSE(KeyLess("A", "A"));
}

TEST(DictionaryImage, RefusesEntriesTheFormatCannotHold) {
  const std::vector<std::vector<DictionaryEntry>> bad = {
      {{"", "x"}}, {{"A\0B"s, "x"}}, {{"A\1B", "x"}}, {{"A", "x"}, {"A", "y"}}, {{"A", std::string(256, 'x')}},
  };
  for (const auto& entries : bad) {
    SCOPED_TRACE(entries.front().key);
    EXPECT_FALSE(CheckDictionaryEntries(entries).empty());
    EXPECT_THROW(BuildDictionaryImage(entries), std::invalid_argument);
  }
  EXPECT_EQ(CheckDictionaryEntries({{"A", std::string(255, 'x')}}), "");
}

}  // namespace
}  // namespace vx

#include <random>
#include <string>

#include <gtest/gtest.h>

#include "document/encoding.h"
#include "text/cp866.h"

namespace vx {
namespace {

// Long texts, so that the conversion runs through its 16-byte blocks, their
// edges and the character-at-a-time path between them: the result must be the
// reference conversion of every character, and a text that does not convert
// must come back byte for byte as it was.
TEST(Encoding, LongMixedTextsConvertLikeTheReference) {
  std::string letters[66];
  for (int i = 0; i < 32; ++i) {
    letters[i] = Cp866ToUtf8(std::string(1, static_cast<char>(0x80 + i)));                           // А-Я
    letters[32 + i] = Cp866ToUtf8(std::string(1, static_cast<char>(i < 16 ? 0xA0 + i : 0xD0 + i)));  // а-я
  }
  letters[64] = "\xD0\x81";  // Ё
  letters[65] = "\xD1\x91";  // ё
  const std::string others[] = {"\xE2\x95\x90", "\xC2\xB0", "\xE2\x84\x96", "\xC3\xA9", "\xD0",
                                "\x90",         "\xD1\xC0", "\xFF",         "\xD0\x8F", "\xD1\x90"};
  std::mt19937 random(11);
  for (int round = 0; round < 4000; ++round) {
    std::string file;
    const int count = static_cast<int>(random() % 120);
    const bool with_others = round % 3 == 0;
    for (int i = 0; i < count; ++i) {
      const unsigned pick = random() % 100;
      if (with_others && pick < 2)
        file += others[random() % std::size(others)];
      else if (pick < 45)
        file += letters[random() % std::size(letters)];
      else
        file += static_cast<char>(pick % 3 == 0 ? ' ' : 'a' + random() % 26);
    }
    std::string text = file;
    std::size_t size = text.size();
    const bool converted = ConvertUtf8ToCp866InPlace(text.data(), size);
    const Cp866Decoded reference = Utf8ToCp866(file);
    SCOPED_TRACE("round " + std::to_string(round));
    ASSERT_EQ(converted, reference.bad_position == 0);
    if (converted) {
      ASSERT_EQ(text.substr(0, size), reference.text);
    } else {
      ASSERT_EQ(size, file.size());
      ASSERT_EQ(text, file);
    }
  }
}

}  // namespace
}  // namespace vx

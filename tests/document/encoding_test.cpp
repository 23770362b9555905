/*
 * Checks that ParseEncodingName accepts each encoding under several spellings and in any case, and
 * rejects unknown names, the empty string and a trailing blank. It also checks that every name
 * EncodingName shows parses back to its encoding, and that only UTF-8 has no single-byte table.
 */
#include "document/encoding.h"

#include <string>

#include <gtest/gtest.h>

namespace vx {
namespace {

// Names as the command line takes them (any case) and as the program shows them.
TEST(Encoding, NamesAreParsedAndShown) {
  const struct {
    const char* name;
    std::optional<TextEncoding> encoding;
  } cases[] = {
      {"utf-8", TextEncoding::kUtf8},
      {"UTF8", TextEncoding::kUtf8},
      {"cp866", TextEncoding::kCp866},
      {"IBM866", TextEncoding::kCp866},
      {"Windows-1251", TextEncoding::kWindows1251},
      {"cp1251", TextEncoding::kWindows1251},
      {"KOI8-R", TextEncoding::kKoi8r},
      {"koi8r", TextEncoding::kKoi8r},
      {"latin1", std::nullopt},
      {"", std::nullopt},
      {"utf-8 ", std::nullopt},
      {"koi8-u", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ParseEncodingName(c.name), c.encoding);
  }
  for (const TextEncoding e :
       {TextEncoding::kUtf8, TextEncoding::kCp866, TextEncoding::kWindows1251, TextEncoding::kKoi8r}) {
    EXPECT_EQ(ParseEncodingName(EncodingName(e)), e);
    EXPECT_EQ(SingleByteOf(e).has_value(), e != TextEncoding::kUtf8);
  }
}

}  // namespace
}  // namespace vx

#include "text/base64.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

// RFC 4648's test vectors, bytes with the high bit set, and a UTF-8 text.
TEST(Base64, EncodesTheStandardVectors) {
  const struct {
    std::string_view in, out;
  } cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {"\xFF\xFE\xFD", "//79"},
      {"\xD0\x81\xD0\xBB\xD0\xBA\xD0\xB0", "0IHQu9C60LA="},  // "Ёлка"
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(EncodeBase64(c.in), c.out);
  }
}

}  // namespace
}  // namespace vx

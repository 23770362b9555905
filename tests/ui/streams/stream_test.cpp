// The stream primitives: byte layout, the error state at the end and on
// damaged lengths, and the buffered file stream.

#include "ui/streams/stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "ui/streams/buf_stream.h"
#include "ui/streams/memory_stream.h"

namespace vx::ui {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Numbers are written low byte first: 0x1234 becomes 34 12, and −2 as 16 bits becomes FE FF.
// WriteStr writes a one-byte length before the bytes, and WriteLongStr a two-byte length. An empty
// short string is just a zero length byte.
TEST(StreamTest, WritesLittleEndianNumbersAndLengthPrefixedStrings) {
  TMemoryStream out;
  out.WriteU8(0xAB);
  out.WriteU16(0x1234);
  out.WriteI16(-2);
  out.WriteU32(0x89ABCDEF);
  out.WriteStr("hi");
  out.WriteLongStr("abc");
  out.WriteStr("");
  const Bytes expected = {0xAB, 0x34, 0x12, 0xFE, 0xFF, 0xEF, 0xCD, 0xAB, 0x89, 2, 'h', 'i', 3, 0, 'a', 'b', 'c', 0};
  EXPECT_EQ(out.Bytes(), expected);

  TMemoryStream in(out.Bytes());
  EXPECT_EQ(in.ReadU8(), 0xAB);
  EXPECT_EQ(in.ReadU16(), 0x1234);
  EXPECT_EQ(in.ReadI16(), -2);
  EXPECT_EQ(in.ReadU32(), 0x89ABCDEFu);
  EXPECT_EQ(in.ReadStr(), "hi");
  // ReadLongStr's argument is the longest length it accepts; a length of 3 is within the limit of
  // 100.
  EXPECT_EQ(in.ReadLongStr(100), "abc");
  EXPECT_EQ(in.ReadStr(), "");
  EXPECT_TRUE(in.Ok());
  EXPECT_EQ(in.Remaining(), 0u);
}

// A one-byte length can hold at most 255, so only the first 255 of the 300 characters are written,
// and the stream stays Ok.
TEST(StreamTest, LongTextIsCutToWhatItsLengthCanSay) {
  TMemoryStream out;
  out.WriteStr(std::string(300, 'x'));
  TMemoryStream in(out.Bytes());
  EXPECT_EQ(in.ReadStr(), std::string(255, 'x'));
  EXPECT_TRUE(in.Ok());
}

// The first ReadU16 takes 01 02 and gives 0x0201. The second needs two bytes but only one is left,
// so it gives 0 and sets kReadError.
TEST(StreamTest, ReadingPastTheEndGivesZerosAndStaysFailed) {
  const Bytes data = {0x01, 0x02, 0x03};
  TMemoryStream in(data);
  EXPECT_EQ(in.ReadU16(), 0x0201);
  EXPECT_EQ(in.ReadU16(), 0) << "a partly available number reads as zero";
  EXPECT_EQ(in.Status(), StreamStatus::kReadError);
  // The byte that was left is not read by anything after the failure.
  EXPECT_EQ(in.ReadU8(), 0);
  EXPECT_EQ(in.ReadStr(), "");
  // Reset puts the stream back into the Ok state.
  in.Reset();
  EXPECT_TRUE(in.Ok());
}

// Error keeps only the first failure: the later kWriteError does not replace kFormatError, and the
// WriteU8(2) that comes after the failure adds no byte.
TEST(StreamTest, WritesAfterAFailureAreDropped) {
  TMemoryStream out;
  out.WriteU8(1);
  out.Error(StreamStatus::kFormatError);
  out.WriteU8(2);
  out.Error(StreamStatus::kWriteError);
  EXPECT_EQ(out.Bytes(), Bytes{1});
  EXPECT_EQ(out.Status(), StreamStatus::kFormatError) << "the first failure is kept";
}

// ReadCount reads a two-byte count. It fails and returns 0 when the count is above max, or when
// count × item is more than the bytes left. For example, {4,0,1,2,3} needs 4 bytes with 3 left,
// and 3 items of 2 bytes need 6 with 4 left. A huge count of 0xFFFF is within its max but has 1
// byte left. {5} cannot even hold the two-byte count.
TEST(StreamTest, LengthsAndCountsTheRestCannotHoldAreRefused) {
  const struct {
    const char* name;
    Bytes bytes;
    std::size_t max;
    std::size_t item;
    bool ok;
  } cases[] = {
      {"count fits", {3, 0, 1, 2, 3}, 10, 1, true},
      {"count above the limit", {11, 0, 1, 2, 3}, 10, 1, false},
      {"count beyond the stream", {4, 0, 1, 2, 3}, 10, 1, false},
      {"items of two bytes", {2, 0, 1, 2, 3, 4}, 10, 2, true},
      {"items of two bytes, one short", {3, 0, 1, 2, 3, 4}, 10, 2, false},
      {"huge count", {0xFF, 0xFF, 1}, 0xFFFF, 1, false},
      {"count cut short", {5}, 10, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TMemoryStream in(c.bytes);
    const std::size_t count = in.ReadCount(c.max, c.item);
    EXPECT_EQ(in.Ok(), c.ok);
    if (!c.ok) {
      EXPECT_EQ(count, 0u);
    }
    // The same bytes are read again as a long string, whose two-byte length plays the count. Its
    // Ok state is compared only where the items are single bytes, and a failed read must give an
    // empty string.
    TMemoryStream text(c.bytes);
    const std::string s = text.ReadLongStr(c.max);
    if (c.item == 1) {
      EXPECT_EQ(text.Ok(), c.ok);
    }
    if (!text.Ok()) {
      EXPECT_EQ(s, "");
    }
  }
}

// The length byte says 5, but only 2 bytes follow, so the read gives an empty string and fails the
// stream.
TEST(StreamTest, ShortStringLengthBeyondTheEndFails) {
  const Bytes data = {5, 'a', 'b'};
  TMemoryStream in(data);
  EXPECT_EQ(in.ReadStr(), "");
  EXPECT_FALSE(in.Ok());
}

TEST(BufStreamTest, WritesAndReadsAcrossManyBuffers) {
  test::TempDir dir;
  const std::string path = dir.Path("data.bin");
  // Three full buffers plus 17 bytes leave the last buffer only partly filled. The i / 256 term
  // keeps the byte pattern from repeating every 256 bytes.
  Bytes data(3 * TBufStream::kBufferSize + 17);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
  {
    TBufStream out(path, StreamMode::kCreate);
    // Odd-sized pieces cross the buffer's edges at different places.
    for (std::size_t at = 0; at < data.size();) {
      // Pieces of 1 to 301 bytes are written, and later pieces of 1 to 577 bytes are read, so the
      // two sides cross buffer edges at different places.
      const std::size_t n = std::min<std::size_t>(1 + at % 301, data.size() - at);
      out.Write(std::span(data).subspan(at, n));
      at += n;
    }
    EXPECT_TRUE(out.Ok());
  }  // the destructor writes out what the buffer still holds
  TBufStream in(path, StreamMode::kOpenRead);
  EXPECT_EQ(in.Remaining(), data.size());
  Bytes back(data.size());
  for (std::size_t at = 0; at < back.size();) {
    const std::size_t n = std::min<std::size_t>(1 + at % 577, back.size() - at);
    in.Read(std::span(back).subspan(at, n));
    at += n;
  }
  EXPECT_TRUE(in.Ok());
  EXPECT_EQ(back, data);
  // Once all the data has been read, one byte more reads as 0 with kReadError.
  EXPECT_EQ(in.ReadU8(), 0);
  EXPECT_EQ(in.Status(), StreamStatus::kReadError);
}

TEST(BufStreamTest, CreatingEmptiesAnExistingFile) {
  test::TempDir dir;
  const std::string path = dir.Write("old.bin", "previous contents");
  {
    TBufStream out(path, StreamMode::kCreate);
    out.WriteStr("new");
    // Close reports success. The file then holds only the length byte and "new"; the previous
    // contents are gone.
    EXPECT_TRUE(out.Close());
  }
  EXPECT_EQ(test::ReadFile(path), std::string("\x03new"));
}

// After a failed open, the status is kOpenError, reads give 0, and a write leaves the status as it
// was.
TEST(BufStreamTest, WhatCannotBeOpenedReadsAsZerosAndTakesNothing) {
  test::TempDir dir;
  const struct {
    const char* name;
    std::string path;
    StreamMode mode;
  } cases[] = {
      {"missing file", dir.Path("missing.bin"), StreamMode::kOpenRead},
      {"a directory", dir.Path().string(), StreamMode::kOpenRead},
      {"file in a missing directory", dir.Path("none/new.bin"), StreamMode::kCreate},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TBufStream s(c.path, c.mode);
    EXPECT_EQ(s.Status(), StreamStatus::kOpenError);
    EXPECT_EQ(s.ReadU32(), 0u);
    s.WriteU32(7);
    EXPECT_EQ(s.Status(), StreamStatus::kOpenError);
  }
}

}  // namespace
}  // namespace vx::ui

// Loads and saves of large files report their progress in chunks, and a
// progress callback that says stop leaves the document and the file as they were.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/document.h"
#include "document/file_io.h"
#include "test_support.h"

namespace vx {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::WriteFile;

struct Report {
  std::uint64_t done;
  std::uint64_t total;
};

// About 20 MiB of UTF-8 Russian lines with CR LF ends: every pass of a load
// (reading, converting, the line index) spans a few chunks.
std::string LargeUtf8Text() {
  // 67 bytes: the 8 MiB chunk borders fall inside a two-byte letter.
  const std::string line = "строка текста для проверки, a line of text\r\n";
  std::string bytes;
  bytes.reserve((std::size_t{20} << 20) + line.size());
  while (bytes.size() < (std::size_t{20} << 20)) bytes += line;
  return bytes;
}

TEST(FileProgress, LoadReportsEveryPassInOrderUpToTheWhole) {
  test::TempDir dir;
  const std::string bytes = LargeUtf8Text();
  const std::string path = dir.Path("big.txt");
  WriteFile(path, bytes);
  std::vector<Report> reports;
  Document doc;
  ASSERT_TRUE(doc.Load(path,
                       [&](std::uint64_t done, std::uint64_t total) {
                         reports.push_back({done, total});
                         return true;
                       })
                  .Ok());
  ASSERT_GE(reports.size(), 6u);
  for (std::size_t i = 0; i < reports.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(reports[i].total, 3 * bytes.size());
    if (i > 0) {
      EXPECT_GT(reports[i].done, reports[i - 1].done);
    }
  }
  // Each pass reports within its third; the last report is the whole.
  EXPECT_LE(reports.front().done, bytes.size());
  EXPECT_EQ(reports.back().done, reports.back().total);
  EXPECT_EQ(doc.Format().encoding, TextEncoding::kUtf8);
  EXPECT_EQ(doc.Format().line_ends, LineEnds::kCrlf);
  EXPECT_EQ(doc.Buffer().LineCount(), static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
  // Chunked conversion gives the same text as the one-pass load.
  Document plain;
  ASSERT_TRUE(plain.Load(path).Ok());
  EXPECT_TRUE(doc.Buffer().Text(0, doc.size()) == plain.Buffer().Text(0, plain.size()));
}

TEST(FileProgress, StoppingALoadInAnyPassLeavesTheDocumentAsItWas) {
  test::TempDir dir;
  const std::string bytes = LargeUtf8Text();
  const std::string path = dir.Path("big.txt");
  WriteFile(path, bytes);
  // Stop in the reading, the converting and the line index pass.
  for (const std::uint64_t third : {0, 1, 2}) {
    SCOPED_TRACE(third);
    Document doc("прежний текст\n");
    doc.Insert(0, "x");  // an unsaved edit the failed load must keep
    const FileResult result =
        doc.Load(path, [&](std::uint64_t done, std::uint64_t total) { return done <= third * total / 3 + total / 6; });
    EXPECT_EQ(result.error, FileError::kCancelled);
    EXPECT_EQ(doc.Buffer().Text(0, doc.size()), "xпрежний текст\n");
    EXPECT_TRUE(doc.Modified());
  }
}

TEST(FileProgress, StoppingASaveKeepsTheOldFileAndLeavesNoTemporary) {
  test::TempDir dir;
  const std::string path = dir.Path("big.txt");
  WriteFile(path, "old\n");
  const std::string text(std::size_t{20} << 20, 'a');
  Document doc(text);
  doc.Insert(0, "b");  // modified: a stopped save leaves it so
  std::uint64_t last_done = 0, last_total = 0;
  const FileProgress stop_at_half = [&](std::uint64_t done, std::uint64_t total) {
    last_done = done;
    last_total = total;
    return done < total / 2;
  };
  EXPECT_EQ(doc.Save(path, {}, stop_at_half).error, FileError::kCancelled);
  EXPECT_EQ(last_total, doc.size());
  EXPECT_GE(last_done, last_total / 2);
  EXPECT_EQ(ReadFile(path), "old\n");
  EXPECT_FALSE(fs::exists(dir.Path("big.BAK")));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path("")), fs::directory_iterator()), 1);
  EXPECT_TRUE(doc.Modified());

  const FileProgress watch = [&](std::uint64_t done, std::uint64_t total) {
    last_done = done;
    return total == doc.size();
  };
  ASSERT_TRUE(doc.Save(path, {}, watch).Ok());
  EXPECT_EQ(last_done, doc.size());
  EXPECT_EQ(ReadFile(path), "b" + text);
}

}  // namespace
}  // namespace vx

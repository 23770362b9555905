// Files in each encoding through Document::Load and Save: detected or given,
// saved back byte for byte; a save the encoding cannot hold writes nothing,
// and an emergency copy of such a text is written in UTF-8.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "document/document.h"
#include "document/emergency_copy.h"
#include "document/single_byte_text.h"
#include "test_support.h"

namespace vx {
namespace {

using test::ReadFile;
using test::WriteFile;

const std::string kProse = "Утром шёл снег, и дорога к станции стала белой.\r\nМы ждали поезда почти час.\r\n";

std::string Encoded(SingleByteEncoding encoding, std::string_view utf8) {
  std::string out;
  EXPECT_TRUE(AppendSingleByte(out, encoding, utf8));
  return out;
}

TEST(FileEncoding, EachEncodingIsDetectedAndSavedBackByteForByte) {
  test::TempDir dir;
  const struct {
    TextEncoding encoding;
    std::string bytes;
  } files[] = {
      {TextEncoding::kUtf8, kProse},
      {TextEncoding::kUtf8, "\xEF\xBB\xBF" + kProse},
      {TextEncoding::kCp866, Encoded(SingleByteEncoding::kCp866, kProse)},
      {TextEncoding::kWindows1251, Encoded(SingleByteEncoding::kWindows1251, kProse)},
      {TextEncoding::kKoi8r, Encoded(SingleByteEncoding::kKoi8r, kProse)},
  };
  for (const auto& f : files) {
    SCOPED_TRACE(std::string(EncodingName(f.encoding)));
    const std::string path = dir.Write("prose.txt", f.bytes);
    Document doc;
    ASSERT_TRUE(doc.Load(path).Ok());
    EXPECT_EQ(doc.Format().encoding, f.encoding);
    EXPECT_EQ(doc.Format().line_ends, LineEnds::kCrlf);
    EXPECT_EQ(doc.Buffer().Text(), "Утром шёл снег, и дорога к станции стала белой.\nМы ждали поезда почти час.\n");
    ASSERT_TRUE(doc.Save(path).Ok());
    EXPECT_EQ(ReadFile(path), f.bytes);
    // An edit is written in the file's encoding and line ends, after the mark.
    doc.Insert(0, "Ёж\n");
    ASSERT_TRUE(doc.Save(path).Ok());
    const std::size_t mark = doc.Format().byte_order_mark ? 3 : 0;
    const std::string added =
        f.encoding == TextEncoding::kUtf8 ? "Ёж\r\n" : Encoded(*SingleByteOf(f.encoding), "Ёж\r\n");
    EXPECT_EQ(ReadFile(path), f.bytes.substr(0, mark) + added + f.bytes.substr(mark));
  }
}

TEST(FileEncoding, AGivenEncodingIsReadAndKeptForSaving) {
  test::TempDir dir;
  const std::string bytes = Encoded(SingleByteEncoding::kWindows1251, "Привет\n");
  const std::string path = dir.Write("w.txt", bytes);
  Document doc;
  ASSERT_TRUE(doc.Load(path, {}, TextEncoding::kKoi8r).Ok());
  EXPECT_EQ(doc.Format().encoding, TextEncoding::kKoi8r);
  EXPECT_EQ(doc.Buffer().Text(), "оПХБЕР\n");
  ASSERT_TRUE(doc.Save(path).Ok());
  EXPECT_EQ(ReadFile(path), bytes);
}

TEST(FileEncoding, ATextTheEncodingCannotHoldIsNeverSavedInIt) {
  test::TempDir dir;
  const std::string bytes = Encoded(SingleByteEncoding::kWindows1251, "Привет\n");
  const std::string path = dir.Write("w.txt", bytes);
  Document doc;
  ASSERT_TRUE(doc.Load(path).Ok());
  doc.Insert(0, "═");  // Windows-1251 has no box drawing
  EXPECT_FALSE(doc.Fits(TextEncoding::kWindows1251));
  EXPECT_TRUE(doc.Fits(TextEncoding::kCp866));
  EXPECT_EQ(doc.Save(path).error, FileError::kUnencodable);
  EXPECT_EQ(ReadFile(path), bytes);
  EXPECT_TRUE(doc.Modified());
  // No one is there to ask when an emergency copy is written: it is UTF-8.
  const EmergencyCopyResult copy = SaveEmergencyCopy(path, doc.Buffer(), doc.Format(), "");
  EXPECT_EQ(copy.path, path + ".SAV");
  EXPECT_EQ(ReadFile(path + ".SAV"), "═Привет\n");
  // Saved in UTF-8, the text is whole.
  doc.SetEncoding(TextEncoding::kUtf8);
  ASSERT_TRUE(doc.Save(path).Ok());
  EXPECT_EQ(ReadFile(path), "═Привет\n");
}

}  // namespace
}  // namespace vx

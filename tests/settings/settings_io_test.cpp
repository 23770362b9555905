/*
 * Tests that WriteSettingsFile and ReadSettingsFile round-trip a SettingsRecord through a file in
 * a fresh temporary directory. Each failed write case here (a read-only file, a directory in the
 * name's place, a missing or unwritable folder, a file size limit hit part-way) must leave the
 * previous file's bytes unchanged and no extra folder entry. Reading gives nothing for a missing
 * or empty file, a directory or a FIFO. Each test starts and ends with the process state reset.
 */
#include <sys/stat.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "settings/settings_file.h"
#include "support/process_state.h"
#include "support/temp_dir.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

// A fresh directory per test, removed afterwards.
class SettingsFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override { test::ResetProcessState(); }
  void TearDown() override { test::ResetProcessState(); }
  std::string Path(const char* name = kSettingsFileName) const { return (dir_ / name).string(); }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    // Only the file name is kept, so comparisons do not depend on the temporary directory's random
    // name.
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename());
    return names;
  }
  static std::string Contents(const std::string& path) { return test::ReadFile(path); }

  // Records made with the same radix compare equal, so the radix alone shows which write a later
  // read returns.
  static SettingsRecord Sample(std::uint8_t radix) {
    SettingsRecord record;
    record.Palette.assign(127, 0x1E);
    record.Calc.Radix = radix;
    return record;
  }

  // temp_ is declared before dir_, so it is made first and dir_ can take its path; swapping the
  // two would read an unmade directory.
  test::TempDir temp_{"vx_settings_"};
  fs::path dir_ = temp_.Path();
};

TEST_F(SettingsFileOnDisk, WritesReplacesAndReadsBack) {
  ASSERT_TRUE(WriteSettingsFile(Path(), Sample(16)));
  ASSERT_TRUE(WriteSettingsFile(Path(), Sample(8)));
  EXPECT_EQ(ReadSettingsFile(Path()), Sample(8));
  EXPECT_EQ(Names(), std::vector<std::string>{kSettingsFileName});  // no temporary left over
}

TEST_F(SettingsFileOnDisk, MissingOrEmptyFileGivesNothing) {
  EXPECT_FALSE(ReadSettingsFile(Path()).has_value());
  // Makes a zero-byte file, which must also give no record.
  std::ofstream(Path()).close();
  EXPECT_FALSE(ReadSettingsFile(Path()).has_value());
  EXPECT_FALSE(ReadSettingsFile(dir_.string()).has_value());  // a directory
}

// A FIFO in the settings file's place counts as no file: reading it must not
// wait for a writer that never comes.
TEST_F(SettingsFileOnDisk, AFifoInItsPlaceIsNotWaitedFor) {
  ASSERT_EQ(::mkfifo(Path().c_str(), 0600), 0);
  // The read runs in a forked child killed by a 5-second alarm, so a read that blocks opening the
  // FIFO counts as failure instead of hanging the run.
  EXPECT_TRUE(test::FinishesInTime(5, [&] { return !ReadSettingsFile(Path()).has_value(); }));
}

TEST_F(SettingsFileOnDisk, ReadOnlyFileStaysAsItWas) {
  ASSERT_TRUE(WriteSettingsFile(Path(), Sample(16)));
  const std::string before = Contents(Path());
  // With no write right on the file, the write must fail even though the folder itself stays
  // writable.
  fs::permissions(Path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_FALSE(WriteSettingsFile(Path(), Sample(8)));
  EXPECT_EQ(Contents(Path()), before);
  EXPECT_EQ(Names().size(), 1u);
}

TEST_F(SettingsFileOnDisk, FailedWriteLeavesThePreviousFile) {
  ASSERT_TRUE(WriteSettingsFile(Path(), Sample(16)));
  const std::string before = Contents(Path());
  // A name that is a directory cannot be replaced, nor can a file in a
  // directory that does not exist be created.
  fs::create_directory(dir_ / "sub");
  EXPECT_FALSE(WriteSettingsFile(Path("sub"), Sample(8)));
  EXPECT_FALSE(WriteSettingsFile(Path("missing/varnelix.ini"), Sample(8)));
  EXPECT_EQ(Contents(Path()), before);
  if (::geteuid() != 0) {  // the superuser writes into any directory
    // Read and search rights only: the file can still be read, but no new entry can be made in the
    // folder.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(WriteSettingsFile(Path(), Sample(8)));
    fs::permissions(dir_, fs::perms::owner_all);
    EXPECT_EQ(Contents(Path()), before);
  }
}

using test::FileSizeLimit;

TEST_F(SettingsFileOnDisk, WriteThatFailsPartWayLeavesThePreviousFile) {
  ASSERT_TRUE(WriteSettingsFile(Path(), Sample(16)));
  const std::string before = Contents(Path());
  SettingsRecord big = Sample(8);
  // The test expects this record not to fit under the 1000-byte limit set below.
  big.History.assign(4000, 0);
  {
    // Sets RLIMIT_FSIZE and ignores SIGXFSZ, so the over-limit write returns an error instead of
    // ending the process; the block ends the limit before the contents are read back.
    FileSizeLimit full_disk(1000);
    EXPECT_FALSE(WriteSettingsFile(Path(), big));
  }
  EXPECT_EQ(Contents(Path()), before);
  EXPECT_EQ(Names().size(), 1u);
}

TEST_F(SettingsFileOnDisk, KeepsPermissionsAndWritesThroughALink) {
  ASSERT_TRUE(WriteSettingsFile(Path("real.ini"), Sample(16)));
  fs::permissions(Path("real.ini"), fs::perms::owner_read | fs::perms::owner_write);
  // The settings name becomes a relative link to real.ini, which has mode 0600.
  fs::create_symlink("real.ini", Path());
  ASSERT_TRUE(WriteSettingsFile(Path(), Sample(8)));
  // The write goes through the link: the link stays a link, and the target gets the new record and
  // keeps its 0600 mode.
  EXPECT_TRUE(fs::is_symlink(Path()));
  EXPECT_EQ(ReadSettingsFile(Path("real.ini")), Sample(8));
  EXPECT_EQ(fs::status(Path("real.ini")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
}  // namespace vx

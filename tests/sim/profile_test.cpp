/*
 * Tests SimProfile, which reads and writes ini settings through SimFiles into a CP932 file. Shared
 * ProfileCases set the counts and texts a read must give. Other tests check the bytes a write
 * leaves, and that a file which cannot be reached or read is reported rather than rewritten.
 */
#include <gtest/gtest.h>

#include "base/codepage.h"
#include "common/profile_cases.h"
#include "common/temp_folder.h"
#include "sim/sim_files.h"
#include "sim/sim_profile.h"

namespace tolvane::sim {
namespace {

constexpr char kFile[] = "C:\\Tolvane\\CommonFiles\\CommonSettings.ini";

class SimProfileTest : public ::testing::Test {
 protected:
  // Members are built in their declared order, so folder_ exists before files_ uses its path, and
  // files_ before profile_. The folders are created so the settings file can be written.
  SimProfileTest() : files_(folder_.Path()), profile_(files_) {
    files_.CreateFolder("C:");
    files_.CreateFolder("C:\\Tolvane");
    files_.CreateFolder("C:\\Tolvane\\CommonFiles");
  }

  testing::TempFolder folder_;
  SimFiles files_;
  SimProfile profile_;
};

TEST_F(SimProfileTest, BehavesAsTheSystemFunctions) {
  // Each case starts from no file, or from its initial text converted to CP932. It applies its
  // writes, then makes one read with the case's buffer size, checking the count returned and the
  // text.
  for (const testing::ProfileCase& c : testing::ProfileCases()) {
    files_.Remove(kFile);
    if (c.initial) files_.WriteBytes(kFile, Utf8ToCp932(*c.initial));
    for (const testing::ProfileWrite& write : c.writes) {
      EXPECT_EQ(profile_.WriteString(write.section, write.key, write.value, kFile),
                FileError::None)
          << c.name;
    }
    ProfileRead read = profile_.GetString(c.section, c.key, "", c.size, kFile);
    EXPECT_EQ(read.count, c.expectedCount) << c.name;
    EXPECT_EQ(read.text, c.expectedText) << c.name;
  }
}

TEST_F(SimProfileTest, WritesCp932WithCrLfLines) {
  profile_.WriteString("ShortCmd", "01", "L|LINE|線分", kFile);
  profile_.WriteString("ShortCmd", "02", "C|CIRCLE|円", kFile);
  // Writing key 01 again replaces its value where it stands, so 01 stays before 02.
  profile_.WriteString("ShortCmd", "01", "L|_LINE|線分", kFile);
  EXPECT_EQ(files_.ReadBytes(kFile),
            Utf8ToCp932("[ShortCmd]\r\n01=L|_LINE|線分\r\n02=C|CIRCLE|円\r\n"));
}

// Key j goes right after "k=1", the last line of [A], and before the blank line that separates [A]
// from [B].
TEST_F(SimProfileTest, AddsAKeyAfterTheSectionsLastLineNotAfterTheBlankOnes) {
  files_.WriteBytes(kFile, "[A]\r\nk=1\r\n\r\n[B]\r\nk=2\r\n");
  profile_.WriteString("A", "j", "3", kFile);
  EXPECT_EQ(files_.ReadBytes(kFile), "[A]\r\nk=1\r\nj=3\r\n\r\n[B]\r\nk=2\r\n");
}

TEST_F(SimProfileTest, AFileThatCannotBeWrittenIsReportedAndLeftAlone) {
  EXPECT_EQ(profile_.WriteString("S", "k", "v", "C:\\NoSuchFolder\\x.ini"),
            FileError::Unreachable);
  // A read from the missing folder returns 0 characters and reports the same Unreachable error.
  ProfileRead missing = profile_.GetString("S", "k", "", 1023, "C:\\NoSuchFolder\\x.ini");
  EXPECT_EQ(missing.count, 0);
  EXPECT_EQ(missing.fileError, FileError::Unreachable);
}

// A read that fails for a moment (a network folder that did not answer) must not turn the next
// write into a new file of one key, as the system's own write would.
TEST_F(SimProfileTest, AFileThatCannotBeReadIsToldApartAndNeverWritten) {
  // The read gives the default and reports Other; the write returns that same error instead of
  // replacing the file. Once the trouble is cleared, the file still holds both keys.
  files_.WriteBytes(kFile, "[S]\r\nk=1\r\nj=2\r\n");
  files_.MakeUnreadable(kFile, FileError::Other);
  ProfileRead read = profile_.GetString("S", "k", "default", 1023, kFile);
  EXPECT_EQ(read.text, "default");
  EXPECT_EQ(read.fileError, FileError::Other);
  EXPECT_EQ(profile_.WriteString("S", "k", "3", kFile), FileError::Other);
  files_.ClearTroubles();
  EXPECT_EQ(files_.ReadBytes(kFile), "[S]\r\nk=1\r\nj=2\r\n");
  EXPECT_EQ(profile_.GetString("S", "k", "", 1023, kFile).fileError, FileError::None);
}

}  // namespace
}  // namespace tolvane::sim

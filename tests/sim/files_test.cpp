/*
 * Tests SimFiles, which keeps Windows-style paths as real files under a temporary folder, with the
 * drive letter as a folder and names matched without regard to case. Reads report why they failed
 * as a FileError kind. Troubles set on a file or folder make reads or writes fail until
 * ClearTroubles. Each test builds its own folder, so nothing is shared between tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "common/temp_folder.h"
#include "sim/sim_files.h"

namespace tolvane::sim {
namespace {

TEST(SimFilesTest, MapsWindowsPathsWithoutRegardToCase) {
  testing::TempFolder folder;
  SimFiles files(folder.Path());
  // A folder is created only when its parent exists and it does not; the drive itself must be
  // created first.
  ASSERT_TRUE(files.CreateFolder("C:"));
  ASSERT_TRUE(files.CreateFolder("C:\\Tolvane"));
  EXPECT_FALSE(files.CreateFolder("C:\\Tolvane"));
  EXPECT_FALSE(files.CreateFolder("C:\\Missing\\Deeper"));
  ASSERT_TRUE(files.WriteBytes("C:\\Tolvane\\Layer.bin", "abc"));
  EXPECT_EQ(files.ReadBytes("c:\\TOLVANE\\layer.BIN"), "abc");
  // On disk the file keeps the case it was first written with, although reads ignore case.
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "C" / "Tolvane" / "Layer.bin"));
  EXPECT_FALSE(files.ReadBytes("C:\\Tolvane\\Missing.bin"));
}

// The second write replaces "long content" completely. The pattern "*.TXT" also matches "a.txt",
// and the list comes back sorted. Rename refuses to replace an existing file.
TEST(SimFilesTest, ReplacesWholeFilesAndListsByPattern) {
  testing::TempFolder folder;
  SimFiles files(folder.Path());
  files.CreateFolder("C:");
  files.CreateFolder("C:\\Batch");
  files.WriteBytes("C:\\Batch\\b.TXT", "long content");
  files.WriteBytes("C:\\Batch\\b.TXT", "new");
  files.WriteBytes("C:\\Batch\\a.txt", "");
  files.WriteBytes("C:\\Batch\\c.scr", "");
  EXPECT_EQ(files.ReadBytes("C:\\Batch\\b.TXT"), "new");
  EXPECT_EQ(files.List("C:\\Batch", "*.TXT"), (std::vector<std::string>{"a.txt", "b.TXT"}));
  EXPECT_TRUE(files.Rename("C:\\Batch\\c.scr", "C:\\Batch\\d.scr"));
  EXPECT_FALSE(files.Rename("C:\\Batch\\a.txt", "C:\\Batch\\b.TXT"));
  EXPECT_TRUE(files.Copy("C:\\Batch\\b.TXT", "C:\\Batch\\e.TXT"));
  EXPECT_TRUE(files.Remove("C:\\Batch\\b.TXT"));
  EXPECT_EQ(files.List("C:\\Batch", "*"),
            (std::vector<std::string>{"a.txt", "d.scr", "e.TXT"}));
}

TEST(SimFilesTest, AMissingFileIsNotAnUnreadableOne) {
  testing::TempFolder folder;
  SimFiles files(folder.Path());
  files.CreateFolder("C:");
  files.WriteBytes("C:\\Layer.bin", "abc");
  EXPECT_EQ(files.Read("C:\\Missing.bin").error, FileError::Missing);
  // A folder that is not there may be a network drive not yet connected: not a missing file.
  EXPECT_EQ(files.Read("C:\\NoFolder\\Layer.bin").error, FileError::Unreachable);
  EXPECT_EQ(files.Read("C:\\").error, FileError::AccessDenied);
  // The trouble is set through a differently cased path and still applies to the file. While it is
  // in use, writing and renaming both fail.
  files.MakeUnreadable("c:\\LAYER.bin", FileError::InUse);
  files.MakeUnwritable("c:\\LAYER.bin", FileError::InUse);
  FileRead held = files.Read("C:\\Layer.bin");
  EXPECT_FALSE(held.bytes);
  EXPECT_EQ(held.error, FileError::InUse);
  EXPECT_EQ(files.Write("C:\\Layer.bin", "new"), FileError::InUse);
  EXPECT_FALSE(files.Rename("C:\\Layer.bin", "C:\\Other.bin"));
  // Marking the folder read-only stops a new file from being created in it, and after
  // ClearTroubles the refused write has left no file behind.
  files.MakeUnwritable("C:\\", FileError::ReadOnly);
  EXPECT_EQ(files.Write("C:\\Smenu.bin", "new"), FileError::ReadOnly);
  files.ClearTroubles();
  EXPECT_EQ(files.Read("C:\\Layer.bin").bytes, "abc");
  EXPECT_FALSE(files.Exists("C:\\Smenu.bin"));
}

// A write killed before its rename leaves its temporary file; the next write of the same file
// removes it, and nothing that only looks like one.
TEST(SimFilesTest, AWriteRemovesTheTemporaryFilesThatInterruptedWritesLeft) {
  testing::TempFolder folder;
  SimFiles files(folder.Path());
  files.CreateFolder("C:");
  const std::vector<std::string> others = {
      "Layer.bin.tmp",           "Layer.bin.tv1234567.tmp",  "Layer.bin.tvABCDEFGH.tmp",
      "Layer.bin.tv00000001.txt", "Smenu.bin.tv00000001.tmp", "xLayer.bin.tv00000001.tmp"};
  for (const std::string& name : others) files.WriteBytes("C:\\" + name, "user's");
  for (const char* name : {"Layer.bin.tv00000001.tmp", "LAYER.BIN.TVdeadBEEF.TMP"}) {
    // These files are written straight to disk, beside SimFiles, as a killed write would leave
    // them.
    std::ofstream(folder.Path() / "C" / name) << "half a save";
  }
  ASSERT_EQ(files.Write("C:\\Layer.bin", "saved"), FileError::None);
  std::vector<std::string> expected = others;
  expected.push_back("Layer.bin");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(files.List("C:\\", "*"), expected);
}

}  // namespace
}  // namespace tolvane::sim

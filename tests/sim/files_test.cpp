#include <gtest/gtest.h>

#include <fstream>

#include "common/temp_folder.h"
#include "sim/sim_files.h"

namespace tolvane::sim {
namespace {

TEST(SimFilesTest, MapsWindowsPathsWithoutRegardToCase) {
  testing::TempFolder folder;
  SimFiles files(folder.Path());
  ASSERT_TRUE(files.CreateFolder("C:"));
  ASSERT_TRUE(files.CreateFolder("C:\\Tolvane"));
  EXPECT_FALSE(files.CreateFolder("C:\\Tolvane"));
  EXPECT_FALSE(files.CreateFolder("C:\\Missing\\Deeper"));
  ASSERT_TRUE(files.WriteBytes("C:\\Tolvane\\Layer.bin", "abc"));
  EXPECT_EQ(files.ReadBytes("c:\\TOLVANE\\layer.BIN"), "abc");
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "C" / "Tolvane" / "Layer.bin"));
  EXPECT_FALSE(files.ReadBytes("C:\\Tolvane\\Missing.bin"));
}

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

}  // namespace
}  // namespace tolvane::sim

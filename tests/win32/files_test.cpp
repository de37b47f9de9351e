// File operations on the system: whole-file replacement, listing, existence.
#include <gtest/gtest.h>

#include "base/codepage.h"
#include "tests/win32/temp_folder.h"
#include "win32/win_files.h"
#include "win32/windows_api.h"

namespace tolvane {
namespace {

using testing::TempFolder;

TEST(WinFiles, WriteReplacesTheWholeFileAndLeavesNothingElse) {
  TempFolder folder;
  WinFiles files;
  std::string path = folder.Path() + "Layer.bin";
  std::string bytes("\x01\x00\xFF layer", 9);

  ASSERT_TRUE(files.WriteBytes(path, std::string(5000, 'x')));
  ASSERT_TRUE(files.WriteBytes(path, bytes));

  EXPECT_EQ(files.ReadBytes(path), bytes);
  EXPECT_EQ(files.List(folder.Path(), "*"), std::vector<std::string>{"Layer.bin"});
}

TEST(WinFiles, AFailedWriteLeavesNoTemporaryFileBehind) {
  TempFolder folder;
  WinFiles files;
  // A folder cannot be replaced by a file; the temporary file is written before that shows.
  std::string occupied = folder.Path() + "Smenu.bin";
  ASSERT_TRUE(files.CreateFolder(occupied));

  EXPECT_FALSE(files.WriteBytes(occupied, "new"));
  EXPECT_FALSE(files.WriteBytes(folder.Path() + "missing\\Layer.bin", "new"));

  EXPECT_TRUE(files.List(folder.Path(), "*").empty());
  RemoveDirectoryA(occupied.c_str());
}

TEST(WinFiles, ListGivesMatchingFileNamesSortedWithoutFolders) {
  TempFolder folder;
  WinFiles files;
  for (const char* name : {"b.TXT", "a.txt", "c.vbs"}) {
    ASSERT_TRUE(files.WriteBytes(folder.Path() + name, name));
  }
  ASSERT_TRUE(files.CreateFolder(folder.Path() + "d.TXT"));

  EXPECT_EQ(files.List(folder.Path(), "*.TXT"), (std::vector<std::string>{"a.txt", "b.TXT"}));
  EXPECT_TRUE(files.List(folder.Path() + "missing", "*").empty());
  RemoveDirectoryA((folder.Path() + "d.TXT").c_str());
}

TEST(WinFiles, TellsFilesFromFoldersAndMissingOnes) {
  TempFolder folder;
  WinFiles files;
  std::string file = folder.Path() + "a.ini";
  ASSERT_TRUE(files.WriteBytes(file, ""));

  EXPECT_TRUE(files.Exists(file));
  EXPECT_FALSE(files.FolderExists(file));
  EXPECT_TRUE(files.FolderExists(folder.Path()));
  EXPECT_FALSE(files.Exists(folder.Path()));
  EXPECT_FALSE(files.Exists(file + "x"));
  EXPECT_FALSE(files.ReadBytes(file + "x"));
  EXPECT_FALSE(files.CreateFolder(folder.Path()));
}

TEST(WinFiles, CopyRenameAndRemove) {
  TempFolder folder;
  WinFiles files;
  std::string a = folder.Path() + "a.vbs";
  std::string b = folder.Path() + "b.vbs";
  std::string c = folder.Path() + "c.vbs";
  ASSERT_TRUE(files.WriteBytes(a, "first"));
  ASSERT_TRUE(files.WriteBytes(b, "second"));

  EXPECT_TRUE(files.Copy(a, b));
  EXPECT_EQ(files.ReadBytes(b), "first");
  EXPECT_TRUE(files.Rename(b, c));
  EXPECT_FALSE(files.Rename(a, c));
  EXPECT_TRUE(files.Remove(a));
  EXPECT_FALSE(files.Remove(a));
  EXPECT_EQ(files.List(folder.Path(), "*"), std::vector<std::string>{"c.vbs"});
}

TEST(WinFiles, JapaneseNamesUnderAJapaneseCodePage) {
  if (GetACP() != 932) GTEST_SKIP() << "the ANSI code page is " << GetACP() << ", not 932";
  TempFolder folder;
  WinFiles files;
  std::string subfolder = folder.Path() + "表示\\";
  ASSERT_TRUE(files.CreateFolder(subfolder));

  ASSERT_TRUE(files.WriteBytes(subfolder + "線分.TXT", "LINE"));

  EXPECT_EQ(files.ReadBytes(subfolder + "線分.TXT"), "LINE");
  EXPECT_EQ(files.List(subfolder, "*.TXT"), std::vector<std::string>{"線分.TXT"});
  EXPECT_TRUE(files.Remove(subfolder + "線分.TXT"));
  RemoveDirectoryA(Utf8ToCp932(subfolder).c_str());
}

}  // namespace
}  // namespace tolvane

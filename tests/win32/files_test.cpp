// File operations on the system: whole-file replacement, listing, existence.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/codepage.h"
#include "tests/win32/temp_folder.h"
#include "win32/win_files.h"
#include "win32/windows_api.h"

namespace tolvane {
namespace {

using testing::TempFolder;

// Writing 5000 bytes and then 9 to the same path shows that the second write replaces the file
// rather than overwriting its start: exactly the 9 bytes read back. The listing shows that no
// temporary file was left beside it.
TEST(WinFiles, WriteReplacesTheWholeFileAndLeavesNothingElse) {
  TempFolder folder;
  WinFiles files;
  std::string path = folder.Path() + "Layer.bin";
  // The explicit length of 9 keeps the embedded zero byte; built from the pointer alone, the
  // string would stop after "\x01", one byte long.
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

  // The write fails in two ways: the name is taken by a folder, and the parent folder does not
  // exist, so even the temporary file cannot go there.
  EXPECT_FALSE(files.WriteBytes(occupied, "new"));
  EXPECT_FALSE(files.WriteBytes(folder.Path() + "missing\\Layer.bin", "new"));

  // List leaves folders out, so the folder "Smenu.bin" is not listed; an empty list therefore
  // means no temporary file survived either failure.
  EXPECT_TRUE(files.List(folder.Path(), "*").empty());
  RemoveDirectoryA(occupied.c_str());
}

TEST(WinFiles, ListGivesMatchingFileNamesSortedWithoutFolders) {
  TempFolder folder;
  WinFiles files;
  // Each file's content is its own name, so every file is non-empty and told apart.
  for (const char* name : {"b.TXT", "a.txt", "c.vbs"}) {
    ASSERT_TRUE(files.WriteBytes(folder.Path() + name, name));
  }
  ASSERT_TRUE(files.CreateFolder(folder.Path() + "d.TXT"));

  // The pattern matches without regard to case: "*.TXT" takes "a.txt" and "b.TXT" in ascending
  // order, not "c.vbs", and not the folder "d.TXT". A folder that does not exist gives an empty
  // list, not an error.
  EXPECT_EQ(files.List(folder.Path(), "*.TXT"), (std::vector<std::string>{"a.txt", "b.TXT"}));
  EXPECT_TRUE(files.List(folder.Path() + "missing", "*").empty());
  RemoveDirectoryA((folder.Path() + "d.TXT").c_str());
}

TEST(WinFiles, TellsFilesFromFoldersAndMissingOnes) {
  TempFolder folder;
  WinFiles files;
  std::string file = folder.Path() + "a.ini";
  ASSERT_TRUE(files.WriteBytes(file, ""));

  // Exists is true only for files and FolderExists only for folders. ReadBytes of a missing file
  // tests false, and creating a folder that already exists reports failure.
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

  // Copy writes over an existing target. Rename refuses a target that exists, removing a missing
  // file fails, and only "c.vbs" is left in the end.
  EXPECT_TRUE(files.Copy(a, b));
  EXPECT_EQ(files.ReadBytes(b), "first");
  EXPECT_TRUE(files.Rename(b, c));
  EXPECT_FALSE(files.Rename(a, c));
  EXPECT_TRUE(files.Remove(a));
  EXPECT_FALSE(files.Remove(a));
  EXPECT_EQ(files.List(folder.Path(), "*"), std::vector<std::string>{"c.vbs"});
}

TEST(WinFiles, JapaneseNamesUnderAJapaneseCodePage) {
  // The names below reach the system through the ANSI code page, so the test only means something
  // where that page is 932.
  if (GetACP() != 932) GTEST_SKIP() << "the ANSI code page is " << GetACP() << ", not 932";
  TempFolder folder;
  WinFiles files;
  std::string subfolder = folder.Path() + "表示\\";
  ASSERT_TRUE(files.CreateFolder(subfolder));

  ASSERT_TRUE(files.WriteBytes(subfolder + "線分.TXT", "LINE"));

  EXPECT_EQ(files.ReadBytes(subfolder + "線分.TXT"), "LINE");
  EXPECT_EQ(files.List(subfolder, "*.TXT"), std::vector<std::string>{"線分.TXT"});
  EXPECT_TRUE(files.Remove(subfolder + "線分.TXT"));
  // RemoveDirectoryA takes a path in the ANSI code page, so the UTF-8 path is converted to code
  // page 932 first.
  RemoveDirectoryA(Utf8ToCp932(subfolder).c_str());
}

// Held by another handle without read sharing: not missing, and not written over.
TEST(WinFiles, AFileHeldWithoutSharingCannotBeReadButIsNotMissing) {
  TempFolder folder;
  WinFiles files;
  std::string path = folder.Path() + "Layer.bin";
  ASSERT_TRUE(files.WriteBytes(path, "palette"));
  // A share mode of 0 lets no other handle read or write the file while this one is open.
  HANDLE held = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);

  // Read returns the bytes and an error kind; a sharing violation comes back as InUse, not
  // Missing, and Write reports it the same way.
  FileRead read = files.Read(path);
  EXPECT_FALSE(read.bytes);
  EXPECT_EQ(read.error, FileError::InUse);
  EXPECT_EQ(files.Write(path, "built-in"), FileError::InUse);
  CloseHandle(held);

  // Once the handle is closed, the earlier content is intact: the refused write replaced nothing.
  EXPECT_EQ(files.ReadBytes(path), "palette");
  EXPECT_EQ(files.Read(path + "x").error, FileError::Missing);
  // A missing file in an existing folder is Missing; a path whose folder is missing is
  // Unreachable.
  EXPECT_EQ(files.Read(folder.Path() + "missing\\Layer.bin").error, FileError::Unreachable);
  EXPECT_EQ(files.List(folder.Path(), "*"), std::vector<std::string>{"Layer.bin"});
}

// Sets the file's access-control list: reading denied to everyone, or none (all allowed).
bool DenyReading(const std::string& path, bool deny) {
  // The world authority with its single sub-authority gives the Everyone SID.
  SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
  PSID everyone = nullptr;
  if (!AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone)) {
    return false;
  }
  // 256 bytes is room for the ACL header and one access-denied entry for a one-sub-authority SID.
  alignas(ACL) char aclBuffer[256];
  ACL* acl = reinterpret_cast<ACL*>(aclBuffer);
  SECURITY_DESCRIPTOR descriptor;
  // The denying list is built either way but only attached when deny is true. A present but null
  // list grants all access, so it undoes the denial. The chain stops at the first call that fails.
  bool set = InitializeAcl(acl, sizeof aclBuffer, ACL_REVISION) &&
             AddAccessDeniedAce(acl, ACL_REVISION, FILE_GENERIC_READ, everyone) &&
             InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) &&
             SetSecurityDescriptorDacl(&descriptor, TRUE, deny ? acl : nullptr, FALSE) &&
             SetFileSecurityA(path.c_str(), DACL_SECURITY_INFORMATION, &descriptor);
  // The SID is freed whether or not the chain succeeded.
  FreeSid(everyone);
  return set;
}

// An access-control list that denies reading, where the system enforces one.
TEST(WinFiles, AFileDeniedToTheUserCannotBeRead) {
  TempFolder folder;
  WinFiles files;
  std::string path = folder.Path() + "Smenu.bin";
  ASSERT_TRUE(files.WriteBytes(path, "menu"));
  ASSERT_TRUE(DenyReading(path, true));
  FileRead read = files.Read(path);
  // The denial is lifted right after the read and before any assertion, so the file is readable
  // again even if the test ends early.
  ASSERT_TRUE(DenyReading(path, false));
  if (read.bytes) GTEST_SKIP() << "the system does not enforce the denying list here";
  EXPECT_EQ(read.error, FileError::AccessDenied);
}

TEST(WinFiles, AReadOnlyFileIsToldAsSuchAndKept) {
  TempFolder folder;
  WinFiles files;
  std::string path = folder.Path() + "Layer.bin";
  ASSERT_TRUE(files.WriteBytes(path, "palette"));
  // With the read-only attribute set, Write reports ReadOnly, and the file and listing stay as
  // they were.
  ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));

  EXPECT_EQ(files.Write(path, "new"), FileError::ReadOnly);

  EXPECT_EQ(files.ReadBytes(path), "palette");
  EXPECT_EQ(files.List(folder.Path(), "*"), std::vector<std::string>{"Layer.bin"});
}

// What an interrupted write left beside its file goes with the next write of that file; names
// that only look like it stay.
TEST(WinFiles, AWriteRemovesTheTemporaryFilesOfInterruptedWritesOfItsFile) {
  TempFolder folder;
  WinFiles files;
  // These names are kept: no "tv" part, only three hex digits, another file's name, and no file
  // name at all.
  const std::vector<std::string> others = {"Layer.bin.tmp", "Layer.bin.tv123.tmp",
                                           "Smenu.bin.tv0000ABCD.tmp", "tv12AB.tmp"};
  for (const std::string& name : others) ASSERT_TRUE(files.WriteBytes(folder.Path() + name, ""));
  // These two have the form of the target's name, ".tv", eight hex digits and ".tmp", in any case,
  // and are removed by the next write of "Layer.bin". CREATE_NEW fails if the name already exists.
  for (const char* name : {"Layer.bin.tv0000ABCD.tmp", "layer.BIN.TVdeadbeef.TMP"}) {
    HANDLE file = CreateFileA((folder.Path() + name).c_str(), GENERIC_WRITE, 0, nullptr,
                              CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);
  }

  ASSERT_TRUE(files.WriteBytes(folder.Path() + "Layer.bin", "palette"));

  // The expected listing is the four kept names plus the written file, sorted as List sorts.
  std::vector<std::string> expected = others;
  expected.push_back("Layer.bin");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(files.List(folder.Path(), "*"), expected);
}

}  // namespace
}  // namespace tolvane

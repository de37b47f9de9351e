// The shared table of private-profile cases, run against the system's own functions.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

#include "base/codepage.h"
#include "tests/common/profile_cases.h"
#include "tests/win32/temp_folder.h"
#include "win32/win_files.h"
#include "win32/win_profile.h"
#include "win32/windows_api.h"

namespace tolvane::testing {

// gtest calls PrintTo whenever it has to show a parameter, so a failing case is reported by its
// table name rather than as a dump of the struct's bytes.
void PrintTo(const ProfileCase& profileCase, std::ostream* out) { *out << profileCase.name; }

namespace {

// Holds no state of its own; each parameter is one ProfileCase from the shared table, and the
// instantiation below supplies them.
class WinProfileCase : public ::testing::TestWithParam<ProfileCase> {};

TEST_P(WinProfileCase, ReadsAsTheTableSays) {
  const ProfileCase& profileCase = GetParam();
  TempFolder folder;
  std::string file = folder.Path() + "case.ini";
  WinFiles files;
  // initial is optional: a case without it starts with no file at all. The table keeps its text as
  // UTF-8, and the text is written as CP932 bytes, which is the form the write test below shows
  // the profile functions produce.
  if (profileCase.initial) {
    ASSERT_TRUE(files.WriteBytes(file, Utf8ToCp932(*profileCase.initial)));
  }
  WinProfile profile;
  for (const ProfileWrite& write : profileCase.writes) {
    // The ASSERT stops the case at the first failing write, so the read never runs against a
    // half-built file.
    ASSERT_EQ(profile.WriteString(write.section, write.key, write.value, file), FileError::None);
  }

  // The default is empty and size comes from the case. Count and text are checked separately, so a
  // truncation at a small size shows in both.
  ProfileRead read =
      profile.GetString(profileCase.section, profileCase.key, "", profileCase.size, file);

  EXPECT_EQ(read.count, profileCase.expectedCount);
  EXPECT_EQ(read.text, profileCase.expectedText);
}

// gtest parameter names may hold only letters, digits and underscores, so every other byte becomes
// '_', including each byte of a multibyte character. For example, "empty key, size 1" becomes
// "empty_key__size_1". The cast to unsigned char is needed because isalnum on a negative char is
// undefined.
std::string TestName(const ::testing::TestParamInfo<ProfileCase>& info) {
  std::string name;
  for (char character : info.param.name) {
    name += std::isalnum(static_cast<unsigned char>(character)) ? character : '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(SharedTable, WinProfileCase, ::testing::ValuesIn(ProfileCases()),
                         TestName);

TEST(WinProfile, WritesCp932WithCrLfLines) {
  TempFolder folder;
  std::string file = folder.Path() + "new.ini";
  WinProfile profile;
  ASSERT_EQ(profile.WriteString("ShortCmd", "01", "L|LINE|線分を描く", file), FileError::None);
  ASSERT_EQ(profile.WriteString("ShortCmd", "02", "C|CIRCLE|円", file), FileError::None);

  // ReadBytes returns nullopt when it cannot read the file; the ASSERT guards the dereference
  // below.
  std::optional<std::string> bytes = WinFiles().ReadBytes(file);

  ASSERT_TRUE(bytes);
  // One section header followed by both keys in the order they were written, each line ending in
  // CR LF, all encoded in CP932.
  EXPECT_EQ(*bytes, Utf8ToCp932("[ShortCmd]\r\n01=L|LINE|線分を描く\r\n02=C|CIRCLE|円\r\n"));
}

TEST(WinProfile, ASizeBelowOneReadsNothing) {
  TempFolder folder;
  std::string file = folder.Path() + "size.ini";
  WinProfile profile;
  ASSERT_EQ(profile.WriteString("S", "k", "value", file), FileError::None);

  // Both zero and a negative size must give count 0 and empty text; streaming size into each
  // failure message tells which of the two broke.
  for (long size : {0L, -1L}) {
    ProfileRead read = profile.GetString("S", "k", "", size, file);
    EXPECT_EQ(read.count, 0) << size;
    EXPECT_EQ(read.text, "") << size;
  }
}

// Each write replaces the file through a copy and leaves nothing beside it; what the system keeps
// of the files in memory never hides a write from the next read.
TEST(WinProfile, WritesReplaceTheFileWholeAndReadBackAtOnce) {
  TempFolder folder;
  std::string file = folder.Path() + "CommonSettings.ini";
  WinProfile profile;
  // A key in another section is written first so the final check can show that the rewrites of
  // Key1 never lose it.
  ASSERT_EQ(profile.WriteString("Properties", "TvUseSurgeKey", "1", file), FileError::None);
  for (const char* value : {"A", "B", "C", "D"}) {
    ASSERT_EQ(profile.WriteString("Key1", "L", value, file), FileError::None);
    // Each value is read straight after its write, so a read served from an out-of-date copy would
    // show the previous letter.
    EXPECT_EQ(profile.GetString("Key1", "L", "", 16, file).text, value);
  }
  EXPECT_EQ(profile.GetString("Properties", "TvUseSurgeKey", "", 16, file).text, "1");
  // Listing "*" and finding only the ini shows that no temporary or backup file was left in the
  // folder.
  EXPECT_EQ(WinFiles().List(folder.Path(), "*"), std::vector<std::string>{"CommonSettings.ini"});
}

// The system would read a file held without sharing as missing and write it as a new file of
// one key: the read says why, and the write leaves the file alone.
TEST(WinProfile, AFileHeldWithoutSharingIsToldApartAndNotWritten) {
  TempFolder folder;
  std::string file = folder.Path() + "LocalSettings.ini";
  WinFiles files;
  const std::string content = "[System]\r\nTvShowHello=1\r\n[KeyMap]\r\nVK_0=48\r\n";
  ASSERT_TRUE(files.WriteBytes(file, content));
  WinProfile profile;
  {
    // A share mode of 0 makes every other open of the file fail while this handle lives, whether
    // for reading or writing.
    HANDLE held = CreateFileA(file.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    ProfileRead read = profile.GetString("System", "TvShowHello", "", 16, file);
    // fileError says why the read failed: InUse here, rather than the Missing that an absent file
    // gives below.
    EXPECT_EQ(read.fileError, FileError::InUse);
    EXPECT_EQ(read.count, 0);
    // The write must fail without touching the file; after the handle is closed, the bytes are
    // compared with what was written.
    EXPECT_EQ(profile.WriteString("System", "TvShowHello", "0", file), FileError::InUse);
    CloseHandle(held);
  }
  EXPECT_EQ(files.ReadBytes(file), content);
  EXPECT_EQ(profile.GetString("System", "TvShowHello", "", 16, file).fileError, FileError::None);
  // Appending "x" names a file that does not exist.
  EXPECT_EQ(profile.GetString("S", "k", "", 16, file + "x").fileError, FileError::Missing);

  // With the read-only attribute set, the write is refused as ReadOnly, and neither the content
  // nor the folder listing changes.
  ASSERT_TRUE(SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(profile.WriteString("System", "TvShowHello", "0", file), FileError::ReadOnly);
  EXPECT_EQ(files.ReadBytes(file), content);
  EXPECT_EQ(files.List(folder.Path(), "*"), std::vector<std::string>{"LocalSettings.ini"});
}

}  // namespace
}  // namespace tolvane::testing

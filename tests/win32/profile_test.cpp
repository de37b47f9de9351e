// The shared table of private-profile cases, run against the system's own functions.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

#include "base/codepage.h"
#include "tests/common/profile_cases.h"
#include "tests/win32/temp_folder.h"
#include "win32/win_files.h"
#include "win32/win_profile.h"

namespace tolvane::testing {

void PrintTo(const ProfileCase& profileCase, std::ostream* out) { *out << profileCase.name; }

namespace {

class WinProfileCase : public ::testing::TestWithParam<ProfileCase> {};

TEST_P(WinProfileCase, ReadsAsTheTableSays) {
  const ProfileCase& profileCase = GetParam();
  TempFolder folder;
  std::string file = folder.Path() + "case.ini";
  WinFiles files;
  if (profileCase.initial) {
    ASSERT_TRUE(files.WriteBytes(file, Utf8ToCp932(*profileCase.initial)));
  }
  WinProfile profile;
  for (const ProfileWrite& write : profileCase.writes) {
    ASSERT_TRUE(profile.WriteString(write.section, write.key, write.value, file));
  }

  ProfileRead read =
      profile.GetString(profileCase.section, profileCase.key, "", profileCase.size, file);

  EXPECT_EQ(read.count, profileCase.expectedCount);
  EXPECT_EQ(read.text, profileCase.expectedText);
}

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
  ASSERT_TRUE(profile.WriteString("ShortCmd", "01", "L|LINE|線分を描く", file));
  ASSERT_TRUE(profile.WriteString("ShortCmd", "02", "C|CIRCLE|円", file));

  std::optional<std::string> bytes = WinFiles().ReadBytes(file);

  ASSERT_TRUE(bytes);
  EXPECT_EQ(*bytes, Utf8ToCp932("[ShortCmd]\r\n01=L|LINE|線分を描く\r\n02=C|CIRCLE|円\r\n"));
}

TEST(WinProfile, ASizeBelowOneReadsNothing) {
  TempFolder folder;
  std::string file = folder.Path() + "size.ini";
  WinProfile profile;
  ASSERT_TRUE(profile.WriteString("S", "k", "value", file));

  for (long size : {0L, -1L}) {
    ProfileRead read = profile.GetString("S", "k", "", size, file);
    EXPECT_EQ(read.count, 0) << size;
    EXPECT_EQ(read.text, "") << size;
  }
}

}  // namespace
}  // namespace tolvane::testing

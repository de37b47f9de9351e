// This program's process: the single-instance marker and the folder of the executable.
#include <gtest/gtest.h>

#include "win32/win_process.h"

namespace tolvane {
namespace {

TEST(WinProcess, OnlyOneHolderOfTheInstanceMarkerAtATime) {
  auto first = std::make_unique<WinProcess>();
  ASSERT_TRUE(first->AcquireSingleInstance());

  EXPECT_FALSE(WinProcess().AcquireSingleInstance());

  first.reset();
  EXPECT_TRUE(WinProcess().AcquireSingleInstance());
}

TEST(WinProcess, TheExecutableFolderEndsInABackslashAndHoldsTheExecutable) {
  std::string folder = WinProcess().ExecutableFolder();

  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '\\');
  EXPECT_NE(GetFileAttributesA((folder + "tolvane_win_tests.exe").c_str()),
            INVALID_FILE_ATTRIBUTES);
}

}  // namespace
}  // namespace tolvane

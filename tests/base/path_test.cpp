/*
 * Checks that a Windows path splits into its folder (with its backslash), base name and extension,
 * and that a folder gets exactly one trailing backslash.
 */
#include "base/path.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

TEST(PathTest, SplitsFolderNameAndExtension) {
  struct Case {
    const char* path;
    const char* folder;
    const char* baseName;
    const char* extension;
  };
  // Only the last dot of the name splits off the extension; a dot in the folder does not count,
  // and a path ending in a backslash has no name.
  const Case cases[] = {
      {"C:\\Tolvane\\CommonFiles\\Layer.bin", "C:\\Tolvane\\CommonFiles\\", "Layer", "bin"},
      {"C:\\my.folder\\README", "C:\\my.folder\\", "README", ""},
      {"C:\\a\\archive.tar.gz", "C:\\a\\", "archive.tar", "gz"},
      {"name.txt", "", "name", "txt"},
      {"C:\\a\\", "C:\\a\\", "", ""},
  };
  for (const Case& c : cases) {
    PathParts parts = SplitPath(c.path);
    EXPECT_EQ(parts.folder, c.folder) << c.path;
    EXPECT_EQ(parts.baseName, c.baseName) << c.path;
    EXPECT_EQ(parts.extension, c.extension) << c.path;
  }
}

TEST(PathTest, EnsuresOneTrailingBackslash) {
  EXPECT_EQ(EnsureTrailingBackslash("C:\\Tolvane"), "C:\\Tolvane\\");
  EXPECT_EQ(EnsureTrailingBackslash("C:\\Tolvane\\"), "C:\\Tolvane\\");
  // An empty path becomes a lone backslash.
  EXPECT_EQ(EnsureTrailingBackslash(""), "\\");
}

}  // namespace
}  // namespace tolvane
